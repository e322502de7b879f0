/*
 * Polls SDL's queue and sorts each event: left button and fingers become touches in design
 * coordinates, other buttons, keys, wheel and gamepads go to the bindings, and window changes go
 * to the host. Positions pass through drawable pixels before the director converts them to the
 * design. The gamepads_ map holds the pads opened here, and events of other pads are dropped.
 */
#include "engine/host/DesktopEvents.h"

#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/InputBindings.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/input/TouchDispatcher.h"

#include <SDL.h>

#include <cstdio>

namespace eng {

namespace {

// The mouse is one finger; real fingers get ids above it.
constexpr int kMouseTouchId = 0;
// Fingers start at 1, so a finger and the mouse can be down together without sharing an id.
constexpr int kFirstFingerId = 1;

// Window coordinates to drawable pixels (they differ on high-density screens).
Vec2 windowToPixels(Uint32 windowId, float x, float y, const HostGraphics& graphics) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window)
        SDL_GetWindowSize(window, &w, &h);
    const Size drawable = graphics.drawableSize();
    // With the window gone or without a size the point stays unscaled, which also avoids dividing
    // by zero.
    if (w <= 0 || h <= 0)
        return {x, y};
    // In a window 800 wide with a drawable 1600 wide, x 100 becomes 200.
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
    // The mask keeps SDL's 64-bit id within an int and non-negative, so the result runs from 1 to
    // 65536 and never meets the mouse's 0.
    return {kFirstFingerId + static_cast<int>(f.fingerId & 0xffff),
            Director::instance().convertToDesign(pixels)};
}

} // namespace

void DesktopEvents::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
}

DesktopEvents::~DesktopEvents() {
    // Removed pads were closed and erased on removal, so each one left here is closed once.
    for (const auto& [id, pad] : gamepads_)
        SDL_GameControllerClose(pad);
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
    case SDL_KEYUP:
        handleKey(e);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches; the finger events below already deliver
        // those, and taking both would double each touch.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (e.button.button != SDL_BUTTON_LEFT) {
            bindings_.mouseButton(e.button.button, true);
            break;
        }
        bindings_.pointerUsed();
        // Remembered so that motion counts as a drag only while the button is held, and a release
        // ends only a touch that began here.
        mouseDown_ = true;
        touches.touchesBegan({mousePoint(graphics_, e.button.windowID, e.button.x, e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
            break;
        touches.touchesMoved({mousePoint(graphics_, e.motion.windowID, e.motion.x, e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        if (e.button.button != SDL_BUTTON_LEFT) {
            bindings_.mouseButton(e.button.button, false);
            break;
        }
        // A release whose press was not seen here has no touch to end.
        if (!mouseDown_)
            break;
        mouseDown_ = false;
        touches.touchesEnded({mousePoint(graphics_, e.button.windowID, e.button.x, e.button.y)});
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        // With reversed ("natural") scrolling SDL reports the amounts negated; the sign is turned
        // back, so a flipped -1 reaches the bindings as 1.
        const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        const TouchPoint at = mousePoint(graphics_, e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY);
        // Vertical amount first, then horizontal.
        bindings_.wheel(at.location, flip * e.wheel.y, flip * e.wheel.x);
        break;
    }
    case SDL_FINGERDOWN:
        bindings_.pointerUsed();
        touches.touchesBegan({fingerPoint(graphics_, e.tfinger)});
        break;
    case SDL_FINGERMOTION:
        touches.touchesMoved({fingerPoint(graphics_, e.tfinger)});
        break;
    case SDL_FINGERUP:
        touches.touchesEnded({fingerPoint(graphics_, e.tfinger)});
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        handleGamepad(e);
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
        // Nobody holds a phone's buttons while it shows another app; a gamepad's release may
        // never come while the window is behind.
        bindings_.fingers().releaseAll();
        // Minimising may also hide the window and take its focus, so this can be called several
        // times in a row; the host must bear repeats, as AppScriptHost does.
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
    // Holding a key makes SDL send further key-downs; without this F11 would flip the screen back
    // and forth, and the bindings would see several presses for one release.
    if (e.key.repeat)
        return;
    const bool down = e.type == SDL_KEYDOWN;
    // F11 and F12 act on the press and never reach the bindings, not even on release.
    switch (e.key.keysym.sym) {
    case SDLK_F11:
        if (down)
            controls_.toggleFullscreen();
        break;
    case SDLK_F12:
        if (down)
            controls_.writeScreenshot();
        break;
    default:
        bindings_.key(e.key.keysym.sym, down);
        break;
    }
}

void DesktopEvents::handleGamepad(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // Added carries the device index; every later event the joystick's instance id.
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) {
            std::fprintf(stderr, "sniper: cannot open the gamepad: %s\n", SDL_GetError());
            break;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Opening a pad twice only adds a reference, so the extra one is given back and the map
        // keeps one for each pad.
        if (gamepads_.count(id))
            SDL_GameControllerClose(pad); // SDL may announce a pad that is open already
        else
            gamepads_[id] = pad;
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        // Here which is the instance id, the map's key; a pad that could not be opened is not
        // found.
        auto it = gamepads_.find(e.cdevice.which);
        if (it == gamepads_.end())
            break;
        // The id and the pad are read through the iterator, so the erase comes last.
        bindings_.padRemoved(it->first);
        SDL_GameControllerClose(it->second);
        gamepads_.erase(it);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events may still be queued for a pad already closed, or come from one that never opened.
        if (gamepads_.count(e.cbutton.which))
            bindings_.padButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (gamepads_.count(e.caxis.which))
            bindings_.padAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
        break;
    default:
        break;
    }
}

} // namespace eng
