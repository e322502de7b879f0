// The mission's course: the clock and its countdown, the revive offer and giving up, the
// endless run's end, pausing, leaving for the hub, and the first mission's help sequence.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/scene/Menu.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/FailureScreen.h"
#include "game/battle/SuccessScreen.h"
#include "game/frontend/HelpPages.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Points on the screen where the tests tap. They have to follow the layout of the panels, because
// a tap beside a button raises no error itself and shows up only in a later check.
constexpr eng::Vec2 kPauseButton{37, 443};
constexpr eng::Vec2 kResumeButton{400, 340};
constexpr eng::Vec2 kModeButton{400, 272};
constexpr eng::Vec2 kHelpButton{400, 208};
constexpr eng::Vec2 kHubButton{400, 140};
constexpr eng::Vec2 kReviveButton{500, 100};
constexpr eng::Vec2 kGiveUpButton{300, 100};
constexpr eng::Vec2 kBuyGunButton{486, 238};
constexpr eng::Vec2 kCloseGunOffer{611, 430};

class HudFlowTest : public BattleFixture {
protected:
    // There are two ways to stop the game. A revive offer pauses the HUD and the field as single
    // nodes while the director runs on, whereas the pause panel stops the director as a whole.
    static bool paused(eng::Node* n) { return eng::Director::instance().scheduler().isTargetPaused(n); }
    static bool directorPaused() { return eng::Director::instance().isPaused(); }
    // Runs the clock out on a campaign level.
    void runOutOfTime() {
        // The limit is 400 seconds of 60 frames, far more than the 55 seconds of the level used
        // here. A failed assertion leaves this helper but not the calling test, which would carry
        // on without the panel.
        ASSERT_TRUE(stepUntil([] { return hud()->revivePanel->isVisible(); }, 60 * 400));
    }
};

TEST_F(HudFlowTest, TheCountdownVoiceSpeaksTheLastTenSecondsThenTheReviveIsOffered) {
    startMission(1, 0); // 6 x 5 + 25 = 55 s
    std::map<int, int> voiceAtSecond;
    for (int second = 1; second <= 55; ++second) {
        step(60);
        // Taking the log once a second ties a voice to the second in which it was played. The
        // prefix is 12 characters long, so substr(12) starts at the number, and stoi stops at the
        // first character that is not a digit.
        for (const std::string& s : audio().takeEffectLog())
            if (s.starts_with("Ghost_Count_"))
                voiceAtSecond[second] = std::stoi(s.substr(12));
        EXPECT_EQ(mission().clock, 55 - second);
        EXPECT_EQ(hud()->revivePanel->isVisible(), false) << second;
    }
    std::map<int, int> expected;
    // Eleven voices are expected: "10" at second 45, when the clock shows 10, down to "0" at
    // second 55.
    for (int second = 45; second <= 55; ++second)
        expected[second] = 55 - second;
    EXPECT_EQ(voiceAtSecond, expected);
    // At second 55 the clock already stands at 0 without a panel. The offer comes one frame later.
    step();
    EXPECT_TRUE(hud()->revivePanel->isVisible());
    EXPECT_TRUE(paused(hud()));
    EXPECT_TRUE(paused(field()));
}

TEST_F(HudFlowTest, RevivingBuysThirtySecondsAndFullHealthForFiveThousand) {
    startMission(1, 0);
    runOutOfTime();
    setMoney(6000);
    // Lowered so that the refill to 1.0 can be told from health that was never touched.
    mission().health = 0.3f;
    tap(kReviveButton);
    EXPECT_FALSE(hud()->revivePanel->isVisible());
    EXPECT_EQ(mission().clock, 30);
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    EXPECT_EQ(savedProgress().money, 1000);
    EXPECT_FALSE(paused(hud()));
    EXPECT_FALSE(paused(field()));
    // Another second is played to prove that the clock really counts again, beyond the pause flags
    // being cleared.
    step(60);
    EXPECT_EQ(mission().clock, 29);
}

TEST_F(HudFlowTest, WithoutTheMoneyTheOfferStaysAndGivingUpShowsTheFailure) {
    startMission(1, 0);
    runOutOfTime();
    // One short of the price of 5000, so this checks the exact limit: nothing is taken and the
    // offer stays open for a second choice.
    setMoney(4999);
    tap(kReviveButton);
    EXPECT_TRUE(hud()->revivePanel->isVisible());
    EXPECT_EQ(runSettings().noMoneyShowing, 1);
    EXPECT_EQ(savedProgress().money, 4999);
    tap(kGiveUpButton);
    FailureScreen* result = findOne<FailureScreen>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->parent(), host());
    // The notice from the refused revive is still popping; the failure screen is above it.
    const auto notices = find<EffectSprite>();
    // Asserted because the next lines index the first notice. Both it and the failure screen hang
    // on the host, so their z orders can be compared directly.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->parent(), host());
    EXPECT_GT(result->zOrder(), notices[0]->zOrder());
    EXPECT_EQ(hud(), nullptr); // the HUD removed itself
    EXPECT_EQ(findOne<SuccessScreen>(), nullptr);
}

TEST_F(HudFlowTest, TheEndlessClockCountsUpAndRunningOutOfHealthEndsTheRun) {
    startMission(kEndlessLevel, 0);
    step(60 * 10);
    // The endless clock starts at 1 and counts up, so ten seconds later it shows 11.
    EXPECT_EQ(mission().clock, 11);
    runSettings().endlessKills = 4;
    // There is no giving up here: in the endless mode empty health leads to the success screen on
    // the next frame, with the field left paused under it.
    mission().health = 0;
    step();
    SuccessScreen* result = findOne<SuccessScreen>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->zOrder(), 20);
    EXPECT_EQ(hud(), nullptr);
    EXPECT_TRUE(paused(field()));
}

TEST_F(HudFlowTest, GivingUpTheEndlessRunIsASuccess) {
    startMission(kEndlessLevel, 0);
    hud()->offerRevive();
    // Giving up removes the HUD from the scene. This reference keeps it alive so that its menu can
    // still be read afterwards.
    eng::RefPtr<Hud> keep(hud());
    hud()->onGiveUp();
    EXPECT_NE(findOne<SuccessScreen>(), nullptr);
    EXPECT_EQ(findOne<FailureScreen>(), nullptr);
    EXPECT_FALSE(keep->hudMenu->isVisible());
}

TEST_F(HudFlowTest, TheWeaponNineOfferShowsOnlyToThoseWithoutIt) {
    startMission(4);
    EXPECT_TRUE(hud()->gunOffer->isVisible());
    // The offer's own flag is already set when the mission starts, but its buttons can be tapped
    // only once the revive panel is up.
    hud()->offerRevive();
    tap(kBuyGunButton);
    ASSERT_NE(findOne<Dialog>(), nullptr);
    EXPECT_EQ(runSettings().dialogId, 15);
    // The question is put together from message 26 and the price, so a change to either shows
    // here.
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[26]) + "320000");
    // The dialog has to go first, since while it is up it would take the tap meant for the close
    // button.
    findOne<Dialog>()->removeFromParent();
    tap(kCloseGunOffer);
    EXPECT_FALSE(hud()->gunOffer->isVisible());
    // Ownership is looked at when a mission starts, so the mission is started again after the
    // change.
    savedProgress().gunOwnership[9] = 1;
    startMission(4);
    EXPECT_FALSE(hud()->gunOffer->isVisible());
}

// The visible nodes of a tree in the order they are drawn: children with negative z before
// their parent, the rest after it.
void drawOrder(eng::Node* node, std::vector<eng::Node*>& out) {
    // A hidden node hides everything below it, so the whole branch is left out.
    if (!node->isVisible())
        return;
    const std::vector<eng::Node*> children = node->children();
    // Relies on the children being sorted by z order. With children at -1, 0 and 5 the result is
    // the -1 child, the node itself, then 0 and 5; a negative child after a positive one would be
    // placed wrongly.
    auto it = children.begin();
    for (; it != children.end() && (*it)->zOrder() < 0; ++it)
        drawOrder(*it, out);
    out.push_back(node);
    for (; it != children.end(); ++it)
        drawOrder(*it, out);
}

// A node counts as within itself, so the panel's own background is covered as well as what lies on
// it. The climb ends with false at the root.
bool isWithin(const eng::Node* node, const eng::Node* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

TEST_F(HudFlowTest, WantOfMoneyIsShownOverTheRevivePanelAndItsWeaponOffer) {
    for (const char* refused : {"revive", "weapon offer"}) {
        SCOPED_TRACE(refused);
        step(60 * 3); // the notice of the case before has gone
        // While a notice is showing, a second one is not opened. If the first case's notice were
        // still counted, the second case would wait for one that never comes.
        ASSERT_EQ(runSettings().noMoneyShowing, 0);
        startMission(4);
        setMoney(0);
        hud()->offerRevive();
        step();
        if (std::string(refused) == "revive") {
            tap(kReviveButton);
        } else {
            tap(kBuyGunButton);
            step(20); // the box pops in
            ASSERT_NE(findOne<Dialog>(), nullptr);
            const eng::Node* yes = findOne<Dialog>()->yesButton;
            // The button's middle in its own coordinates is half its size, and convertToWorldSpace
            // turns that into the screen point for the tap. This works wherever the dialog places
            // the button.
            tap(yes->convertToWorldSpace({yes->contentSize().width / 2, yes->contentSize().height / 2}));
        }
        step(10);
        EffectSprite* notice = nullptr;
        for (EffectSprite* e : find<EffectSprite>())
            if (e->effectId == SpriteEffectId::kNoMoney)
                notice = e;
        ASSERT_NE(notice, nullptr);
        // Needed for the loop below to mean anything: a hidden panel would be missing from the
        // draw order and the check would pass without testing it.
        ASSERT_TRUE(hud()->revivePanel->isVisible());
        std::vector<eng::Node*> order;
        drawOrder(runningScene(), order);
        const auto at = std::find(order.begin(), order.end(), notice);
        ASSERT_NE(at, order.end());
        // Everything from the notice onward is drawn at the same time or later and so lies over
        // it. Neither the panel nor anything on it may appear there.
        for (auto later = at; later != order.end(); ++later)
            EXPECT_FALSE(isWithin(*later, hud()->revivePanel)) << "the panel draws over the notice";
    }
}

TEST_F(HudFlowTest, ThePauseButtonClosesTheScopeAndPausesTheDirector) {
    startMission(4);
    aimAt({500, 300});
    tap(kPauseButton);
    EXPECT_TRUE(hud()->pausePanel->isVisible());
    EXPECT_TRUE(directorPaused());
    EXPECT_FALSE(scope()->isVisible());
    // With the director paused two seconds of frames must leave the clock where it is.
    const int clock = mission().clock;
    step(120);
    EXPECT_EQ(mission().clock, clock);
    // The panel takes every touch its buttons miss.
    tap({600, 400});
    EXPECT_FALSE(scope()->isVisible());
    tap(kResumeButton);
    EXPECT_FALSE(directorPaused());
    EXPECT_FALSE(hud()->pausePanel->isVisible());
}

TEST_F(HudFlowTest, TheBackKeyPausesWithoutClosingTheScope) {
    startMission(4);
    aimAt({500, 300});
    // Unlike the pause button, the back key leaves the scope as it was, so the player resumes with
    // the same aim.
    pressBack();
    EXPECT_TRUE(hud()->pausePanel->isVisible());
    EXPECT_TRUE(directorPaused());
    EXPECT_TRUE(scope()->isVisible());
    tap(kResumeButton);
    EXPECT_FALSE(directorPaused());
}

TEST_F(HudFlowTest, TheBackKeyIsIgnoredWhileTheMissionIsFrozen) {
    startMission(4);
    // The frozen mission has its own panel up. Pausing the director as well would put a second
    // panel over the revive offer.
    hud()->offerRevive();
    pressBack();
    EXPECT_FALSE(directorPaused());
    EXPECT_FALSE(hud()->pausePanel->isVisible());
}

TEST_F(HudFlowTest, FromThePausePanelTheChooserAndTheHelpPagesOpenOverTheMission) {
    startMission(4);
    tap(kPauseButton);
    tap(kModeButton);
    AimingModeChooser* chooser = findOne<AimingModeChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->zOrder(), 100);
    const int clock = mission().clock;
    // The right half of the chooser selects sliding. The choice is stored and the chooser closes
    // itself, but it must not resume the director, which was paused before it opened.
    tap({500, 240});
    EXPECT_EQ(savedProgress().aimMode, AimingModeChooser::kSlide);
    EXPECT_EQ(findOne<AimingModeChooser>(), nullptr);
    // Back on the paused panel: nothing runs under it until the player resumes.
    EXPECT_TRUE(directorPaused());
    EXPECT_TRUE(hud()->pausePanel->isVisible());
    step(120);
    EXPECT_EQ(mission().clock, clock);
    tap(kHelpButton);
    HelpPages* pages = findOne<HelpPages>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->parent(), host());
    EXPECT_EQ(pages->zOrder(), 16);
}

TEST_F(HudFlowTest, TheHubButtonLeavesForTheMissionHubWithNoResult) {
    startMission(4);
    const int stars = savedProgress().levelStars[4], money = savedProgress().money;
    tap(kPauseButton);
    tap(kHubButton);
    // The new scene is looked at one frame after the tap. The director has to be running again by
    // then, or the hub would appear frozen.
    step();
    EXPECT_FALSE(directorPaused());
    auto* front = dynamic_cast<FrontEndScene*>(runningScene());
    ASSERT_NE(front, nullptr);
    ASSERT_NE(findOne<MissionHub>(), nullptr);
    EXPECT_EQ(findOne<MissionHub>()->parent(), front);
    EXPECT_EQ(savedProgress().levelStars[4], stars);
    EXPECT_EQ(savedProgress().money, money);
    EXPECT_EQ(findOne<Hud>(), nullptr);
}

// The first play of the first mission: what happens at each second of the help sequence.
class HelpSequenceTest : public HudFlowTest {
protected:
    // What one second of the sequence looked like: whether the scope was open at its end, and the
    // text of a notice that came up during it.
    struct Second {
        bool scopeOpen;
        std::string toast; // the notice opened during this second, if any
    };
    // Plays `seconds` seconds after choosing `mode` in the chooser, recording each second.
    std::vector<Second> play(int mode, int seconds) {
        startMission(0, 0, 1);
        // Sixty frames make one step. The first 59 must show nothing, and the sixtieth sets step 0
        // and opens the chooser.
        step(59);
        EXPECT_EQ(findOne<AimingModeChooser>(), nullptr);
        step();
        EXPECT_EQ(hud()->helpStep, 0);
        EXPECT_NE(findOne<AimingModeChooser>(), nullptr);
        // The left choice is mode 0, tilting, and the right one is mode 1, sliding. Choosing must
        // not use up frames, since step s is expected exactly s * 60 frames from here.
        touchDown(mode == 0 ? eng::Vec2{300, 240} : eng::Vec2{500, 240});
        touchUp(mode == 0 ? eng::Vec2{300, 240} : eng::Vec2{500, 240});
        std::vector<Second> out;
        for (int s = 1; s <= seconds; ++s) {
            std::string opened;
            for (int f = 0; f < 60; ++f) {
                step();
                // A notice stays up for many frames and can reach into the next second. It is
                // recorded when first seen and then ignored until no dialog is left, so its text
                // lands in the second in which it opened.
                if (findOne<Dialog>() && runSettings().dialogId == 210 && opened.empty() && !toastSeen_) {
                    opened = runSettings().dialogText;
                    toastSeen_ = true;
                }
                if (!findOne<Dialog>())
                    toastSeen_ = false;
            }
            EXPECT_EQ(hud()->helpStep, s);
            out.push_back({scope()->isVisible(), opened});
        }
        return out;
    }
    // Kept across the seconds so that a notice still showing from the second before is not taken
    // for a new one.
    bool toastSeen_ = false;
};

TEST_F(HelpSequenceTest, SlideAimingDemonstratesAndHandsOverAtStep23) {
    // Read before the sequence starts, to compare with the count after the demonstration shot.
    const int bullets = savedProgress().bullets[0];
    const std::vector<Second> seconds = play(1, 23);
    std::map<int, std::string> toasts;
    for (size_t i = 0; i < seconds.size(); ++i)
        if (!seconds[i].toast.empty())
            toasts[static_cast<int>(i) + 1] = seconds[i].toast;
    EXPECT_EQ(toasts, (std::map<int, std::string>{{1, g_sMessage[34]},
                                                  {6, g_sMessage[46]},
                                                  {13, g_sMessage[37]},
                                                  {18, g_sMessage[38]},
                                                  {22, g_sMessage[39]}}));
    // The scope is open from step 4 to step 20 and closed from 21 on. Entry s - 1 holds second s
    // because the list starts at 0.
    for (int s = 1; s <= 23; ++s)
        EXPECT_EQ(seconds[static_cast<size_t>(s) - 1].scopeOpen, s >= 4 && s < 21) << s;
    // The demonstration shot at step 16 counts like a real one.
    EXPECT_EQ(savedProgress().bullets[0], bullets - 1);
    EXPECT_TRUE(mission().alerted);
    // The arrow is gone; from step 23 the player's touches act (once the last notice, which
    // takes touches while it shows, has gone).
    EXPECT_EQ(hud()->helpArrow, nullptr);
    ASSERT_TRUE(stepUntil([this] { return findOne<Dialog>() == nullptr; }, 200));
    tap({400, 300});
    EXPECT_TRUE(scope()->isVisible());
}

TEST_F(HelpSequenceTest, TheArrowPointsAtTheTouchedSoldierTheDragAreaAndTheFireButton) {
    startMission(0, 0, 1);
    // Step n begins at frame 60 * (n + 1), because step 0 itself comes after a full second. These
    // 120 frames therefore lead to step 1, and the waits below add up in the same way: 300 frames
    // for step 4, 420 for step 6.
    step(60 * 2);
    ASSERT_NE(hud()->helpArrow, nullptr);
    EXPECT_EQ(hud()->helpArrow->parent(), host());
    EXPECT_EQ(hud()->helpArrow->zOrder(), 1000);
    EXPECT_EQ(hud()->helpArrow->position(), eng::Vec2(220, 216));
    step(60 * 3); // step 4
    EXPECT_FALSE(hud()->helpArrow->isVisible());
    step(60 * 2); // step 6
    EXPECT_TRUE(hud()->helpArrow->isVisible());
    EXPECT_EQ(hud()->helpArrow->position(), eng::Vec2(250, 150));
    // Frame 702 in all: step 9 begins at 600 and 102 frames are 1.7 seconds. By then the arrow has
    // gone from x 250 to x 50, showing the drag.
    step(60 * 3 + 102); // step 9 plus 1.7 s
    EXPECT_EQ(hud()->helpArrow->position(), eng::Vec2(50, 150));
    // Takes off the 102 extra frames so that the count lands on step 13 exactly, at frame 840.
    step(60 * 4 - 102); // step 13
    EXPECT_EQ(hud()->helpArrow->position(), eng::Vec2(755, 45));
}

TEST_F(HelpSequenceTest, TiltAimingHoldsBreathShootsAtStep21AndClosesAtStep26) {
    const int bullets = savedProgress().bullets[0];
    // Tilting takes longer than sliding because of its breath step, so 27 seconds are needed to
    // reach the last notice.
    const std::vector<Second> seconds = play(0, 27);
    std::map<int, std::string> toasts;
    for (size_t i = 0; i < seconds.size(); ++i)
        if (!seconds[i].toast.empty())
            toasts[static_cast<int>(i) + 1] = seconds[i].toast;
    EXPECT_EQ(toasts, (std::map<int, std::string>{{1, g_sMessage[34]},
                                                  {6, g_sMessage[35]},
                                                  {11, g_sMessage[36]},
                                                  {18, g_sMessage[37]},
                                                  {23, g_sMessage[38]},
                                                  {27, g_sMessage[39]}}));
    for (int s = 1; s <= 27; ++s)
        EXPECT_EQ(seconds[static_cast<size_t>(s) - 1].scopeOpen, s >= 4 && s < 26) << s;
    EXPECT_EQ(savedProgress().bullets[0], bullets - 1);
}

TEST_F(HelpSequenceTest, InTiltAimingStep14HoldsTheBreath) {
    startMission(0, 0, 0);
    // Fifteen seconds end at step 14, as the first one is spent reaching step 0.
    step(60 * 15);
    EXPECT_EQ(hud()->helpStep, 14);
    EXPECT_TRUE(scope()->breathHeld);
}

TEST_F(HelpSequenceTest, OtherMissionsHaveNoHelp) {
    // The same level with one star already won. The step starts at 30, past the last step of
    // either sequence, so none of the help runs.
    startMission(0, 1, 1);
    EXPECT_EQ(hud()->helpStep, 30);
    step(60 * 5);
    EXPECT_EQ(findOne<AimingModeChooser>(), nullptr);
    EXPECT_EQ(findOne<Dialog>(), nullptr);
    EXPECT_FALSE(scope()->isVisible());
}

} // namespace
