#include "engine/host/DesktopEvents.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"

#include <SDL.h>

namespace eng {

namespace {

// The mouse is one finger; real fingers get ids above it.
constexpr int kMouseTouchId = 0;
constexpr int kFirstFingerId = 1;
// How far a held arrow key tips the phone, in g.
constexpr float kTiltPerKey = 0.35f;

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

TouchPoint mousePoint(const HostGraphics& graphics, Uint32 windowId, int x, int y) {
    const Vec2 pixels = windowToPixels(windowId, static_cast<float>(x), static_cast<float>(y), graphics);
    return {kMouseTouchId, Director::instance().convertToDesign(pixels)};
}

// Finger positions come normalised to the window.
TouchPoint fingerPoint(const HostGraphics& graphics, const SDL_TouchFingerEvent& f) {
    const Size drawable = graphics.drawableSize();
    const Vec2 pixels{f.x * drawable.width, f.y * drawable.height};
    return {kFirstFingerId + static_cast<int>(f.fingerId & 0xffff),
            Director::instance().convertToDesign(pixels)};
}

} // namespace

void DesktopEvents::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
}

void DesktopEvents::reportTilt() {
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

void DesktopEvents::handle(const SDL_Event& e) {
    TouchDispatcher& touches = Director::instance().touchDispatcher();
    switch (e.type) {
    case SDL_QUIT:
        host_.quit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(e);
        break;
    case SDL_KEYDOWN:
        handleKey(e);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            break;
        mouseDown_ = true;
        touches.touchesBegan({mousePoint(graphics_, e.button.windowID, e.button.x, e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
            break;
        touches.touchesMoved({mousePoint(graphics_, e.motion.windowID, e.motion.x, e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
            break;
        mouseDown_ = false;
        touches.touchesEnded({mousePoint(graphics_, e.button.windowID, e.button.x, e.button.y)});
        break;
    case SDL_FINGERDOWN:
        touches.touchesBegan({fingerPoint(graphics_, e.tfinger)});
        break;
    case SDL_FINGERMOTION:
        touches.touchesMoved({fingerPoint(graphics_, e.tfinger)});
        break;
    case SDL_FINGERUP:
        touches.touchesEnded({fingerPoint(graphics_, e.tfinger)});
        break;
    default:
        break;
    }
}

void DesktopEvents::handleWindow(const SDL_Event& e) {
    switch (e.window.event) {
    // A window behind another one is like a phone showing another app: the game stops until
    // the player comes back to it.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        host_.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        host_.enterForeground();
        break;
    default:
        break;
    }
}

void DesktopEvents::handleKey(const SDL_Event& e) {
    if (e.key.repeat)
        return;
    switch (e.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        Director::instance().keypadDispatcher().deliverBack();
        break;
    case SDLK_F1:
        Director::instance().keypadDispatcher().deliverMenu();
        break;
    case SDLK_F11:
        controls_.toggleFullscreen();
        break;
    case SDLK_F12:
        controls_.writeScreenshot();
        break;
    default:
        break;
    }
}

} // namespace eng
