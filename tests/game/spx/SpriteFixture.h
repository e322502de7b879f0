// A running scene, a simulated millisecond clock and sample data for sprite tests: textures
// are made from pixels in memory, so nothing needs a screen or a file.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "game/spx/SPX_Data.h"
#include "game/spx/SPX_Sprite.h"
#include "tests/game/spx/SpxFileBuilder.h"

#include <gtest/gtest.h>

namespace spxtest {

inline eng::Texture2D* MakeTexture(int width, int height) {
    eng::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height) * 4, 255);
    return eng::Texture2D::createFromPixels(std::move(image));
}

// Records the tiles a sprite draws.
class RecordingCanvas : public SPX_TileCanvas {
public:
    void DrawTile(const SPX_TileQuad& quad) override { quads.push_back(quad); }
    std::vector<SPX_TileQuad> quads;
};

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        eng::setCurrentClock(&clock);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        Step(1);
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::setCurrentClock(nullptr);
        eng::AutoreleasePool::current().drain();
    }
    // One engine frame each, with the clock moving 1000 / 60 ms per frame.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.advanceFrame();
            eng::Director::instance().mainLoop(1.0f / 60.0f);
        }
    }
    // Loaded data with a 16 x 8 texture on every bitmap; fails the test when it does not load.
    eng::RefPtr<SPX_Data> Load(const SpriteFile& file) {
        eng::RefPtr<SPX_Data> data = SPX_Data::create();
        const auto bytes = file.Encode();
        EXPECT_EQ(data->ReadBuffer(bytes.data(), int(bytes.size())), SPX_OK);
        for (auto& bitmap : data->bitmaps)
            bitmap.texture = MakeTexture(16, 8);
        return data;
    }
    eng::RefPtr<SPX_Sprite> Make(const SpriteFile& file) {
        eng::RefPtr<SPX_Sprite> sprite = SPX_Sprite::create();
        EXPECT_TRUE(sprite->InitSprite(Load(file).get()));
        return sprite;
    }

    eng::SimulatedClock clock;
    eng::Scene* scene = nullptr;
};

} // namespace spxtest
