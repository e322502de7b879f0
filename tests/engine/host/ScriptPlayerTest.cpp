/*
 * Plays short scripts through ScriptPlayer and compares what arrives, and in which frame, with a
 * list of expected lines. The text goes through parseScript first, then play steps the player
 * frame by frame without running the director's main loop. Touches, tilt and the back key reach
 * the recorder through the director's dispatchers, while background, shot, dump and quit reach it
 * through the ScriptHost passed to beforeFrame. Both routes append to one list, so the order
 * between them is checked too.
 */
#include "engine/host/ScriptPlayer.h"
#include "engine/base/Calendar.h"
#include "engine/core/Director.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Records every input the player delivers, tagged with the frame it came before.
class Recorder final : public TargetedTouchReceiver,
                       public AccelerometerReceiver,
                       public KeypadReceiver,
                       public ScriptHost {
public:
    bool touchBegan(Touch& t) override { return log("began", t); }
    void touchMoved(Touch& t) override { log("moved", t); }
    void touchEnded(Touch& t) override { log("ended", t); }
    // Only x is kept. std::to_string writes six decimals, so a tilt of 0.5 is recorded as "tilt
    // 0.500000".
    void didAccelerate(const Acceleration& a) override {
        events.push_back(at() + "tilt " + std::to_string(a.x));
    }
    void keyBackClicked() override { events.push_back(at() + "back"); }
    void enterBackground() override { events.push_back(at() + "background"); }
    void enterForeground() override { events.push_back(at() + "foreground"); }
    void writeShot(const std::string& f) override { events.push_back(at() + "shot " + f); }
    void writeDump(const std::string& f) override { events.push_back(at() + "dump " + f); }
    void quit() override { events.push_back(at() + "quit"); }

    int frame = 0;
    std::vector<std::string> events;

private:
    std::string at() const { return std::to_string(frame) + ": "; }
    // Coordinates are cut to whole numbers, so scripts played here use whole points. It returns
    // true so that touchBegan can pass that on as its answer to the dispatcher.
    bool log(const char* what, const Touch& t) {
        events.push_back(at() + what + " " + std::to_string(static_cast<int>(t.location.x)) + "," +
                         std::to_string(static_cast<int>(t.location.y)));
        return true;
    }
};

// The dispatchers are given plain pointers to the recorder, a member of the fixture. They are
// added after the reset that starts each test and taken out in TearDown, before the recorder is
// destroyed.
class ScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::instance();
        d.reset();
        d.touchDispatcher().addTargetedReceiver(&recorder, 0, true);
        d.accelerometerDispatcher().add(&recorder);
        d.keypadDispatcher().add(&recorder);
    }
    void TearDown() override {
        Director& d = Director::instance();
        d.touchDispatcher().removeReceiver(&recorder);
        d.accelerometerDispatcher().remove(&recorder);
        d.keypadDispatcher().remove(&recorder);
        d.reset();
    }
    // Runs the script the way the runner does, at most `limit` frames.
    void play(const std::string& text, int limit = 100) {
        auto parsed = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
        ScriptPlayer player(std::get<std::vector<ScriptCommand>>(parsed));
        // The recorder's own frame number is the loop counter, so whatever beforeFrame delivers is
        // tagged with the current frame. The finished check comes after beforeFrame, which lets
        // the last commands arrive before the loop ends. The limit stops a script that would never
        // finish.
        for (recorder.frame = 0; recorder.frame < limit; ++recorder.frame) {
            player.beforeFrame(recorder);
            if (player.finished())
                break;
            player.afterFrame();
        }
    }
    Recorder recorder;
};

TEST_F(ScriptPlayerTest, TapIsADownAndAnUpOneFrameApart) {
    // The tap takes frames 0 and 1, so the wait of 2 covers frames 2 and 3 and the next touch
    // begins in frame 4. The move has no wait before it and falls in the same frame; the wait of 1
    // then puts the up in frame 5.
    play("tap 10 20\nwait 2\ndown 1 2\nmove 3 4\nwait 1\nup 5 6\n");
    const std::vector<std::string> expected = {"0: began 10,20", "1: ended 10,20", "4: began 1,2",
                                               "4: moved 3,4", "5: ended 5,6"};
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(ScriptPlayerTest, DeliversTiltBackHostCommandsAndDate) {
    play("tilt 0.5 0 -1\nback\nbackground\nwait 3\nforeground\nshot a.png\ndump b.json\ndate 2030-05-06\n");
    const std::vector<std::string> expected = {"0: tilt 0.500000", "0: back",       "0: background",
                                               "3: foreground",    "3: shot a.png", "3: dump b.json"};
    EXPECT_EQ(recorder.events, expected);
    // The date command sends the recorder nothing; its effect shows only in the calendar.
    const Date today = Calendar::instance().today();
    EXPECT_EQ(today.year, 2030);
    EXPECT_EQ(today.month, 5);
    EXPECT_EQ(today.day, 6);
}

TEST_F(ScriptPlayerTest, QuitStopsEverythingAfterIt) {
    // Without the quit, back would be delivered in the same frame 1, so its absence shows that the
    // rest of that frame is dropped as well.
    play("wait 1\nquit\nback\nwait 5\n");
    const std::vector<std::string> expected = {"1: quit"};
    EXPECT_EQ(recorder.events, expected);
}

} // namespace
} // namespace eng
