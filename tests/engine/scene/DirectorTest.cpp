/*
 * Drives the director through scene changes, pausing, stopping and ending, and checks how window
 * pixels map to design points. The fixture resets the director around each test and starts it with
 * a running scene. Changes are made on the singleton and then observed through its frame count,
 * its running scene or a renderer that counts frames.
 */
#include "SceneFixture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace {

using namespace eng;

// Stands in for real drawing: a frame counts as drawn once the director calls beginFrame.
struct CountingRenderer : Renderer {
    int frames = 0;
    void beginFrame(Size) override { ++frames; }
    void endFrame() override {}
};

using DirectorRun = SceneTest;

TEST_F(DirectorRun, ReplaceTakesEffectAtTheNextFrameBeforeTheDraw) {
    Director& director = Director::instance();
    Scene* next = Scene::create();
    director.replaceScene(next);
    EXPECT_EQ(director.runningScene(), scene_);
    step(1);
    EXPECT_EQ(director.runningScene(), next);
    EXPECT_TRUE(next->isRunning());
}

TEST_F(DirectorRun, PauseKeepsDrawingStopAnimationRunsNoFrames) {
    Director& director = Director::instance();
    CountingRenderer renderer;
    director.setRenderer(&renderer);
    Node* n = Node::create();
    scene_->addChild(n);
    int ticks = 0;
    n->schedule("t", [&](float) { ++ticks; });
    director.pause();
    // Paused frames are still drawn, so the renderer counts three while the schedule stays at
    // zero.
    step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(renderer.frames, 3);
    director.resume();
    const uint64_t before = director.frameCount();
    director.stopAnimation();
    step(3);
    EXPECT_EQ(director.frameCount(), before);
    EXPECT_EQ(renderer.frames, 3);
    director.startAnimation();
    step(1);
    EXPECT_EQ(ticks, 1);
    // The renderer lives on this function's stack, so the director must let go of it before the
    // test returns.
    director.setRenderer(nullptr);
}

TEST_F(DirectorRun, WindowPixelsStretchToDesignPoints) {
    Director& director = Director::instance();
    director.setFrameSize({1600, 960});
    // Window y runs down from the top and design y runs up from the bottom, so the window's top
    // left corner becomes (0, 480).
    EXPECT_EQ(director.convertToDesign({0, 0}), (Vec2{0, 480}));
    EXPECT_EQ(director.convertToDesign({1600, 960}), (Vec2{800, 0}));
    director.setFrameSize({400, 480}); // stretched unevenly: each axis on its own
    // x is 200 * 800 / 400 = 400. The height needs no scaling, so y is only flipped: 480 - 120 =
    // 360.
    EXPECT_EQ(director.convertToDesign({200, 120}), (Vec2{400, 360}));
}

TEST_F(DirectorRun, EndLetsTheSceneLeave) {
    Director& director = Director::instance();
    Layer* layer = Layer::create();
    scene_->addChild(layer);
    director.end();
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_FALSE(layer->isRunning());
}

TEST_F(DirectorRun, ScenesAndLayersFillTheDesignResolution) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), (Size{800, 480}));
    EXPECT_EQ(scene_->contentSize(), (Size{800, 480}));
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->boundingBox().origin, (Vec2{10, 0}));
}

} // namespace
