#include "engine/render/QuadClip.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

// The quad over (0,0)-(100,50) with u across and v down, white to black across.
Quad sample() {
    Quad q = makeQuad({0, 0, 100, 50}, {255, 255, 255, 255}, 0, 0, 1, 1);
    for (Vertex& c : q.corners)
        if (c.position.x > 50)
            c.color = {0, 0, 0, 255};
    return q;
}

const Vertex& cornerAt(const Quad& q, float x, float y) {
    for (const Vertex& c : q.corners)
        if (c.position.x == x && c.position.y == y)
            return c;
    ADD_FAILURE() << "no corner at " << x << "," << y;
    return q.corners[0];
}

TEST(QuadClip, AnUprightQuadIsCutWithItsTextureAndColourWhereTheEdgesFall) {
    const std::optional<Quad> cut = clipQuad(sample(), {25, 10, 1000, 20});
    ASSERT_TRUE(cut);
    const Vertex& lowLeft = cornerAt(*cut, 25, 10);
    const Vertex& highRight = cornerAt(*cut, 100, 30);
    const Quad whole = sample();
    // v runs opposite to y in this quad: read it off the original's corners.
    const float vAtBottom = cornerAt(whole, 0, 0).v, vAtTop = cornerAt(whole, 0, 50).v;
    EXPECT_FLOAT_EQ(lowLeft.u, 0.25f);
    EXPECT_FLOAT_EQ(lowLeft.v, vAtBottom + (vAtTop - vAtBottom) * 0.2f);
    EXPECT_FLOAT_EQ(highRight.u, 1.0f);
    EXPECT_FLOAT_EQ(highRight.v, vAtBottom + (vAtTop - vAtBottom) * 0.6f);
    EXPECT_EQ(lowLeft.color.r, 191); // a quarter of the way from white to black
    EXPECT_EQ(highRight.color.r, 0);
}

TEST(QuadClip, WhollyInsideIsKeptAndWhollyOutsideIsDropped) {
    struct Case {
        const char* name;
        Rect clip;
        bool kept;
        bool whole;
    } cases[] = {
        {"around", {-10, -10, 200, 200}, true, true}, {"left of it", {-50, 0, 50, 50}, false, false},
        {"above it", {0, 50, 100, 10}, false, false}, {"empty", {10, 10, 0, 0}, false, false},
        {"over part", {50, 0, 100, 50}, true, false},
    };
    for (const Case& c : cases) {
        const std::optional<Quad> cut = clipQuad(sample(), c.clip);
        EXPECT_EQ(cut.has_value(), c.kept) << c.name;
        if (cut && c.whole) {
            EXPECT_EQ(cornerAt(*cut, 100, 50).u, 1.0f) << c.name;
        }
    }
}

// Turned a quarter (its picture's u running up the screen): still upright, still cut exactly.
// Turned by 45 degrees it cannot be one quad: drawn whole while it reaches in.
TEST(QuadClip, TurnedQuadsAreCutWhenUprightAndOtherwiseKeptWhole) {
    Quad turned = sample();
    for (Vertex& c : turned.corners)
        c.position = {50 - c.position.y, c.position.x}; // (x, y) -> (-y, x), moved right by 50
    const std::optional<Quad> cut = clipQuad(turned, {0, 0, 100, 50});
    ASSERT_TRUE(cut);
    for (const Vertex& c : cut->corners) {
        EXPECT_LE(c.position.y, 50);
        if (c.position.y == 50) {
            EXPECT_FLOAT_EQ(c.u, 0.5f);
        }
    }
    Quad diamond = makeQuad({0, 0, 10, 10}, {255, 255, 255, 255});
    const Vec2 turnedCorners[4] = {{5, -2}, {12, 5}, {5, 12}, {-2, 5}};
    for (int i = 0; i < 4; ++i)
        diamond.corners[i].position = turnedCorners[i];
    const std::optional<Quad> kept = clipQuad(diamond, {4, 4, 100, 100});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->corners[0].position, (Vec2{5, -2}));
    EXPECT_FALSE(clipQuad(diamond, {20, 20, 5, 5}));
}

} // namespace
