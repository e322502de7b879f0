/*
 * Turns SDL keys, mouse buttons and gamepad input into touches, tilt readings, back and menu
 * presses and moves of the menu focus. A press looks up the on-screen control for an action and
 * puts a finger on its point, filed under an id of the physical button; the release lifts the
 * finger by that id alone, without a second lookup. Tilt keys and sticks are stored as state,
 * which beforeFrame sums and delivers. A stick tilts or steps the focus, depending on whether
 * anything listens to the accelerometer.
 */
#include "engine/host/InputBindings.h"

#include "engine/base/Clock.h"
#include "engine/controls/ControlTargets.h"
#include "engine/controls/ScrollTargets.h"
#include "engine/core/Director.h"
#include "engine/input/InputReceivers.h"
#include "engine/scene/Node.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// Each physical button holds its own finger: the kind of button, the gamepad and the code.
enum HolderKind : uint64_t { kKey = 1, kMouse = 2, kPadButton = 3, kPadAxis = 4 };

// The kind sits from bit 60 up, the pad in bits 40 to 55 and the code in the low 32, so equal
// codes from different devices stay apart: pad 1, button 2 gives 0x3000010000000002. The unsigned
// casts stop a negative pad or code from filling the higher fields with ones.
uint64_t holderOf(HolderKind kind, int32_t pad, int32_t code) {
    return (static_cast<uint64_t>(kind) << 60) | (static_cast<uint64_t>(static_cast<uint16_t>(pad)) << 40) |
           static_cast<uint64_t>(static_cast<uint32_t>(code));
}

const char* keyAction(int32_t keycode) {
    switch (keycode) {
    case SDLK_SPACE:
        return "fire";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return "breath";
    case SDLK_q:
        return "shield";
    case SDLK_e:
        return "medkit";
    case SDLK_p:
        return "pause";
    default:
        return nullptr;
    }
}

// A, B and the d-pad are absent because padButton handles them before it asks here.
const char* padAction(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "breath";
    case SDL_CONTROLLER_BUTTON_X:
        return "shield";
    case SDL_CONTROLLER_BUTTON_Y:
        return "medkit";
    case SDL_CONTROLLER_BUTTON_START:
        return "pause";
    default:
        return nullptr;
    }
}

bool isTiltKey(int32_t keycode) {
    switch (keycode) {
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_a:
    case SDLK_d:
    case SDLK_w:
    case SDLK_s:
        return true;
    default:
        return false;
    }
}

float stickValue(int value) {
    // SDL axes run from -32768 to 32767, so the lowest value would fall just under -1 without the
    // clamp.
    const float v = std::fmax(-1.0f, static_cast<float>(value) / 32767.0f);
    return std::fabs(v) < InputBindings::kStickDeadZone ? 0.0f : v;
}

} // namespace

// The order of the actions is the preference: the first one with a control on screen gets the
// finger, and when none has one the press does nothing.
void InputBindings::holdAction(uint64_t holder, std::initializer_list<const char*> actions) {
    for (const char* action : actions) {
        if (std::optional<ControlTarget> target = findControl(action)) {
            // Playing with the controls themselves: the menu focus steps aside.
            focus_.hide();
            fingers_.press(holder, target->point);
            return;
        }
    }
}

void InputBindings::key(int32_t keycode, bool down) {
    const uint64_t holder = holderOf(kKey, 0, keycode);
    // Runs before any lookup, so a finger is lifted even if its control has left the screen since
    // the press.
    if (!down) {
        fingers_.release(holder);
        tiltKeys_.erase(keycode);
        return;
    }
    if (const char* action = keyAction(keycode)) {
        holdAction(holder, {action});
    } else if (isTiltKey(keycode)) {
        tiltKeys_.insert(keycode);
        tiltUsed_ = true;
    } else if (keycode == SDLK_ESCAPE || keycode == SDLK_BACKSPACE || keycode == SDLK_AC_BACK) {
        Director::instance().keypadDispatcher().deliverBack();
    } else if (keycode == SDLK_F1) {
        Director::instance().keypadDispatcher().deliverMenu();
    }
}

void InputBindings::mouseButton(int button, bool down) {
    // The right button is a second finger on the fire button, so that the left one can aim.
    if (button != SDL_BUTTON_RIGHT)
        return;
    const uint64_t holder = holderOf(kMouse, 0, button);
    if (down)
        holdAction(holder, {"fire"});
    else
        fingers_.release(holder);
}

void InputBindings::padFire(uint64_t holder, bool down) {
    if (!down) {
        fingers_.release(holder);
        return;
    }
    // On a screen without a fire control, the same button presses the scope instead.
    holdAction(holder, {"fire", "scope"});
}

void InputBindings::padButton(int32_t pad, int button, bool down) {
    const uint64_t holder = holderOf(kPadButton, pad, button);
    if (!down) {
        fingers_.release(holder);
        return;
    }
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        // A presses the focused button at its centre, or fires when nothing is focused. Both use
        // the same holder, so the release above fits either case.
        if (Node* focused = focus_.focused())
            fingers_.press(holder, worldCentreOf(focused));
        else
            padFire(holder, true);
        return;
    case SDL_CONTROLLER_BUTTON_B:
        Director::instance().keypadDispatcher().deliverBack();
        return;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        focus_.move(MenuFocus::Direction::Up);
        return;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        focus_.move(MenuFocus::Direction::Down);
        return;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        focus_.move(MenuFocus::Direction::Left);
        return;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        focus_.move(MenuFocus::Direction::Right);
        return;
    default:
        break;
    }
    if (const char* action = padAction(button))
        holdAction(holder, {action});
}

void InputBindings::padAxis(int32_t pad, int axis, int value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        sticks_[pad].x = stickValue(value);
        stickMoved(pad);
        return;
    case SDL_CONTROLLER_AXIS_LEFTY:
        sticks_[pad].y = -stickValue(value); // SDL's y grows downwards
        stickMoved(pad);
        return;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const uint64_t holder = holderOf(kPadAxis, pad, axis);
        // The first event of a trigger creates its entry as not pressed. Between the two
        // thresholds the state stays as it was, so a trigger resting near one of them does not
        // press and release over and over.
        bool& pressed = triggers_[holder];
        if (!pressed && value > kTriggerPressed) {
            pressed = true;
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                padFire(holder, true);
            else
                holdAction(holder, {"breath"});
        } else if (pressed && value < kTriggerReleased) {
            pressed = false;
            fingers_.release(holder);
        }
        return;
    }
    default:
        return;
    }
}

void InputBindings::stickMoved(int32_t pad) {
    Stick& stick = sticks_[pad];
    // Where a screen takes the tilt, the stick tilts; elsewhere it steps the focus like the d-pad.
    if (Director::instance().accelerometerDispatcher().size() > 0) {
        tiltUsed_ = true;
        if (stick.x != 0 || stick.y != 0)
            focus_.hide();
        return;
    }
    const float ax = std::fabs(stick.x), ay = std::fabs(stick.y);
    // One push moves the focus one step: the latch clears only once both axes are below
    // kStickRearm, and that same event never steps.
    if (stick.stepped) {
        stick.stepped = ax >= kStickRearm || ay >= kStickRearm;
        return;
    }
    if (std::fmax(ax, ay) < kStickStep)
        return;
    stick.stepped = true;
    // The larger axis decides and a tie goes sideways: x 0.8 with y -0.6 moves right.
    if (ax >= ay)
        focus_.move(stick.x > 0 ? MenuFocus::Direction::Right : MenuFocus::Direction::Left);
    else
        focus_.move(stick.y > 0 ? MenuFocus::Direction::Up : MenuFocus::Direction::Down);
}

// Lets go of everything the pad may hold, so no finger stays down. Dropping its stick matters too,
// since tilt() would go on adding the last position.
void InputBindings::padRemoved(int32_t pad) {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        fingers_.release(holderOf(kPadButton, pad, button));
    for (int axis : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        const uint64_t holder = holderOf(kPadAxis, pad, axis);
        fingers_.release(holder);
        triggers_.erase(holder);
    }
    sticks_.erase(pad);
}

// The sign picks the way and the size the number of steps: stepsUp of -3 scrolls down at most
// three times. Reaching the limit in one direction does not stop the other.
void InputBindings::wheel(Vec2 at, int stepsUp, int stepsRight) {
    // A list at its limit takes no more of the turn.
    for (int i = 0; i < std::abs(stepsUp); ++i)
        if (!scrollListAt(at, stepsUp > 0 ? ScrollWay::Up : ScrollWay::Down))
            break;
    for (int i = 0; i < std::abs(stepsRight); ++i)
        if (!scrollListAt(at, stepsRight > 0 ? ScrollWay::Right : ScrollWay::Left))
            break;
}

void InputBindings::pointerUsed() {
    focus_.hide();
}

// An arrow and its letter count once, and opposite keys cancel. Sticks add to the keys without a
// limit: Right held with one stick fully right gives twice kTiltPerKey.
Acceleration InputBindings::tilt() const {
    float x = 0, y = 0;
    auto held = [this](int32_t a, int32_t b) { return tiltKeys_.count(a) || tiltKeys_.count(b); };
    if (held(SDLK_LEFT, SDLK_a))
        x -= kTiltPerKey;
    if (held(SDLK_RIGHT, SDLK_d))
        x += kTiltPerKey;
    if (held(SDLK_UP, SDLK_w))
        y += kTiltPerKey;
    if (held(SDLK_DOWN, SDLK_s))
        y -= kTiltPerKey;
    for (const auto& [pad, stick] : sticks_) {
        x += stick.x * kTiltPerKey;
        y += stick.y * kTiltPerKey;
    }
    return {x, y, -1.0, currentClock().nowSeconds()};
}

void InputBindings::beforeFrame(bool reportIdleTilt) {
    focus_.refresh();
    // Once a tilt key or a tilting stick has been used, readings go out on every call, so the
    // return to level is delivered as well.
    if (reportIdleTilt || tiltUsed_)
        Director::instance().accelerometerDispatcher().deliver(tilt());
}

} // namespace eng
