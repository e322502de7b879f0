// The desktop's keys on a mission: each presses its on-screen control as a finger would, so
// they act only where that control can be touched.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/host/InputBindings.h"

#include <SDL.h>

namespace {

// Drives a running mission through the desktop key bindings and reads the outcome from the
// mission, the saved progress, the HUD and the scope. A press sends key-down and key-up to the
// bindings with a frame stepped after each, so the game sees the touch begin before it ends. The
// bindings belong to the fixture, so a key held by one call stays held until a later call lets it
// go.
class DesktopKeysTest : public BattleFixture {
protected:
    void press(SDL_Keycode key) {
        keys.key(key, true);
        step();
        keys.key(key, false);
        step();
    }
    static bool directorPaused() { return eng::Director::instance().isPaused(); }

    eng::InputBindings keys;
};

TEST_F(DesktopKeysTest, QShieldsEMedKitPPausesAndResumes) {
    startMission(1);
    press(SDLK_q);
    EXPECT_EQ(mission().shield, 1);
    press(SDLK_q);
    EXPECT_EQ(mission().shield, 0);

    savedProgress().medkits = 1;
    mission().health = 0.5f;
    press(SDLK_e);
    EXPECT_FLOAT_EQ(mission().health, 1.0f);
    EXPECT_EQ(savedProgress().medkits, 0);

    // The second press arrives while the director is paused, so pausing must not cut the keys off
    // from the control that resumes.
    press(SDLK_p);
    EXPECT_TRUE(directorPaused());
    EXPECT_TRUE(hud()->pausePanel->isVisible());
    press(SDLK_p);
    EXPECT_FALSE(directorPaused());
    EXPECT_FALSE(hud()->pausePanel->isVisible());
}

TEST_F(DesktopKeysTest, UnderTheReviveOfferNoKeyReachesTheHud) {
    startMission(1);
    savedProgress().medkits = 1;
    mission().health = 0.5f;
    hud()->offerRevive();
    step();
    // Half health, one medkit and a lowered shield mean that Q or E getting through would change a
    // value checked below.
    for (SDL_Keycode key : {SDLK_q, SDLK_e, SDLK_p, SDLK_SPACE, SDLK_LSHIFT})
        press(key);
    EXPECT_EQ(mission().shield, 0);
    EXPECT_EQ(savedProgress().medkits, 1);
    EXPECT_FALSE(hud()->pausePanel->isVisible());
}

TEST_F(DesktopKeysTest, ShiftHoldsBreathOnlyInTiltAimingAndSpaceFiresThroughTheScope) {
    struct Case {
        int aimingMode;
        bool breath;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        startMission(1, 1, c.aimingMode);
        keys.key(SDLK_SPACE, true); // the scope is closed: no fire button
        keys.key(SDLK_SPACE, false);
        EXPECT_EQ(savedProgress().shotsFired, 0);
        field()->raiseScope({400, 240});
        step(13);
        // Shift stays down through the shot, so firing is tested while breath may be held.
        keys.key(SDLK_LSHIFT, true);
        step();
        EXPECT_EQ(scope()->breathHeld, c.breath) << c.aimingMode;
        keys.key(SDLK_SPACE, true);
        step();
        keys.key(SDLK_SPACE, false);
        EXPECT_EQ(savedProgress().shotsFired, 1) << c.aimingMode;
        EXPECT_TRUE(scope()->isVisible()) << "the keys' fingers never reach the battlefield";
        keys.key(SDLK_LSHIFT, false);
        step();
        EXPECT_FALSE(scope()->breathHeld);
        // The next case expects zero shots before its scope is raised.
        savedProgress().shotsFired = 0;
    }
}

} // namespace
