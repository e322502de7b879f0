/*
 * Turns script text into a list of typed commands, or into the first error with its line number.
 * parseScript strips comments, splits each line into words and checks the word count against a
 * table before it converts any argument. Key and gamepad lines take a path of their own,
 * parseKeyOrPad, since their form depends on the second word and key names may contain spaces.
 * Nothing is carried out here, though names are resolved to SDL codes at once, so a misspelt key
 * fails before the run starts.
 */
#include "engine/host/Script.h"

#include "engine/base/ParseNumber.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace eng {

namespace {

// Infinities and NaN are refused even where parseDouble would take them.
bool toDouble(const std::string& s, double& out) {
    return parseDouble(s, out) && std::isfinite(out);
}

// The whole word must be digits: "12x" stops short of the end and fails, as do an empty word, a
// sign and a number too large for 64 bits.
bool toCount(const std::string& s, uint64_t& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// from_chars takes a minus sign but no plus, so "-32768" passes while "+5" and "32768" fail.
bool toAxisValue(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && out >= -32768 && out <= 32767;
}

// The line after its first two words, with the spaces around it trimmed ("Left Shift").
std::string restAfterTwoWords(const std::string& line) {
    // For "key down Left Shift" the position moves to 3, the end of "key", then to 8, the end of
    // "down". The name starts at 9 and runs to the last character that is not a blank.
    size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(" \t\r", at);
        at = line.find_first_of(" \t\r", at);
        if (at == std::string::npos)
            return "";
    }
    const size_t first = line.find_first_not_of(" \t\r", at);
    if (first == std::string::npos)
        return "";
    const size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// `key down NAME`, `key up NAME`, `pad down BUTTON`, `pad up BUTTON`, `pad axis AXIS VALUE`.
std::optional<std::string> parseKeyOrPad(const std::vector<std::string>& w, const std::string& line,
                                         ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    const bool key = w[0] == "key";
    const std::string usage = key ? "'key' takes 'down' or 'up' and a key name"
                                  : "'pad' takes 'down' or 'up' and a button, or 'axis', an axis and a value";
    if (w.size() < 3)
        return usage;
    if (key) {
        if (w[1] != "down" && w[1] != "up")
            return usage;
        // The name is cut from the line itself and not joined from the words, so the spacing
        // inside it reaches SDL unchanged.
        const std::string name = restAfterTwoWords(line);
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN)
            return "unknown key '" + name + "'";
        c.kind = w[1] == "down" ? Kind::KeyDown : Kind::KeyUp;
        c.code = code;
        return std::nullopt;
    }
    if (w[1] == "axis") {
        // The count is exact here, while the check above only sets a minimum of three words. A
        // missing value or an extra word gets the usage message.
        if (w.size() != 4)
            return usage;
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(w[2].c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID)
            return "unknown gamepad axis '" + w[2] + "'";
        if (!toAxisValue(w[3], c.value))
            return "'pad axis' needs a value from -32768 to 32767";
        c.kind = Kind::PadAxis;
        c.code = axis;
        return std::nullopt;
    }
    if ((w[1] != "down" && w[1] != "up") || w.size() != 3)
        return usage;
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(w[2].c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        return "unknown gamepad button '" + w[2] + "'";
    c.kind = w[1] == "down" ? Kind::PadDown : Kind::PadUp;
    c.code = button;
    return std::nullopt;
}

} // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text) {
    using Kind = ScriptCommand::Kind;
    struct Shape {
        Kind kind;
        size_t arguments;
    };
    // The count leaves out the command word itself. `key` and `pad` are absent because one fixed
    // count cannot describe them.
    static const std::map<std::string, Shape> shapes = {
        {"wait", {Kind::Wait, 1}},
        {"tap", {Kind::Tap, 2}},
        {"down", {Kind::Down, 2}},
        {"move", {Kind::Move, 2}},
        {"up", {Kind::Up, 2}},
        {"tilt", {Kind::Tilt, 3}},
        {"back", {Kind::Back, 0}},
        {"background", {Kind::Background, 0}},
        {"foreground", {Kind::Foreground, 0}},
        {"date", {Kind::SetDate, 1}},
        {"shot", {Kind::Shot, 1}},
        {"dump", {Kind::Dump, 1}},
        {"quit", {Kind::Quit, 0}},
    };
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so an error names the line as an
        // editor shows it.
        ++number;
        // The cut is made at the first '#' wherever it stands, even inside a word, so no argument
        // can contain one: "shot a#b" names the file "a".
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty())
            continue;
        auto fail = [&](const std::string& why) { return ScriptError{number, why}; };
        if (w[0] == "key" || w[0] == "pad") {
            ScriptCommand c;
            c.line = number;
            if (std::optional<std::string> error = parseKeyOrPad(w, line, c))
                return fail(*error);
            commands.push_back(std::move(c));
            continue;
        }
        auto shape = shapes.find(w[0]);
        if (shape == shapes.end())
            return fail("unknown command '" + w[0] + "'");
        // An exact match makes the w[1], w[2] and w[3] below valid indexes. It also means that a
        // file name with a space in it counts as two arguments and is refused.
        if (w.size() - 1 != shape->second.arguments)
            return fail("'" + w[0] + "' takes " + std::to_string(shape->second.arguments) + " argument(s)");
        ScriptCommand c;
        c.kind = shape->second.kind;
        c.line = number;
        switch (c.kind) {
        case Kind::Wait:
            if (!toCount(w[1], c.frames))
                return fail("'wait' needs a frame count");
            break;
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            double x = 0, y = 0;
            if (!toDouble(w[1], x) || !toDouble(w[2], y))
                return fail("'" + w[0] + "' needs two numbers");
            c.point = {static_cast<float>(x), static_cast<float>(y)};
            break;
        }
        case Kind::Tilt:
            for (int i = 0; i < 3; ++i)
                if (!toDouble(w[1 + i], c.tilt[i]))
                    return fail("'tilt' needs three numbers");
            break;
        case Kind::SetDate: {
            auto date = parseDate(w[1]);
            if (!date)
                return fail("'date' needs a date YYYY-MM-DD");
            c.date = *date;
            break;
        }
        case Kind::Shot:
        case Kind::Dump:
            c.file = w[1];
            break;
        // Reached by the commands without arguments, such as `back` and `quit`, whose kind says it
        // all.
        default:
            break;
        }
        commands.push_back(std::move(c));
    }
    // A script that is empty or holds only comments gives an empty list, not an error.
    return commands;
}

} // namespace eng
