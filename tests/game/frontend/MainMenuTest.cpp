/*
 * Tests the main menu: its opening run of bullet holes, the login popup that follows them, the
 * sound toggle, the back key and touches that miss the buttons. Some tests let the intro run out
 * to reach the menu, while others put it in the host directly. The menu reads the mute flags and
 * loginRewardTaken from saved progress, so a test that needs no popup sets loginRewardTaken
 * beforehand.
 */
#include "FrontEndFixture.h"
#include "game/shell/Progress.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/MenuItemToggle.h"
#include "game/frontend/MainMenu.h"
#include "game/shell/BattleEffects.h"

namespace {

class MainMenuTest : public FrontEndFixture {
protected:
    // Clears the mute flags in the shared progress even when an ASSERT has ended the test early.
    ~MainMenuTest() override {
        savedProgress().musicMuted = 0;
        savedProgress().soundMuted = 0;
    }
    std::vector<BattleEffects*> holes(MainMenu* menu) const {
        std::vector<BattleEffects*> out;
        for (eng::Node* child : menu->children())
            if (auto* tx = dynamic_cast<BattleEffects*>(child))
                out.push_back(tx);
        return out;
    }
};

TEST_F(MainMenuTest, FiveBulletHolesOpenTheMenuOneEveryTenthOfASecondAndNoPopupOnceCollected) {
    launch();
    // Without this the login popup would open at the fifth tick and add a second screen.
    savedProgress().loginRewardTaken = 1;
    step(kIntroFrames);
    auto* menu = findOne<MainMenu>();
    ASSERT_NE(menu, nullptr);
    for (int tick = 1; tick <= 5; ++tick) {
        // A tick is six frames, a tenth of a second. After five frames the count is still that of
        // the previous tick, and the sixth adds the new hole.
        step(5);
        EXPECT_EQ(holes(menu).size(), static_cast<size_t>(tick - 1));
        step();
        ASSERT_EQ(holes(menu).size(), static_cast<size_t>(tick));
        BattleEffects* hole = holes(menu).back();
        ASSERT_FALSE(hole->children().empty());
        EXPECT_TRUE(near(hole->children().front()->position(), MainMenu::kOpeningHoles[tick - 1])) << tick;
    }
    // Another second passes to show that the holes stop at five.
    step(60);
    EXPECT_EQ(holes(menu).size(), 5u);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(screenNamed("LoginStreakPopup"), nullptr);
}

TEST_F(MainMenuTest, TheLoginPopupOpensAtTheFifthTickWhileTodaysRewardIsUncollected) {
    launchToMenu();
    ASSERT_EQ(savedProgress().loginRewardTaken, 0);
    ASSERT_NE(findOne<MainMenu>(), nullptr);
    // Five ticks of six frames make 30, so the popup is absent after 29 and there one frame later.
    step(29);
    EXPECT_EQ(screenNamed("LoginStreakPopup"), nullptr);
    step();
    eng::Layer* popup = screenNamed("LoginStreakPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->zOrder(), 100);
    EXPECT_NE(findOne<MainMenu>(), nullptr);
}

TEST_F(MainMenuTest, TheSoundToggleFlipsBothMuteFlagsAndRestartsTheMenuTrack) {
    launch();
    savedProgress().loginRewardTaken = 1;
    auto* menu = replaceScreens<MainMenu>(1);
    ASSERT_EQ(eng::AudioEngine::instance().currentMusic(), "music_3.mp3");
    press(menu->soundToggle);
    EXPECT_EQ(savedProgress().musicMuted, 1);
    EXPECT_EQ(savedProgress().soundMuted, 1);
    EXPECT_EQ(menu->soundToggle->selectedIndex(), 1u);
    // Muting leaves no current track at all, so turning the sound on has to start the music again.
    EXPECT_FALSE(eng::AudioEngine::instance().currentMusic().has_value());
    eng::AudioEngine::instance().takeEffectLog();
    press(menu->soundToggle);
    EXPECT_EQ(savedProgress().musicMuted, 0);
    EXPECT_EQ(savedProgress().soundMuted, 0);
    EXPECT_EQ(menu->soundToggle->selectedIndex(), 0u);
    EXPECT_EQ(eng::AudioEngine::instance().currentMusic(), "music_3.mp3");
    // The press that turned the sound back on was made while it was off: silent.
    EXPECT_TRUE(eng::AudioEngine::instance().takeEffectLog().empty());
}

TEST_F(MainMenuTest, AMenuBuiltWhileMutedShowsTheMutedState) {
    launch();
    savedProgress().musicMuted = 1;
    savedProgress().soundMuted = 1;
    auto* menu = replaceScreens<MainMenu>(1);
    // Index 1 is the muted picture; the toggle takes it from the saved flags as the menu is built,
    // with no press needed.
    EXPECT_EQ(menu->soundToggle->selectedIndex(), 1u);
}

TEST_F(MainMenuTest, TheBackKeyAsksTheHostToQuit) {
    launch();
    replaceScreens<MainMenu>(1);
    eng::AudioEngine::instance().takeEffectLog();
    pressBack();
    // Exactly one call must reach the host, so a back key handled twice would fail here.
    ASSERT_EQ(eng::hostCallLog().size(), 1u);
    EXPECT_EQ(eng::hostCallLog().front(), "QuitGame(0)");
    EXPECT_EQ(eng::AudioEngine::instance().takeEffectLog(), std::vector<std::string>{"button_0.mp3"});
}

TEST_F(MainMenuTest, TouchesBesideTheButtonsReachNothingBelow) {
    launch();
    savedProgress().loginRewardTaken = 1;
    replaceScreens<MainMenu>(1);
    tap({300, 300});
    // Gives a screen or host call set off by the tap half a second to show up before the checks.
    step(30);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_NE(findOne<MainMenu>(), nullptr);
    EXPECT_TRUE(eng::hostCallLog().empty());
}

} // namespace
