/*
 * Counts references and deletes an object when its last one goes, while a single shared pool holds
 * the references given up by autorelease until drain releases them.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        // Releasing can run destructors that autorelease more objects. Those land in the emptied
        // objects_, so this loop stays valid and the outer one collects them.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : objects_)
        if (o == object)
            return true;
    return false;
}

} // namespace eng
