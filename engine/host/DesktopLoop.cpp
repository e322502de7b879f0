/*
 * Runs the game in real time: each pass handles window events, lets the script and the built-in
 * player act, advances and draws a frame, then sleeps out the rest of the interval. While in the
 * background the frame and the built-in player are skipped, but events and the script go on, so
 * either can bring the game back.
 */
#include "engine/host/DesktopLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/host/AppScriptHost.h"
#include "engine/host/AutoPlayer.h"
#include "engine/host/DesktopEvents.h"
#include "engine/host/FrameTimes.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/host/WindowControls.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace eng {

namespace {

// Frames longer than this (a debugger stop, a dragged window) count as this long.
constexpr double kMaxFrameSeconds = 0.1;

// Gamepads are a bonus: without the subsystem the game plays with the keys and the mouse.
class GamepadSubsystem {
public:
    GamepadSubsystem() : ready_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        if (!ready_)
            std::fprintf(stderr, "sniper: no gamepads: %s\n", SDL_GetError());
    }
    ~GamepadSubsystem() {
        if (ready_)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    GamepadSubsystem(const GamepadSubsystem&) = delete;
    GamepadSubsystem& operator=(const GamepadSubsystem&) = delete;

private:
    // Only a successful start is paired with a quit.
    bool ready_;
};

} // namespace

int runDesktopLoop(Application& app, HostGraphics& graphics, const std::filesystem::path& screenshotFolder,
                   ScriptPlayer* script, AutoPlayer* autoplayer, const std::function<bool()>& stopRequested,
                   FrameTimes* times) {
    using Seconds = std::chrono::duration<double>;
    Director& director = Director::instance();
    bool quit = false;
    // Declared before events, hence destroyed after it: the pads are closed while their subsystem
    // still runs.
    GamepadSubsystem gamepads;
    AppScriptHost host(app, &graphics, quit);
    WindowControls controls(graphics, screenshotFolder);
    DesktopEvents events(graphics, host, controls, host.bindings());
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "sniper: the game did not start\n");
        return 1;
    }
    // Taken after launch, so loading time does not count toward the first frame.
    auto last = std::chrono::steady_clock::now();
    // Asked again after each step that may end the run, so no further frame is drawn.
    // stopRequested must hold a callable, since an empty std::function throws when called.
    auto ending = [&] { return quit || director.hasEnded() || stopRequested(); };
    while (!ending()) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (times)
            times->frameStarts();
        events.pump();
        if (ending())
            break;
        if (script) {
            script->beforeFrame(host);
            if (ending())
                break;
        }
        if (autoplayer && !host.inBackground()) {
            autoplayer->beforeFrame(host);
            if (autoplayer->finished() || ending())
                break;
        }
        // Set each pass, because the window may have been resized.
        director.setFrameSize(graphics.drawableSize());
        // A stall of 2 s advances the game by 0.1 s.
        const double dt = std::min(Seconds(frameStart - last).count(), kMaxFrameSeconds);
        // Moves on in the background too, so the first frame after coming back does not span the
        // whole absence.
        last = frameStart;
        if (!host.inBackground()) {
            host.bindings().beforeFrame(true);
            director.mainLoop(static_cast<float>(dt));
            graphics.present();
            // Only drawn frames get a line; a pass in the background is started but never written.
            if (times)
                times->frameEnds(director.frameCount());
        }
        if (script)
            script->afterFrame();
        // Counted from the frame's start: at 1/60 s, 6 ms of work leaves about 10.7 ms of sleep. A
        // frame that overran does not sleep, and the lost time is not made up.
        const auto frameEnd = frameStart + Seconds(director.animationInterval());
        std::this_thread::sleep_until(
            std::chrono::time_point_cast<std::chrono::steady_clock::duration>(frameEnd));
    }
    return 0;
}

} // namespace eng
