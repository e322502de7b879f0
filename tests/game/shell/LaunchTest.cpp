/*
 * Launches the game through the shared fixture and checks what a player meets first: the front-end
 * scene, its balance label, the menu track, and frames that stop in the background. Each test
 * calls launch() before it touches the scene or the music; where time matters, step() moves it.
 */
#include "GameFixture.h"

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/LabelAtlas.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

namespace {

class LaunchTest : public GameFixture {};

TEST_F(LaunchTest, AFirstLaunchOpensTheFrontEndHostWithTheMenuTrackAndAZeroBalance) {
    launch();
    auto* scene = dynamic_cast<FrontEndScene*>(runningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->moneyLabel, nullptr);
    EXPECT_EQ(scene->moneyLabel->string(), "0");
    EXPECT_EQ(eng::AudioEngine::instance().currentMusic(), "music_3.mp3");
}

TEST_F(LaunchTest, TheBalanceShowsWithinThreeTenthsOfASecond) {
    launch();
    auto* scene = dynamic_cast<FrontEndScene*>(runningScene());
    ASSERT_NE(scene, nullptr);
    addMoney(savedProgress(), 1234);
    step(18); // 0.3 s at 60 frames a second
    EXPECT_EQ(scene->moneyLabel->string(), "1234");
}

TEST_F(LaunchTest, BackgroundStopsFramesAndPausesTheMusicUntilForeground) {
    launch();
    goToBackground();
    EXPECT_TRUE(eng::AudioEngine::instance().isMusicPaused());
    // Counted after the switch, so the ten steps in the background must add nothing and the ten
    // after it exactly ten, with no catching up.
    const uint64_t frame = eng::Director::instance().frameCount();
    step(10);
    EXPECT_EQ(eng::Director::instance().frameCount(), frame);
    comeToForeground();
    EXPECT_FALSE(eng::AudioEngine::instance().isMusicPaused());
    step(10);
    EXPECT_EQ(eng::Director::instance().frameCount(), frame + 10);
}

TEST_F(LaunchTest, WithMusicMutedAFrontEndHostStartsNoTrack) {
    launch();
    // launch() has started the menu track, which would still be reported as current if it were not
    // stopped here.
    eng::AudioEngine::instance().stopBackgroundMusic();
    savedProgress().musicMuted = 1;
    FrontEndScene::create(savedProgress(), runSettings());
    EXPECT_FALSE(eng::AudioEngine::instance().currentMusic().has_value());
    savedProgress().musicMuted = 0;
}

} // namespace
