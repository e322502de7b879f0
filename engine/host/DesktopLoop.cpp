#include "engine/host/DesktopLoop.h"

#include "engine/host/AppScriptHost.h"
#include "engine/host/AutoPlayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace eng {

namespace {

// The mouse is one finger; real fingers get ids above it.
constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerId = 1;
// How far a held arrow key tips the phone, in g.
constexpr float kTiltPerKey = 0.35f;
// Frames longer than this (a debugger stop, a dragged window) count as this long.
constexpr double kMaxFrameSeconds = 0.1;

// Window coordinates to drawable pixels (they differ on high-density screens).
Vec2 windowToPixels(Uint32 windowId, float x, float y, const HostGraphics& graphics) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    const Size drawable = graphics.drawableSize();
    if (w <= 0 || h <= 0)
        return {x, y};
    return {x * drawable.width / static_cast<float>(w), y * drawable.height / static_cast<float>(h)};
}

class EventPump {
public:
    EventPump(HostGraphics& graphics, AppScriptHost& host, bool& quit)
        : graphics_(graphics), host_(host), quit_(quit) {}

    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            handle(e);
    }

    // The phone reports its attitude all the time; the keys stand in for tipping it.
    void reportTilt() {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        float x = 0, y = 0;
        if (keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A])
            x -= kTiltPerKey;
        if (keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D])
            x += kTiltPerKey;
        if (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W])
            y += kTiltPerKey;
        if (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S])
            y -= kTiltPerKey;
        Director::instance().accelerometerDispatcher().deliver({x, y, -1.0f, currentClock().nowSeconds()});
    }

private:
    void handle(const SDL_Event& e) {
        Director& director = Director::instance();
        TouchDispatcher& touches = director.touchDispatcher();
        switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                host_.enterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                host_.enterForeground();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                  e.key.keysym.sym == SDLK_AC_BACK))
                director.keypadDispatcher().deliverBack();
            else if (!e.key.repeat && e.key.keysym.sym == SDLK_F1)
                director.keypadDispatcher().deliverMenu();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            mouseDown_ = true;
            touches.touchesBegan({mousePoint(e.button.windowID, e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                break;
            touches.touchesMoved({mousePoint(e.motion.windowID, e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            touches.touchesEnded({mousePoint(e.button.windowID, e.button.x, e.button.y)});
            break;
        case SDL_FINGERDOWN:
            touches.touchesBegan({fingerPoint(e.tfinger)});
            break;
        case SDL_FINGERMOTION:
            touches.touchesMoved({fingerPoint(e.tfinger)});
            break;
        case SDL_FINGERUP:
            touches.touchesEnded({fingerPoint(e.tfinger)});
            break;
        default:
            break;
        }
    }

    TouchPoint mousePoint(Uint32 windowId, int x, int y) const {
        const Vec2 pixels = windowToPixels(windowId, static_cast<float>(x), static_cast<float>(y), graphics_);
        return {kMouseTouchId, Director::instance().convertToDesign(pixels)};
    }

    // Finger positions come normalised to the window.
    TouchPoint fingerPoint(const SDL_TouchFingerEvent& f) const {
        const Size drawable = graphics_.drawableSize();
        const Vec2 pixels{f.x * drawable.width, f.y * drawable.height};
        return {kFirstFingerId + static_cast<int>(f.fingerId & 0xffff),
                Director::instance().convertToDesign(pixels)};
    }

    HostGraphics& graphics_;
    AppScriptHost& host_;
    bool& quit_;
    bool mouseDown_ = false;
};

} // namespace

int runDesktopLoop(Application& app, HostGraphics& graphics, ScriptPlayer* script, AutoPlayer* autoplayer) {
    using Seconds = std::chrono::duration<double>;
    Director& director = Director::instance();
    bool quit = false;
    AppScriptHost host(app, &graphics, quit);
    EventPump events(graphics, host, quit);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "sniper: the game did not start\n");
        return 1;
    }
    auto last = std::chrono::steady_clock::now();
    while (!quit && !director.hasEnded()) {
        const auto frameStart = std::chrono::steady_clock::now();
        events.pump();
        if (quit)
            break;
        if (script) {
            script->beforeFrame(host);
            if (quit || director.hasEnded())
                break;
        }
        if (autoplayer && !host.inBackground()) {
            autoplayer->beforeFrame(host);
            if (autoplayer->finished() || quit || director.hasEnded())
                break;
        }
        director.setFrameSize(graphics.drawableSize());
        const double dt = std::min(Seconds(frameStart - last).count(), kMaxFrameSeconds);
        last = frameStart;
        if (!host.inBackground()) {
            events.reportTilt();
            director.mainLoop(static_cast<float>(dt));
            graphics.present();
        }
        if (script)
            script->afterFrame();
        const auto frameEnd = frameStart + Seconds(director.animationInterval());
        std::this_thread::sleep_until(
            std::chrono::time_point_cast<std::chrono::steady_clock::duration>(frameEnd));
    }
    return 0;
}

} // namespace eng
