// The runner's script language: one input command a line, '#' starts a comment.
//   wait N | tap X Y | down X Y | move X Y | up X Y | tilt X Y Z | back | background |
//   foreground | date YYYY-MM-DD | shot FILE | dump FILE | quit
// Coordinates are design points, origin bottom-left.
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
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    uint64_t frames = 0; // wait
    Vec2 point;          // tap, down, move, up
    double tilt[3] = {0, 0, 0};
    Date date;
    std::string file; // shot, dump
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Checks the whole text; the first bad line is reported and nothing runs.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);

} // namespace eng
