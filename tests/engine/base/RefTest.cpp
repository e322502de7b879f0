/*
 * Checks object lifetime by counting living objects. A created object belongs to the autorelease
 * pool until it drains, so a test drains the pool to see which objects something else still holds.
 */
#include "engine/base/Ref.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

struct Counted : eng::Ref {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static Counted* create(bool ok = true) {
        // The function's result stands for set-up succeeding or failing; on failure adoptCreated
        // destroys the object and returns null.
        return eng::adoptCreated(new Counted, [ok](Counted*) { return ok; });
    }
};

TEST(Ref, CreatedObjectsLiveUntilThePoolDrainsUnlessRetained) {
    Counted* kept = Counted::create();
    Counted* dropped = Counted::create();
    kept->retain();
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(dropped));
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(Counted::alive, 1);
    // The drain gave up the pool's reference, so only the retain above is left.
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, FailedSetUpDestroysAndReturnsNull) {
    EXPECT_EQ(Counted::create(false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(eng::AutoreleasePool::current().size(), 0u);
}

TEST(Ref, RefPtrRetainsCopiesAndMoves) {
    eng::RefPtr<Counted> a = Counted::create();
    // After this only the smart pointer keeps the object alive.
    eng::AutoreleasePool::current().drain();
    ASSERT_EQ(Counted::alive, 1);
    {
        eng::RefPtr<Counted> b = a;
        EXPECT_EQ(a->referenceCount(), 2u);
        // A move hands over b's reference, so the count stays at 2.
        eng::RefPtr<Counted> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->referenceCount(), 2u);
    }
    EXPECT_EQ(a->referenceCount(), 1u);
    a = nullptr;
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
