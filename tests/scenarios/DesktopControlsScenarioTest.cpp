// The desktop's second hand through the real executable: keys and gamepad buttons given by the
// script as a player presses them. The first mission is won with the keyboard and the mouse,
// breath held while firing, and again with a gamepad alone, from the first menu on. The runs
// are deterministic, so each step is chosen from a dump of the same script run up to there.
#include "SniperRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Into the first mission with the mouse, tilt aiming chosen, through the demonstration.
const std::string kIntoTiltAiming = kIntoTheFirstMission + R"(wait 72
tap 300 240
wait 1900
)";

double numberAt(const eng::Json& json, std::initializer_list<const char*> path) {
    const eng::Json* v = jsonAt(json, path);
    if (v && v->get_ptr<const double*>())
        return *v->get_ptr<const double*>();
    return v && v->is_number_integer() ? v->get<double>() : NAN;
}

bool flagAt(const eng::Json& json, std::initializer_list<const char*> path) {
    const eng::Json* v = jsonAt(json, path);
    return v && v->get_ptr<const bool*>() && *v->get_ptr<const bool*>();
}

// The first soldier still standing.
const eng::Json* standingSoldier(const eng::Json& dump) {
    const eng::Json* enemies = jsonAt(dump, {"state", "mission", "enemies"});
    if (!enemies || !enemies->get_ptr<const eng::Json::array_t*>())
        return nullptr;
    for (const eng::Json& e : *enemies->get_ptr<const eng::Json::array_t*>())
        if (numberAt(e, {"kind"}) != 4 && numberAt(e, {"hitPoints"}) > 0)
            return &e;
    return nullptr;
}

std::string number(double v) {
    return std::to_string(v);
}

class DesktopControls : public ::testing::Test {
protected:
    // Every run starts from a new game.
    std::optional<eng::Json> dumpAfter(const std::string& script) {
        return sniper.dumpAfterNewGame(kHeadlessArgs, script);
    }
    // The scope opened on the soldier's head, through the overview with the mouse.
    static std::string scopeOn(const eng::Json& soldier) {
        return "tap " + number(numberAt(soldier, {"headX"}) * 0.8) + " " +
               number(numberAt(soldier, {"headY"}) * 0.8) + "\nwait 13\n";
    }
    SniperRun sniper;
};

TEST_F(DesktopControls, BreathHeldWhileFiringHitsWhereTheUnsteadiedAimMissesAndWins) {
    auto start = dumpAfter(kIntoTiltAiming);
    ASSERT_TRUE(start);
    ASSERT_EQ(numberAt(*start, {"state", "g_OperMode"}), 0) << "tilt aiming";
    const eng::Json* soldier = standingSoldier(*start);
    ASSERT_TRUE(soldier);
    const std::string aimed = kIntoTiltAiming + scopeOn(*soldier);

    // The phone tipped left for six frames, and the shot: only the steadied aim is still on him.
    struct Case {
        const char* name;
        bool breath;
    } cases[] = {{"unsteadied", false}, {"breath held", true}};
    for (const Case& c : cases) {
        const std::string breathDown = c.breath ? "key down Left Shift\n" : "";
        const std::string breathUp = c.breath ? "key up Right Shift\nkey up Left Shift\n" : "";
        const std::string holding = aimed + breathDown + "key down Left\nwait 6\n";
        auto held = dumpAfter(holding);
        ASSERT_TRUE(held) << c.name;
        EXPECT_EQ(flagAt(*held, {"state", "mission", "breathHeld"}), c.breath) << c.name;
        auto shot = dumpAfter(holding + "key down Space\nwait 1\nkey up Space\nkey up Left\n" + breathUp +
                              "wait 3\n");
        ASSERT_TRUE(shot) << c.name;
        EXPECT_EQ(numberAt(*shot, {"progress", "hit_zd"}), numberAt(*held, {"progress", "hit_zd"}) + 1)
            << c.name;
        EXPECT_EQ(standingSoldier(*shot) == nullptr, c.breath) << c.name;
        EXPECT_FALSE(flagAt(*shot, {"state", "mission", "breathHeld"})) << c.name;
    }

    // That was the last soldier of the mission.
    auto won =
        dumpAfter(aimed + "key down Left Shift\nkey down Left\nwait 6\nkey down Space\nwait 1\nkey up Space\n"
                          "key up Left\nkey up Left Shift\nwait 150\n");
    ASSERT_TRUE(won);
    EXPECT_EQ(screenLayers(*won), "Battlefield Scope Hud SuccessScreen");
    EXPECT_EQ(numberAt(*won, {"progress", "g_GameLevelStar0"}), 1);
    EXPECT_EQ(numberAt(*won, {"progress", "head_npc"}), 1);
}

TEST_F(DesktopControls, AGamepadAloneGoesThroughTheMenusAndWinsTheFirstMission) {
    // Each screen on the way, the moves that bring the focus to its button, and the button.
    struct Step {
        const char* screens; // on show before the moves
        std::string moves;
        double x, y; // the focused button's centre
        int framesAfter;
    } road[] = {
        {"MainMenu LoginStreakPopup", pad({"dpdown"}), 400, 80, 130},                  // today's login reward
        {"MainMenu", pad({"dpdown"}), 562, 191, 2},                                    // start
        {"CampaignMap", pad({"dpdown", "dpup", "dpleft", "dpleft"}), 150, 290, 2},     // the first mission
        {"MissionHub", pad({"dpdown", "dpright", "dpright", "dpdown"}), 575, 20, 175}, // go
        {"GearCheck", pad({"dpdown"}), 400, 80, 2}, // no better gear, thanks
        {"HelpPages", pad({"dpdown"}), 750, 30, 0}, // the help pages
    };
    std::string script = "wait 730\n";
    for (const Step& s : road) {
        auto before = dumpAfter(script);
        ASSERT_TRUE(before);
        EXPECT_EQ(screenLayers(*before), s.screens);
        script += s.moves;
        auto focused = dumpAfter(script);
        ASSERT_TRUE(focused);
        ASSERT_FALSE(jsonAt(*focused, {"focus"})->is_null()) << s.screens;
        EXPECT_EQ(numberAt(*focused, {"focus", "x"}), s.x) << s.screens;
        EXPECT_EQ(numberAt(*focused, {"focus", "y"}), s.y) << s.screens;
        script += pad({"a"}) + "wait " + std::to_string(s.framesAfter) + "\n";
    }
    // The focus stays on the next page's button.
    script += pad({"a", "a", "a"}) + "wait 72\n";
    auto chooser = dumpAfter(script);
    ASSERT_TRUE(chooser);
    EXPECT_EQ(screenLayers(*chooser), "Battlefield Scope Hud AimingModeChooser");
    script += pad({"dpdown", "dpleft", "a"}) + "wait 1900\n"; // tilt aiming
    auto playing = dumpAfter(script);
    ASSERT_TRUE(playing);
    ASSERT_EQ(numberAt(*playing, {"state", "g_OperMode"}), 0);
    EXPECT_TRUE(jsonAt(*playing, {"focus"})->is_null());

    // A raises the scope on the middle of the battlefield; the stick then brings the cross-hair
    // onto the head, and with breath held (left trigger) the right trigger fires.
    script += pad({"a"}) + "wait 12\n";
    std::optional<eng::Json> state = dumpAfter(script);
    ASSERT_TRUE(state && flagAt(*state, {"state", "mission", "scopeOpen"}));
    int looks = 0;
    while (const eng::Json* soldier = standingSoldier(*state)) {
        ASSERT_LT(++looks, 40) << "the aim does not close in";
        const double dx = numberAt(*soldier, {"headX"}) - numberAt(*state, {"state", "mission", "aimX"});
        const double dy = numberAt(*soldier, {"headY"}) - numberAt(*state, {"state", "mission", "aimY"});
        if (std::hypot(dx, dy) < 1.5) {
            script += "pad axis lefttrigger 32767\nwait 1\npad axis righttrigger 32767\nwait 1\n"
                      "pad axis righttrigger 0\npad axis lefttrigger 0\nwait 2\n";
        } else {
            // A stick pushed all the way moves the aim about 5 battlefield points a frame.
            const bool across = std::fabs(dx) >= std::fabs(dy);
            const double d = across ? dx : -dy; // the stick's y grows downwards
            const int frames = std::max(1, static_cast<int>(std::fabs(d) / 5 * 0.8));
            const int push = static_cast<int>(std::clamp(d / 5 / frames, -1.0, 1.0) * 32767);
            const char* axis = across ? "leftx" : "lefty";
            script += std::string("pad axis ") + axis + " " + std::to_string(push) + "\nwait " +
                      std::to_string(frames) + "\npad axis " + axis + " 0\nwait 1\n";
        }
        state = dumpAfter(script);
        ASSERT_TRUE(state);
    }
    script += "wait 150\n";
    auto won = dumpAfter(script);
    ASSERT_TRUE(won);
    EXPECT_EQ(screenLayers(*won), "Battlefield Scope Hud SuccessScreen");
    EXPECT_EQ(numberAt(*won, {"progress", "g_GameLevelStar0"}), 1);

    // And on from the result with the gamepad too: back to the map.
    script += pad({"dpdown", "a"}) + "wait 5\n";
    auto after = dumpAfter(script);
    ASSERT_TRUE(after);
    EXPECT_EQ(*jsonAt(*after, {"scene", "type"})->get_ptr<const std::string*>(), "FrontEndScene");
    EXPECT_EQ(screenLayers(*after), "CampaignMap");
}

// The desktop window on a virtual display, played with real X key and button events: a small
// shell helper waits for the dump that says the game is ready for each step, then presses.
const char* const kWindowScript = R"(
wait 700
tap 562 191
wait 2
tap 400 290
wait 30
tap 400 240
wait 2
tap 570 30
wait 175
tap 400 80
wait 10
dump s1.json
wait 120
tap 400 272
wait 2
tap 300 240
wait 2
dump s2.json
wait 120
tap 400 240
wait 20
dump s3.json
wait 120
dump s4.json
wait 120
dump s5.json
quit
)";

// P pauses (the script then picks tilt aiming from the pause panel) and P resumes where the
// panel is still up; Shift is held while Space fires; Shift let go, the right button fires.
const char* const kRealKeys = R"(
# A command put in the background reads /dev/null unless told otherwise: the game reads the script.
exec 3<&0
LD_PRELOAD="$SNIPER_GAME_PRELOAD" "$@" <&3 3<&- & game=$!
after() { until [ -f "$1" ]; do kill -0 $game 2>/dev/null || exit 1; sleep 0.05; done; }
after s1.json
timeout 60 xdotool search --sync --class sniper windowfocus --sync
xdotool key p
after s2.json
grep -q '"pausePanel": true' s2.json && xdotool key p
after s3.json
xdotool keydown shift key space
after s4.json
xdotool keyup shift click 3
wait $game
)";

TEST_F(DesktopControls, RealKeysAndMouseButtonsPlayInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // A save past the first mission, so the window goes straight into the second one.
    auto start = dumpAfter(kIntoTiltAiming);
    ASSERT_TRUE(start);
    const eng::Json* soldier = standingSoldier(*start);
    ASSERT_TRUE(soldier);
    auto won = dumpAfter(kIntoTiltAiming + scopeOn(*soldier) +
                         "key down Left Shift\nkey down Left\nwait 6\nkey down Space\nwait 1\nkey up Space\n"
                         "key up Left\nkey up Left Shift\nwait 150\n");
    ASSERT_TRUE(won);
    ASSERT_EQ(numberAt(*won, {"progress", "g_GameLevelStar0"}), 1);

    // The display server and the helper run without the sanitizer preloads of the test.
    const char* preload = std::getenv("LD_PRELOAD");
    const RunResult r = sniper.runWrapped(
        {"env", "-u", "LD_PRELOAD", "xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "env",
         std::string("SNIPER_GAME_PRELOAD=") + (preload ? preload : ""), "SDL_VIDEODRIVER=x11",
         "SDL_AUDIODRIVER=dummy", "sh", "-c", kRealKeys, "real-keys"},
        {"--date", "2026-12-22", "--seed", "7", "--script", "-"}, kWindowScript);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::optional<eng::Json> s[6];
    for (int i = 1; i <= 5; ++i) {
        // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
        std::string name = "s";
        name += std::to_string(i);
        s[i] = sniper.dump(name + ".json");
        ASSERT_TRUE(s[i]) << i;
    }
    EXPECT_EQ(*jsonAt(*s[1], {"scene", "type"})->get_ptr<const std::string*>(), "MissionScene");
    EXPECT_EQ(numberAt(*s[1], {"state", "g_OperMode"}), 0) << "the tilt aiming chosen before is kept";
    EXPECT_TRUE(flagAt(*s[2], {"state", "mission", "pausePanel"})) << "P brought up the pause panel";
    EXPECT_EQ(numberAt(*s[2], {"state", "g_OperMode"}), 0);
    EXPECT_TRUE(flagAt(*s[3], {"state", "mission", "scopeOpen"}));
    EXPECT_FALSE(flagAt(*s[3], {"state", "mission", "pausePanel"}));
    EXPECT_TRUE(flagAt(*s[4], {"state", "mission", "breathHeld"}));
    EXPECT_EQ(numberAt(*s[4], {"progress", "hit_zd"}), numberAt(*s[3], {"progress", "hit_zd"}) + 1);
    EXPECT_FALSE(flagAt(*s[5], {"state", "mission", "breathHeld"}));
    EXPECT_EQ(numberAt(*s[5], {"progress", "hit_zd"}), numberAt(*s[4], {"progress", "hit_zd"}) + 1);
}

} // namespace
