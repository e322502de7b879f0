// The runner's script language: one input command a line, '#' starts a comment.
//   wait N | tap X Y | down X Y | move X Y | up X Y | tilt X Y Z | back | background |
//   foreground | date YYYY-MM-DD | shot FILE | dump FILE | quit |
//   key down NAME | key up NAME | pad down BUTTON | pad up BUTTON | pad axis AXIS VALUE
// Coordinates are design points, origin bottom-left. Key names are SDL's (the rest of the line,
// as in "key down Left Shift"); gamepad buttons and axes SDL's game-controller names, axis
// values SDL's -32768..32767.
#pragma once

#include "engine/base/Calendar.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Down,
        Move,
        Up,
        Tilt,
        Back,
        Background,
        Foreground,
        SetDate,
        Shot,
        Dump,
        Quit,
        KeyDown,
        KeyUp,
        PadDown,
        PadUp,
        PadAxis
    };
    Kind kind = Kind::Wait;
    int line = 0;
    uint64_t frames = 0; // wait
    Vec2 point;          // tap, down, move, up
    double tilt[3] = {0, 0, 0};
    Date date;
    std::string file; // shot, dump
    int32_t code = 0; // key: SDL key code; pad: button or axis
    int value = 0;    // pad axis
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Checks the whole text; the first bad line is reported and nothing runs.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);

} // namespace eng
