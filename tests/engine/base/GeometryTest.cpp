/*
 * Checks the rectangle and affine transform arithmetic on small figures that can be worked by
 * hand. Exact results are compared directly, and those that pass through a rotation or an inverse
 * with a small tolerance.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

namespace {

using eng::AffineTransform;
using eng::Rect;
using eng::Vec2;

TEST(Geometry, RectContainsItsEdges) {
    const Rect r(10, 20, 100, 50);
    struct Case {
        Vec2 p;
        bool inside;
    };
    // The far corner is (10 + 100, 20 + 50) = (110, 70) and still counts as inside.
    for (const Case& c : {Case{{10, 20}, true}, Case{{110, 70}, true}, Case{{60, 45}, true},
                          Case{{9.9f, 45}, false}, Case{{60, 70.1f}, false}})
        EXPECT_EQ(r.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Geometry, RectsSharingOnlyAnEdgeDoNotIntersect) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersects(Rect(5, 5, 10, 10)));
    // Touches at x = 10 without overlapping; the next one is a whole unit clear.
    EXPECT_FALSE(r.intersects(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(Rect(0, 11, 5, 5)));
    EXPECT_TRUE(r.intersects(Rect(2, 2, 1, 1)));
}

TEST(Geometry, RotationIsClockwiseAndComposesRightToLeft) {
    const Vec2 p = AffineTransform::rotation(90).apply(Vec2{1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    // Scale first, then translate.
    const AffineTransform t = AffineTransform::translation(5, 0) * AffineTransform::scaling(2, 3);
    // (1, 1) scales to (2, 3) and moves to (7, 3); the other order would give (12, 3).
    EXPECT_EQ(t.apply(Vec2{1, 1}), (Vec2{7, 3}));
    const Vec2 back = t.inverted().apply(Vec2{7, 3});
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(Geometry, TransformedRectIsItsBounds) {
    // A quarter turn clockwise takes (x, y) to (y, -x), so the 20 x 10 box spans x from 0 to 10
    // and y from -20 to 0.
    const Rect r = AffineTransform::rotation(90).apply(Rect(0, 0, 20, 10));
    EXPECT_NEAR(r.minX(), 0, 1e-4);
    EXPECT_NEAR(r.minY(), -20, 1e-4);
    EXPECT_NEAR(r.size.width, 10, 1e-4);
    EXPECT_NEAR(r.size.height, 20, 1e-4);
}

} // namespace
