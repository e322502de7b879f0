#include "engine/core/Director.h"

#include "engine/assets/AssetCaches.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() : stage_(Stage::instance()) {
    TextureLoader::instance().holdWork(true);
}

Director::~Director() = default;

Vec2 Director::convertToDesign(Vec2 windowPixel) const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0)
        return windowPixel;
    const Size design = stage_.designSize();
    return {windowPixel.x * design.width / frameSize_.width,
            design.height - windowPixel.y * design.height / frameSize_.height};
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

// Null is ignored, and a second request before the switch replaces the first.
void Director::replaceScene(Scene* scene) {
    if (scene)
        next_ = scene;
}

void Director::switchToNextScene() {
    // Holds the old scene through its exit and cleanup, which run when running_ already names the
    // new one. A scene requested in these callbacks waits in next_ for the following frame.
    RefPtr<Scene> old = running_;
    running_ = std::move(next_);
    next_ = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    if (running_)
        running_->onEnter();
}

// When called during a tick, the rest of that frame still runs, but drawScene finds no scene and
// draws nothing.
void Director::end() {
    ended_ = true;
    next_ = nullptr;
    if (RefPtr<Scene> old = std::exchange(running_, nullptr)) {
        old->onExit();
        old->cleanup();
    }
}

void Director::drawScene() {
    if (!renderer_ || !running_)
        return;
    renderer_->beginFrame(stage_.designSize());
    running_->visit(*renderer_, AffineTransform());
    renderer_->endFrame();
}

void Director::mainLoop(float dt) {
    if (ended_ || !animating_)
        return;
    ++frames_;
    // Pictures wanted ahead wait until the first frame has been shown: it shows sooner for
    // decoding only what it draws.
    if (frames_ > 1 && TextureLoader::instance().isWorkHeld())
        TextureLoader::instance().holdWork(false);
    if (!paused_) {
        // Actions step before the per-frame updates and timers, so a timer sees this frame's
        // positions.
        stage_.actionManager().tick(dt);
        stage_.scheduler().tick(dt);
    }
    const bool sceneChanged = next_ != nullptr;
    if (sceneChanged)
        switchToNextScene();
    TextureLoader::instance().pump(kUploadBytesPerFrame);
    drawScene();
    AutoreleasePool::current().drain();
    // Once what left is gone, what it alone used goes too.
    const bool screenGone = screenLeft();
    if (sceneChanged || screenGone)
        releaseUnusedAssets(sceneChanged);
}

bool Director::screenLeft() {
    std::vector<const Node*> now;
    if (running_)
        for (const Node* child : running_->children())
            now.push_back(child);
    // Only compared, never followed: a pointer left here may name a node that is gone.
    const bool left = std::any_of(screens_.begin(), screens_.end(), [&](const Node* before) {
        return std::find(now.begin(), now.end(), before) == now.end();
    });
    screens_ = std::move(now);
    return left;
}

void Director::reset() {
    end();
    AutoreleasePool::current().drain();
    stage_.touchDispatcher().removeAllReceivers();
    ended_ = false;
    paused_ = false;
    animating_ = true;
    frames_ = 0;
    TextureLoader::instance().holdWork(true);
    screens_.clear();
    stage_.setDesignSize({800, 480});
    frameSize_ = {800, 480};
    animationInterval_ = 1.0 / 60.0;
}

} // namespace eng
