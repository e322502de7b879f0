// Tests that draw: one headless GLES2 context for the whole test binary, a running scene and a
// frame stepper, and pixel reads of what the last frame drew.
#pragma once

#include "engine/assets/BitmapFontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/files/MissingAssets.h"
#include "engine/host/HostGraphics.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testgl {

// The context is made on the first call and shared by all later ones, so GL state a test changes
// is still there for the next test.
inline eng::HostGraphics& graphics() {
    static std::unique_ptr<eng::HostGraphics> instance = [] {
        std::string error;
        auto made = eng::createHostGraphics(true, {800, 480}, "test", error);
        if (!made)
            ADD_FAILURE() << "no headless GLES2 context: " << error;
        return made;
    }();
    return *instance;
}

// The cast is to a reference, so a renderer of another type throws std::bad_cast here.
inline eng::GlesRenderer& renderer() {
    return dynamic_cast<eng::GlesRenderer&>(graphics().renderer());
}

// A failed read marks the test as failed without stopping it, and gives back an empty image.
inline eng::Image readFrame() {
    auto image = eng::readFramebuffer(800, 480);
    EXPECT_TRUE(image.has_value());
    return image ? *image : eng::Image{};
}

// The pixel at design point (x, y), origin bottom-left.
inline eng::Color4B pixelAt(const eng::Image& frame, int x, int y) {
    // Row 0 of the image is the top one: with a height of 480, y = 0 reads row 479 and y = 479
    // reads row 0.
    const uint8_t* p = frame.pixel(x, frame.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

} // namespace testgl

class GlSceneTest : public ::testing::Test {
protected:
    // The renderer is set before the scene runs, and one frame is stepped so that the test body
    // starts with a scene already going.
    void SetUp() override {
        clearCaches();
        eng::Director::instance().reset();
        eng::Director::instance().setRenderer(&testgl::renderer());
        scene_ = eng::Scene::create();
        eng::Director::instance().runWithScene(scene_);
        step(1);
    }
    // Draining the pool after the reset lets go of objects whose release was only deferred, before
    // the caches are emptied.
    void TearDown() override {
        eng::Director::instance().reset();
        eng::Director::instance().setRenderer(nullptr);
        eng::AutoreleasePool::current().drain();
        clearCaches();
    }
    // These caches are singletons that outlive a test. Left filled, they could answer for a file
    // of the same name written by another test.
    static void clearCaches() {
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::BitmapFontCache::instance().clear();
        eng::TextureCache::instance().removeAllTextures();
        eng::MissingAssets::instance().clear();
    }
    // Time advances by a fixed 1/60 s and not by the clock, so the results don't depend on the
    // machine's speed.
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            eng::Director::instance().mainLoop(1.0f / 60.0f);
    }
    static eng::FrameStats lastStats() { return testgl::renderer().lastFrameStats(); }
    eng::Scene* scene_ = nullptr;
};

// Colour channels within `tolerance` of each other (GPUs round differently).
inline ::testing::AssertionResult colorNear(eng::Color4B actual, eng::Color4B expected, int tolerance = 2) {
    // The channels are widened to int, so a difference below zero doesn't wrap.
    auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    // int() makes the bytes print as numbers; a uint8_t would be streamed as a character.
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}
