// The desktop's keys, mouse buttons and gamepads as a phone player's hands. Held buttons put a
// finger of their own on the on-screen control of their action (ControlTargets.h) and lift it
// when let go; the arrows, W A S D and a gamepad's left stick tip the virtual phone; a gamepad's
// d-pad (and its stick, where nothing takes the tilt) moves the focus over the screen's buttons
// (MenuFocus.h), and A presses the focused one. On a list that scrolls, the d-pad scrolls it where
// no button lies further that way, and the mouse wheel over the list scrolls it.
//
//   Space, right mouse button          fire          (pad: right trigger, or A with no focus)
//   either Shift                       hold breath   (pad: left trigger or left shoulder)
//   Q                                  shield        (pad: X)
//   E                                  med kit       (pad: Y)
//   P                                  pause/resume  (pad: Start)
//   Escape, Backspace                  back key      (pad: B)
//   F1                                 menu key
//
// With the scope closed, the gamepad's fire raises it at the screen centre. Codes are SDL's:
// key codes (SDL_Keycode), mouse buttons, game-controller buttons and axes.
#pragma once

#include "engine/controls/MenuFocus.h"
#include "engine/controls/VirtualFingers.h"

#include <cstdint>
#include <map>
#include <set>

namespace eng {

struct Acceleration;

class InputBindings {
public:
    InputBindings() = default;
    InputBindings(const InputBindings&) = delete;
    InputBindings& operator=(const InputBindings&) = delete;

    void key(int32_t keycode, bool down);
    void mouseButton(int button, bool down);
    void padButton(int32_t pad, int button, bool down);
    // A stick or trigger of a gamepad moved, to `value` in SDL's range (-32768..32767).
    void padAxis(int32_t pad, int axis, int value);
    // The gamepad went: what it held is let go.
    void padRemoved(int32_t pad);
    // The mouse wheel turned over `at` (design points), by notches away from the player (or to
    // the right) where positive: each notch scrolls the list there a step.
    void wheel(Vec2 at, int stepsUp, int stepsRight);
    // A real finger or the left mouse button touched the screen: the focus gives way to it.
    void pointerUsed();

    // Before each frame: the focus follows its button, and the virtual phone reports its tilt.
    // A phone reports all the time; with `reportIdleTilt` false (headless) the reports start
    // with the first key or stick that tilts, so scripted tilt readings stay as they are.
    void beforeFrame(bool reportIdleTilt);
    // The tilt the held keys and the sticks give now, in g.
    Acceleration tilt() const;

    MenuFocus& focus() { return focus_; }
    VirtualFingers& fingers() { return fingers_; }

    // How far a held arrow key, or a stick pushed all the way, tips the phone, in g.
    static constexpr float kTiltPerKey = 0.35f;
    // A stick nearer its centre than this (of its full travel) counts as centred.
    static constexpr float kStickDeadZone = 0.2f;
    // A trigger counts as pressed beyond this and as let go below the second value.
    static constexpr int kTriggerPressed = 16384;
    static constexpr int kTriggerReleased = 8192;
    // A stick moves the focus once it passes this, and again after it came back below the second.
    static constexpr float kStickStep = 0.6f;
    static constexpr float kStickRearm = 0.3f;

private:
    struct Stick {
        float x = 0, y = 0; // -1..1, y up
        bool stepped = false;
    };

    // Puts the holder's finger on the first of `actions` whose control is on show.
    void holdAction(uint64_t holder, std::initializer_list<const char*> actions);
    void padFire(uint64_t holder, bool down);
    void stickMoved(int32_t pad);

    VirtualFingers fingers_;
    MenuFocus focus_;
    std::set<int32_t> tiltKeys_;
    std::map<int32_t, Stick> sticks_;
    std::map<uint64_t, bool> triggers_;
    bool tiltUsed_ = false;
};

} // namespace eng
