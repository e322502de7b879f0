// The game booted headless with the built-in player at the controls: the player is asked
// before every frame, as the runner asks it, and the test looks at the game between frames.
#pragma once

#include "GameFixture.h"

#include "engine/host/ScriptPlayer.h"
#include "game/autoplay/GamePlayer.h"
#include "game/autoplay/SceneQuery.h"
#include "game/autoplay/Screen.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

#include <string>
#include <vector>

// The runner's side of the player: the shots it asks for are noted (and written when drawing
// is on).
class RecordingHost : public eng::ScriptHost {
public:
    explicit RecordingHost(std::function<bool(const std::string&)> shoot = {}) : shoot_(std::move(shoot)) {}
    void enterBackground() override {}
    void enterForeground() override {}
    void writeShot(const std::string& file) override {
        shots.push_back(file);
        if (shoot_)
            shoot_(file);
    }
    void writeDump(const std::string&) override {}
    void quit() override { quitAsked = true; }

    std::vector<std::string> shots;
    bool quitAsked = false;

private:
    std::function<bool(const std::string&)> shoot_;
};

class AutoplayFixture : public GameFixture {
protected:
    // Every test starts from the values a new process has.
    AutoplayFixture() {
        resetProgressGlobals();
        resetRunState();
    }

    static constexpr int kIntroFrames = 690; // 11.5 s

    static autoplay::PlayerSettings settingsFor(int missions) {
        autoplay::PlayerSettings settings;
        settings.missions = missions;
        settings.report = false;
        return settings;
    }

    // Lets the player play until it has finished or `maxFrames` have run; `afterFrame` is called
    // after every frame. True when the player finished.
    template <class AfterFrame>
    bool play(autoplay::GamePlayer& player, int maxFrames, AfterFrame&& afterFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            player.beforeFrame(host);
            if (player.finished())
                return true;
            step();
            afterFrame();
        }
        return player.finished();
    }
    bool play(autoplay::GamePlayer& player, int maxFrames) {
        return play(player, maxFrames, [] {});
    }
    // Plays until the screen on show is `kind` (true) or the frames run out.
    bool playUntil(autoplay::GamePlayer& player, autoplay::ScreenKind kind, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (autoplay::readScreen().kind == kind)
                return true;
            player.beforeFrame(host);
            step();
        }
        return autoplay::readScreen().kind == kind;
    }

    RecordingHost host;
};
