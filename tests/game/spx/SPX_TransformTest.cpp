#include "game/spx/SPX_Transform.h"

#include <gtest/gtest.h>

namespace {

// The linear part of a code's placement, which is all that orientation is about.
eng::AffineTransform linear(int code) {
    eng::AffineTransform m = SPX_TilePlacement(code, 0, 0, 0, 0);
    m.tx = m.ty = 0;
    return m;
}

TEST(SPX_Transform, RotationsAndMirrorsFollowTheTable) {
    SPX_Transform code = 0;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(SPX_GetRotate(code, SPX_ROTATE_CLOCKWISE, code), 0);
        seen.push_back(code);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 3, 6, 0}));
    for (int start = 0; start < 8; ++start) {
        for (int op : {SPX_MIRROR_HORIZONTAL, SPX_MIRROR_VERTICAL}) {
            SPX_Transform c = start;
            SPX_GetRotate(c, op, c);
            SPX_GetRotate(c, op, c);
            EXPECT_EQ(c, start) << "mirroring twice is no change";
        }
        SPX_Transform c = start;
        SPX_GetRotate(c, SPX_ROTATE_CLOCKWISE, c);
        SPX_GetRotate(c, SPX_ROTATE_ANTICLOCKWISE, c);
        EXPECT_EQ(c, start) << "the two turns undo each other";
    }
    SPX_Transform m = 0;
    SPX_GetRotate(m, SPX_MIRROR_HORIZONTAL, m);
    EXPECT_EQ(m, 2);
}

TEST(SPX_Transform, LookupsRefuseCodesOutOfRange) {
    struct Case {
        int a, b;
    };
    for (const Case c : {Case{8, 0}, Case{-1, 0}, Case{0, 8}, Case{3, -1}}) {
        SPX_Transform out = 42;
        EXPECT_EQ(SPX_GetTransform(c.a, c.b, out), 4);
        EXPECT_EQ(out, 42);
    }
    for (const Case c : {Case{8, 0}, Case{-1, 1}, Case{0, 4}, Case{0, -1}}) {
        SPX_Transform out = 42;
        EXPECT_EQ(SPX_GetRotate(c.a, c.b, out), 4);
        EXPECT_EQ(out, 42);
    }
}

// Both tables agree with the drawing: composing a then b is drawing with a's matrix after
// b's, and each rotate operation composes with the code it gives from 0.
TEST(SPX_Transform, TablesAgreeWithThePlacementMatrices) {
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            SPX_Transform ab = -1;
            ASSERT_EQ(SPX_GetTransform(a, b, ab), 0);
            // Placements map into y-up space; conjugating by the y flip gives the y-down map.
            const auto flip = eng::AffineTransform::scaling(1, -1);
            const auto down = [&](int k) { return flip * linear(k); };
            EXPECT_EQ(down(b) * down(a), down(ab)) << a << " then " << b;
        }
        for (int op = 0; op < 4; ++op) {
            SPX_Transform fromZero = -1, fromA = -1, composed = -1;
            SPX_GetRotate(0, op, fromZero);
            SPX_GetRotate(a, op, fromA);
            SPX_GetTransform(a, fromZero, composed);
            EXPECT_EQ(fromA, composed) << "code " << a << " op " << op;
        }
    }
}

// Where each code puts tile pixel (u, v) of a w x h tile drawn at (X, Y), in the frame's
// y-down space: the eight symmetries of the square, each inside the tile's own box.
TEST(SPX_Transform, PlacementPutsEveryTilePixelWhereTheTableSays) {
    static constexpr float X = 7, Y = -3, w = 5, h = 2;
    using Landing = eng::Vec2 (*)(float u, float v);
    const Landing table[8] = {
        [](float u, float v) {
            return eng::Vec2{X + u, Y + v};
        }, // identity
        [](float u, float v) {
            return eng::Vec2{X + u, Y + h - v};
        }, // vertical mirror
        [](float u, float v) {
            return eng::Vec2{X + w - u, Y + v};
        }, // horizontal mirror
        [](float u, float v) {
            return eng::Vec2{X + w - u, Y + h - v};
        }, // half turn
        [](float u, float v) {
            return eng::Vec2{X + v, Y + u};
        }, // transpose
        [](float u, float v) {
            return eng::Vec2{X + h - v, Y + u};
        }, // quarter clockwise
        [](float u, float v) {
            return eng::Vec2{X + v, Y + w - u};
        }, // quarter anticlockwise
        [](float u, float v) {
            return eng::Vec2{X + h - v, Y + w - u};
        }, // other diagonal
    };
    for (int code = 0; code < 8; ++code) {
        const eng::AffineTransform m = SPX_TilePlacement(code, X, Y, w, h);
        const float boxW = code < 4 ? w : h, boxH = code < 4 ? h : w;
        for (float u = 0; u <= w; ++u) {
            for (float v = 0; v <= h; ++v) {
                const eng::Vec2 up = m.apply({u, v});
                const eng::Vec2 down{up.x, -up.y};
                EXPECT_EQ(down, table[code](u, v)) << "code " << code << " at " << u << "," << v;
                EXPECT_TRUE(down.x >= X && down.x <= X + boxW && down.y >= Y && down.y <= Y + boxH)
                    << "code " << code << " leaves the tile's box at " << u << "," << v;
            }
        }
    }
    // The tile's top-left corner: a clockwise quarter turn takes it to the top-right.
    EXPECT_EQ(SPX_TilePlacement(5, 0, 0, w, h).apply({0, 0}), (eng::Vec2{h, 0}));
    EXPECT_EQ(SPX_TilePlacement(6, 0, 0, w, h).apply({0, 0}), (eng::Vec2{0, -w}));
    // Unknown codes draw upright at the node's origin.
    for (int code : {8, -1, 255}) {
        const eng::AffineTransform m = SPX_TilePlacement(code, X, Y, w, h);
        EXPECT_EQ(m.apply({2, 1}), (eng::Vec2{2, -1}));
    }
}

} // namespace
