/*
 * Feeds quads to the batcher and inspects the runs and vertices it gathers, without drawing
 * anything. Each add() takes quads, a draw state and a transform. A submission whose state equals
 * that of the one before extends the last run, otherwise it opens a new one, and the order of
 * submission is kept.
 */
#include "engine/render/QuadBatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace eng;

// Stand-ins for textures: the batcher compares draw states, it never looks inside.
Texture2D* fakeTexture(int id) {
    // Ids from 1 up give distinct, non-null addresses. They must not be dereferenced.
    return reinterpret_cast<Texture2D*>(static_cast<uintptr_t>(id) * 64);
}

struct MergeCase {
    const char* name;
    std::vector<int> textures;     // one submission of one quad each; 0 = colour quad
    // When given, it needs one entry per texture, since both are read with the same index.
    std::vector<BlendFunc> blends; // per submission; empty = all premultiplied
    std::vector<size_t> runLengths;
};

class BatcherMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(BatcherMerge, ConsecutiveQuadsWithOneStateShareARun) {
    const MergeCase& c = GetParam();
    QuadBatcher batcher;
    const Quad quad = makeQuad({0, 0, 10, 10}, {255, 255, 255, 255});
    for (size_t i = 0; i < c.textures.size(); ++i) {
        DrawState state;
        state.texture = c.textures[i] ? fakeTexture(c.textures[i]) : nullptr;
        if (!c.blends.empty())
            state.blend = c.blends[i];
        batcher.add(std::span<const Quad>(&quad, 1), state, Mat4::identity());
    }
    std::vector<size_t> lengths;
    for (const auto& run : batcher.runs())
        lengths.push_back(run.quadCount);
    EXPECT_EQ(lengths, c.runLengths);
    // Merging shortens the list of runs but loses no quad.
    EXPECT_EQ(batcher.quadCount(), c.textures.size());
}

const BlendFunc kNormal = BlendFunc::premultiplied();
const BlendFunc kAdd = BlendFunc::additive();

// "interleaved" gives four runs for two textures: quads are compared with their predecessor and
// not reordered, which would change what covers what.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatcherMerge,
    ::testing::Values(MergeCase{"one_texture", {1, 1, 1, 1}, {}, {4}},
                      MergeCase{"interleaved", {1, 2, 1, 2}, {}, {1, 1, 1, 1}},
                      MergeCase{"runs", {1, 1, 2, 2, 2, 1}, {}, {2, 3, 1}},
                      MergeCase{"colour_between", {1, 0, 0, 1}, {}, {1, 2, 1}},
                      MergeCase{"blend_splits", {1, 1, 1}, {kNormal, kAdd, kNormal}, {1, 1, 1}},
                      MergeCase{"blend_runs", {1, 1, 1, 1}, {kAdd, kAdd, kNormal, kNormal}, {2, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(QuadBatcher, MapsCornersToDesignSpace) {
    QuadBatcher batcher;
    const Quad quad = makeQuad({0, 0, 10, 20}, {255, 0, 0, 255}, 0, 0, 1, 1);
    batcher.add(std::span<const Quad>(&quad, 1), {}, Mat4::fromAffine(AffineTransform::translation(100, 50)));
    ASSERT_EQ(batcher.vertices().size(), 4u);
    EXPECT_EQ(batcher.vertices()[0].position, (Vec2{100, 50}));
    // Corner 0 is the lower left and corner 2 the upper right: (10, 20) moved by (100, 50) is
    // (110, 70).
    EXPECT_EQ(batcher.vertices()[2].position, (Vec2{110, 70}));
    // The top-left corner samples the top of the texture.
    EXPECT_EQ(batcher.vertices()[1].v, 0.0f);
    EXPECT_EQ(batcher.vertices()[0].v, 1.0f);
}

TEST(QuadBatcher, StopsAtCapacityAndReportsWhatFitted) {
    QuadBatcher batcher(3);
    std::vector<Quad> quads(5, makeQuad({0, 0, 1, 1}, {}));
    // Three of five quads fit. The return value tells the caller how many were taken, so the rest
    // can be added after a clear().
    EXPECT_EQ(batcher.add(quads, {}, Mat4::identity()), 3u);
    EXPECT_TRUE(batcher.isFull());
    // A full batcher takes nothing and returns 0 instead of failing.
    EXPECT_EQ(batcher.add(quads, {}, Mat4::identity()), 0u);
    batcher.clear();
    EXPECT_TRUE(batcher.isEmpty());
    EXPECT_TRUE(batcher.runs().empty());
}

} // namespace
