#include "game/spx/SPX_Rect.h"

#include <gtest/gtest.h>

namespace {

TEST(SPX_Rect, CornerAccessorsOrderTheCorners) {
    SPX_Rect r;
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.GetX2(), 0.0f);
    r.SetRect(30, 5, 10, 25);
    EXPECT_EQ(r.GetX1(), 30.0f);
    EXPECT_EQ(r.GetX(), 10.0f);
    EXPECT_EQ(r.GetY(), 5.0f);
    EXPECT_EQ(r.GetWidth(), 20.0f);
    EXPECT_EQ(r.GetHeight(), 20.0f);
    r.Normalize();
    EXPECT_EQ(r.left, 10.0f);
    EXPECT_EQ(r.right, 30.0f);
}

TEST(SPX_Rect, EqualsAndEmptiness) {
    SPX_Rect r;
    r.SetRect2(1, 2, 3, 4);
    const SPX_Rect same(1, 2, 4, 6);
    const SPX_Rect other(1, 2, 4, 7);
    EXPECT_TRUE(r.Equals(&same));
    EXPECT_FALSE(r.Equals(&other));
    EXPECT_FALSE(r.Equals(nullptr));
    EXPECT_TRUE(SPX_Rect(3, 1, 3, 9).IsEmpty());
    EXPECT_TRUE(SPX_Rect(1, 4, 3, 4).IsEmpty());
    EXPECT_FALSE(SPX_Rect(1, 4, 3, 5).IsEmpty());
}

TEST(SPX_Rect, IntersectionCountsTouchingEdgesInEitherCornerOrder) {
    const SPX_Rect r(0, 0, 10, 10);
    struct Case {
        float l, t, rt, b;
        bool expected;
    };
    const Case cases[] = {
        {5, 5, 15, 15, true},  {10, 0, 20, 10, true},      {10.5f, 0, 20, 10, false},
        {0, -10, 10, 0, true}, {0, -10, 10, -0.1f, false}, {15, 15, 5, 5, true},
        {2, 2, 3, 3, true},    {-5, -5, 20, 20, true},     {-5, 11, 20, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.IntersectTest(c.l, c.t, c.rt, c.b), c.expected)
            << c.l << " " << c.t << " " << c.rt << " " << c.b;
        const SPX_Rect o(c.l, c.t, c.rt, c.b);
        EXPECT_EQ(r.IntersectTest(&o), c.expected);
        EXPECT_EQ(SPX_Rect(10, 10, 0, 0).IntersectTest(&o), c.expected) << "the receiver is ordered too";
    }
    EXPECT_FALSE(r.IntersectTest(nullptr));
}

TEST(SPX_Rect, CollisionStepsWorkOnTheXYWidthHeightReading) {
    // Box (x1 = 10, y1 = -50, x2 = 30, y2 = 0) as stored: origin (10, 0), size 20 x 50.
    const eng::Rect stored(10, 0, 20, 50);
    struct Case {
        int code;
        eng::Rect afterTransform;
    };
    // The box spans x 10..30 and y -50..0 (y down); each code maps it through its symmetry
    // about the origin and stores it back as (left, lower edge, width, height).
    const Case cases[] = {
        {0, {10, 0, 20, 50}},    // identity
        {1, {10, 50, 20, 50}},   // (x, -y): y 0..50
        {2, {-30, 0, 20, 50}},   // (-x, y): x -30..-10
        {3, {-30, 50, 20, 50}},  // half turn
        {4, {-50, 30, 50, 20}},  // (y, x): x -50..0, y 10..30
        {5, {0, 30, 50, 20}},    // clockwise (-y, x): x 0..50, y 10..30
        {6, {-50, -10, 50, 20}}, // anticlockwise (y, -x): x -50..0, y -30..-10
        {7, {0, -10, 50, 20}},   // (-y, -x): x 0..50, y -30..-10
    };
    for (const Case& c : cases) {
        SPX_Rect box(&stored);
        box.Transform(c.code);
        EXPECT_EQ(box.getIRect(), c.afterTransform) << "code " << c.code;
    }
    SPX_Rect box(&stored);
    box.Transform(2);
    box.Scale(2, 0.5f);
    EXPECT_EQ(box.getIRect(), eng::Rect(-60, 0, 40, 25));
    box.Translate(100, 200);
    EXPECT_EQ(box.getIRect(), eng::Rect(40, 200, 40, 25));
    EXPECT_EQ(SPX_Rect(static_cast<const eng::Rect*>(nullptr)).getIRect(), eng::Rect());
}

} // namespace
