// The scope's touch controls and the aiming-mode chooser: what each control claims, what it
// does, and that claimed touches never reach the battlefield.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/assets/SpriteFrameCache.h"
#include "game/battle/AimingModeChooser.h"
#include "game/battle/BreathButton.h"
#include "game/battle/FireButton.h"
#include "game/battle/SlideControl.h"

namespace {

// Screen points, valid while the scope is up. The lower left corner holds the breath button in
// mode 0 and the slide area in mode 1.
constexpr eng::Vec2 kOnFireButton{720, 60};
constexpr eng::Vec2 kOnBreathButton{50, 50};

class TouchControlsTest : public BattleFixture {
protected:
    // Starts a mission and waits 13 frames for the scope to reach its full scale of 3.4, so later
    // touches meet the controls in place. It returns void because ASSERT macros need that, and a
    // failed one leaves only this helper.
    void openScope(int level, int stars, int mode) {
        startMission(level, stars, mode);
        field()->raiseScope({400, 300});
        step(13);
        ASSERT_FLOAT_EQ(field()->scale(), 3.4f);
    }
};

TEST_F(TouchControlsTest, TheFireButtonFiresAndKeepsTheScopeOpen) {
    openScope(1, 1, 1);
    const int bullets = savedProgress().bullets[0];
    tap(kOnFireButton);
    EXPECT_EQ(savedProgress().bullets[0], bullets - 1);
    EXPECT_TRUE(scope()->isVisible());
}

TEST_F(TouchControlsTest, TheControlsAreRectanglesWithTheirEdgesInside) {
    openScope(1, 1, 1);
    FireButton* fire = field()->fireButton.get();
    EXPECT_EQ(fire->rect(), eng::Rect(0, 0, 150, 150));
    const int bullets = savedProgress().bullets[0];
    // Together with the miss at x 652 below, this pins the left edge to a single point: 653 fires,
    // 652 does not.
    tap({653, 145}); // the top-left corner of the button
    EXPECT_EQ(savedProgress().bullets[0], bullets - 1);
    EXPECT_TRUE(scope()->isVisible());
    // The frames let the shake die down; while the button is displaced, a tap one point beside it
    // would prove nothing.
    step(20);        // the recoil shakes the whole scope view, the button with it
    tap({652, 100}); // just beside it: the battlefield closes the scope
    EXPECT_FALSE(scope()->isVisible());
}

TEST_F(TouchControlsTest, TheBreathButtonHoldsBreathUntilTheFingerLifts) {
    // Mode 0 is needed here, as the breath button belongs to tilt aiming.
    openScope(1, 1, 0);
    touchDown(kOnBreathButton);
    step();
    EXPECT_TRUE(scope()->breathHeld);
    EXPECT_TRUE(field()->breathButton->isFrameDisplayed(
        eng::SpriteFrameCache::instance().spriteFrameByName("huxi_1.png")));
    touchUp(kOnBreathButton);
    // Releasing takes effect within the touch itself; unlike the press above, no frame is stepped
    // before the check.
    EXPECT_FALSE(scope()->breathHeld);
    EXPECT_TRUE(field()->breathButton->isFrameDisplayed(
        eng::SpriteFrameCache::instance().spriteFrameByName("huxi_0.png")));
    EXPECT_TRUE(scope()->isVisible());
}

TEST_F(TouchControlsTest, ADragInTheLowerLeftCornerMovesTheFieldTwiceTheFingerTheOtherWay) {
    openScope(1, 1, 1);
    const eng::Vec2 start = field()->position();
    touchDown({100, 100});
    step();
    EXPECT_TRUE(field()->slideControl->dragging);
    // The finger goes 30 right and 20 down, so the field must go 60 left and 40 up.
    touchMove({130, 80});
    // The expected value drops the fraction of the start position before adding the offset,
    // because the drag works from whole points.
    EXPECT_FLOAT_EQ(field()->positionX(), static_cast<float>(static_cast<int>(start.x)) - 60);
    EXPECT_FLOAT_EQ(field()->positionY(), static_cast<float>(static_cast<int>(start.y)) + 40);
    touchUp({130, 80});
    EXPECT_FALSE(field()->slideControl->dragging);
    EXPECT_TRUE(scope()->isVisible());
    // The battlefield's clamp still holds the view on the picture.
    touchDown({100, 100});
    // By the same rule, 199 right and 99 up ask for a move of -398 and -198 before the clamp.
    touchMove({299, 199}); // far left and up would leave the picture at the bottom
    step();
    EXPECT_GE(field()->positionX(), -2720);
    EXPECT_LE(field()->positionY(), 0);
    touchUp({299, 199});
}

TEST_F(TouchControlsTest, ASlideTouchOutsideTheCornerReachesTheFieldAndClosesTheScope) {
    openScope(1, 1, 1);
    // The corner does not reach x 300, so the slide control leaves this touch to the battlefield,
    // which closes the scope.
    tap({300, 100});
    EXPECT_FALSE(scope()->isVisible());
}

TEST_F(TouchControlsTest, DuringTheDemonstrationControlsSwallowTouchesAndDoNothing) {
    // Both modes run because the corner control differs between them; level 0 is the
    // demonstration.
    for (int mode : {0, 1}) {
        startMission(0, 0, mode);
        field()->raiseScope({400, 300});
        step(13);
        const int bullets = savedProgress().bullets[0];
        const eng::Vec2 at = field()->position();
        tap(kOnFireButton);
        EXPECT_EQ(savedProgress().bullets[0], bullets);
        tap(kOnBreathButton); // breath in tilt aiming, a drag in slide aiming
        touchDown({100, 100});
        touchMove({150, 150});
        touchUp({150, 150});
        EXPECT_FALSE(scope()->breathHeld);
        // In slide aiming, a working drag of 50 right and 50 up would have shifted the field by
        // -100 on both axes.
        EXPECT_EQ(field()->position(), at);
        tap({400, 300}); // the battlefield ignores touches too
        EXPECT_TRUE(scope()->isVisible()) << mode;
    }
}

class ModeChoiceTest : public BattleFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ModeChoiceTest, ChoosingSetsTheModeAndTheAccelerometerAndCloses) {
    const int mode = GetParam();
    // Starts in the opposite mode, so the checks pass only if the tap really changes it.
    startMission(1, 1, 1 - mode);
    host()->addChild(AimingModeChooser::create(field(), savedProgress()), 100);
    step();
    // Paused by hand, so that the check below shows the choice resuming the game.
    eng::Director::instance().pause();
    // Empties the log, so the button sound found later can only come from the tap.
    audio().takeEffectLog();
    tap(mode == 0 ? eng::Vec2{300, 240} : eng::Vec2{500, 240});
    EXPECT_EQ(savedProgress().aimMode, mode);
    // Tilt aiming, mode 0, needs the accelerometer; slide aiming must leave it off.
    EXPECT_EQ(field()->isAccelerometerEnabled(), mode == 0);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_EQ(findOne<AimingModeChooser>(), nullptr);
    EXPECT_TRUE(played(audio().takeEffectLog(), "button_0.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeChoiceTest, ::testing::Values(0, 1));

TEST_F(TouchControlsTest, TheChooserTakesEveryTouchItsButtonsMiss) {
    startMission(1, 1, 1);
    host()->addChild(AimingModeChooser::create(field(), savedProgress()), 100);
    step();
    // A point away from both buttons. The scope staying down shows that the battlefield did not
    // get the touch, and the chooser stays open until a mode is picked.
    tap({100, 400});
    EXPECT_FALSE(scope()->isVisible());
    EXPECT_NE(findOne<AimingModeChooser>(), nullptr);
}

} // namespace
