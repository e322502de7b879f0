// The director runs the frames: it serves the stage (the scheduler, the action manager, the input
// dispatchers and the design size that every node shares), holds the running scene, and turns one
// host tick into one frame: scheduler tick (per-frame updates, timers, actions) -> scene switch ->
// texture uploads -> draw -> drain of the autorelease pool -> release of the assets that a scene or
// screen that left alone used. The design resolution is stretched to the window in both directions.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Stage.h"

#include <cstdint>
#include <vector>

namespace eng {

class Node;
class Renderer;
class Scene;

class Director {
public:
    static Director& instance();

    Scheduler& scheduler() { return stage_.scheduler(); }
    ActionManager& actionManager() { return stage_.actionManager(); }
    TouchDispatcher& touchDispatcher() { return stage_.touchDispatcher(); }
    AccelerometerDispatcher& accelerometerDispatcher() { return stage_.accelerometerDispatcher(); }
    KeypadDispatcher& keypadDispatcher() { return stage_.keypadDispatcher(); }

    // Drawing happens only while a renderer is set (headless --no-render sets none).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // --- Resolution ---------------------------------------------------------------------
    void setDesignResolution(Size designSize) { stage_.setDesignSize(designSize); }
    Size designSize() const { return stage_.designSize(); }
    // The window's drawable size in pixels, which the design resolution is stretched to.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    // From window pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 convertToDesign(Vec2 windowPixel) const;

    // --- Time ---------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    // Frames run since start (frames skipped while the animation is stopped are not counted).
    uint64_t frameCount() const { return frames_; }

    // --- Scenes -------------------------------------------------------------------------
    // Both take effect at the next frame, between the scheduler tick and the draw, so that a
    // scene replaced from inside its own callback finishes that callback first.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_.get(); }
    Scene* nextScene() const { return next_.get(); }

    // Pause stops timers, updates and actions but not drawing or touches.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // While stopped, mainLoop runs no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the run: the running scene leaves, and the host stops calling mainLoop.
    void end();
    bool hasEnded() const { return ended_; }

    // One frame of `dt` seconds.
    void mainLoop(float dt);

    // Drops the scenes and every schedule, and returns to the initial state (between tests).
    void reset();

private:
    Director();
    ~Director();
    void switchToNextScene();
    void drawScene();
    // Whether a child of the running scene (a screen, a pop-up) left since the last frame.
    bool screenLeft();

    // Texture bytes uploaded a frame at most while pictures load ahead of need: well under a
    // millisecond of a phone's frame.
    static constexpr size_t kUploadBytesPerFrame = 1024 * 1024;

    // Made first, so that it outlives the director.
    Stage& stage_;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Size frameSize_{800, 480};
    double animationInterval_ = 1.0 / 60.0;
    uint64_t frames_ = 0;
    std::vector<const Node*> screens_;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

} // namespace eng
