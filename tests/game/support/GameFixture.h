// Boots the real game as the headless runner does: a fresh store in a temporary folder, the
// built asset pack, a fixed date and seed, simulated time, no drawing (or GLES offscreen when a
// test asks for pixels). Tests step frames, touch, tilt and press back as a player would, and
// look at the live screens.
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Geometry.h"
#include "engine/host/HostGraphics.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Application;
class SimulatedClock;
} // namespace eng

class FrontEndScene;

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // Before launch(): what a test may change about the world the game starts in.
    eng::Date date{2026, 12, 22};
    long seed = 1;
    bool withGraphics = false;
    // The benchmarks' tours set SNIPER_FRAME_CPU_FILE: every frame's number and main-thread CPU
    // milliseconds (the director's loop only, not the test's own work between frames) are
    // appended to that file, one tab-separated line a frame, and a test that reads this draws.
    static bool measuringFrames() { return std::getenv("SNIPER_FRAME_CPU_FILE") != nullptr; }

    // Starts the application (its launch step) and runs one frame.
    void launch();
    // Ends the application and starts it again on the same store, as a new process would.
    void relaunch();
    void step(int frames = 1);
    // Runs until the condition holds or the frames run out; true when it held.
    template <class Condition> bool stepUntil(Condition condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition())
                return true;
            step();
        }
        return condition();
    }
    // Touches in design points, origin bottom-left; a tap is down, one frame, up, one frame.
    void tap(eng::Vec2 at);
    void touchDown(eng::Vec2 at);
    void touchMove(eng::Vec2 to);
    void touchUp(eng::Vec2 at);
    void tilt(float x, float y, float z = -1.0f);
    void pressBack();
    void goToBackground();
    void comeToForeground();

    eng::Node* runningScene() const;
    // The front-end host the director is switching to, else the one on show; null in a mission.
    static FrontEndScene* frontEndHost();
    // Every node of the running scene (depth first, draw order) whose class is T.
    template <class T> std::vector<T*> find() const {
        std::vector<T*> out;
        collect(runningScene(), [&](eng::Node* n) {
            if (auto* t = dynamic_cast<T*>(n))
                out.push_back(t);
        });
        return out;
    }
    template <class T> T* findOne() const {
        auto all = find<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Asset names asked for and not found since launch.
    std::vector<std::string> missingAssets() const;
    // Needs withGraphics: writes the current frame.
    bool screenshot(const std::string& file);

    std::filesystem::path storePath() const { return folder_ / "progress.db"; }

private:
    template <class Fn> static void collect(eng::Node* node, Fn&& fn) {
        if (!node)
            return;
        fn(node);
        for (eng::Node* child : node->children())
            collect(child, fn);
    }
    void shutDown();

    std::filesystem::path folder_;
    std::unique_ptr<eng::SimulatedClock> clock_;
    std::unique_ptr<eng::HostGraphics> graphics_;
    std::unique_ptr<eng::Application> app_;
    std::FILE* frameCpu_ = nullptr; // SNIPER_FRAME_CPU_FILE: each frame's main-thread CPU
    uint64_t framesRun_ = 0;
};
