/*
 * Checks how script text becomes a list of commands, or an error naming the line that stopped it.
 * The good scripts are compared command by command: first the kind, then the fields that kind
 * fills. Keys and gamepad parts are written by name and must come out as SDL codes. The bad
 * scripts are mostly a single line with one thing wrong, and the longer ones test how lines are
 * counted.
 */
#include "engine/host/Script.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommandAndSkipsComments) {
    auto parsed = parseScript("# a comment\n"
                              "wait 30\n"
                              "tap 400 240   # the middle\n"
                              "\n"
                              "down 1.5 2\nmove 3 4\nup 5 6\n"
                              "tilt 0.1 -0.2 -1\nback\nbackground\nforeground\n"
                              "date 2027-01-01\nshot out/a.png\ndump out/a.json\nquit\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const auto& c = std::get<std::vector<ScriptCommand>>(parsed);
    const Kind kinds[] = {Kind::Wait, Kind::Tap,  Kind::Down,       Kind::Move,       Kind::Up,
                          Kind::Tilt, Kind::Back, Kind::Background, Kind::Foreground, Kind::SetDate,
                          Kind::Shot, Kind::Dump, Kind::Quit};
    // Fatal on purpose: the loop below indexes both lists by the same i and would run past the
    // shorter one.
    ASSERT_EQ(c.size(), std::size(kinds));
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].kind, kinds[i]) << i;
    EXPECT_EQ(c[0].frames, 30u);
    EXPECT_EQ(c[1].line, 3);
    EXPECT_EQ(c[1].point, Vec2(400, 240));
    EXPECT_EQ(c[2].point, Vec2(1.5f, 2));
    EXPECT_DOUBLE_EQ(c[5].tilt[1], -0.2);
    EXPECT_EQ(c[9].date.year, 2027);
    EXPECT_EQ(c[10].file, "out/a.png");
}

TEST(Script, KeysAndGamepadsGoBySdlNames) {
    // A key name may contain a space, so it runs to the end of the line or to the comment, without
    // the blanks before the #. Case does not matter: "space" gives SDLK_SPACE, and "Q" gives
    // SDLK_q, the same key with no shift implied. The two axis values are the ends of SDL's signed
    // 16-bit range.
    auto parsed = parseScript("key down Left Shift   # breath\n"
                              "key up space\n"
                              "key down Q\n"
                              "pad down a\n"
                              "pad up leftshoulder\n"
                              "pad axis lefty -32768\n"
                              "pad axis righttrigger 32767\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const auto& c = std::get<std::vector<ScriptCommand>>(parsed);
    // Expected results in script order. Key and button commands leave value at 0; only an axis
    // command sets it.
    struct Expected {
        Kind kind;
        int32_t code;
        int value;
    } expected[] = {
        {Kind::KeyDown, SDLK_LSHIFT, 0},
        {Kind::KeyUp, SDLK_SPACE, 0},
        {Kind::KeyDown, SDLK_q, 0},
        {Kind::PadDown, SDL_CONTROLLER_BUTTON_A, 0},
        {Kind::PadUp, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
        {Kind::PadAxis, SDL_CONTROLLER_AXIS_LEFTY, -32768},
        {Kind::PadAxis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767},
    };
    ASSERT_EQ(c.size(), std::size(expected));
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].kind, expected[i].kind) << i;
        EXPECT_EQ(c[i].code, expected[i].code) << i;
        EXPECT_EQ(c[i].value, expected[i].value) << i;
    }
}

TEST(Script, ReportsTheFirstBadLine) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"jump 1 2\n", 1},
        {"wait\n", 1},
        {"wait 10\nwait -1\n", 2},
        {"wait 1.5\n", 1},
        {"tap 1\n", 1},
        {"tap 1 2 3\n", 1},
        {"tap x 2\n", 1},
        {"tap nan 2\n", 1},
        {"tilt 1 2\n", 1},
        {"\n\n# ok\nback now\n", 4},
        {"date 2026-13-01\n", 1},
        {"shot\n", 1},
        {"quit\nwait 1\nfoo\n", 3},
        {"key down\n", 1},
        {"key press Space\n", 1},
        {"key down Hyperdrive\n", 1},
        {"pad down\n", 1},
        {"pad down z\n", 1},
        {"pad down a b\n", 1},
        {"pad axis leftx\n", 1},
        {"pad axis sideways 10\n", 1},
        {"pad axis leftx 40000\n", 1},
        {"pad axis leftx 0.5\n", 1},
    };
    for (const Case& c : cases) {
        auto parsed = parseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
    }
}

} // namespace
} // namespace eng
