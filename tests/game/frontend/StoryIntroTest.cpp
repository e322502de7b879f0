/*
 * Follows the story intro from launch to the main menu, frame by frame. The intro runs on beats of
 * 30 frames, half a second at 60 frames a second, and the tests count steps against those beats,
 * with launch itself having run the first frame. One group of tests runs with graphics, to see
 * when pictures are decoded; the others look at sprites, sounds and screens without it. The last
 * test goes through several launches, because whether a touch may skip the intro depends on an
 * earlier one.
 */
#include "FrontEndFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/StoryIntro.h"
#include "game/shell/EffectSprite.h"

#include <map>

namespace {

class StoryIntroTest : public FrontEndFixture {};

class StoryIntroDrawnTest : public FrontEndFixture {
protected:
    // Set in the constructor, so the flag is in place before SetUp and launch run.
    StoryIntroDrawnTest() { withGraphics = true; }
};

TEST_F(StoryIntroDrawnTest, TheMenusPicturesAreDecodedLateInTheIntroAndTheIntrosGoWithIt) {
    launch();
    eng::TextureCache& textures = eng::TextureCache::instance();
    // What the menu shows as it opens, and the rest of the front end, which follows the menu.
    const char* menuPictures[] = {"outFram_menu.png", "outTwo_menu.png", "menu_bg.jpg"};
    const char* restOfTheFrontEnd[] = {"outFram.png", "outTwo.png"};
    // Also false for a picture the cache does not know, so a false answer means "in use" only
    // where the picture is known to be there.
    auto awaiting = [&](const char* picture) {
        const eng::Texture2D* texture = textures.textureForName(picture);
        return texture && texture->isAwaitingUse();
    };
    for (const char* picture : restOfTheFrontEnd)
        EXPECT_TRUE(awaiting(picture)) << picture;
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    // The number is the most frames to wait, so a script that stalls fails here instead of looping
    // on.
    ASSERT_TRUE(stepUntil([&] { return intro->scriptTick == 9; }, 600)); // 8.5 s in
    // The two atlases still wait at this tick. One tick later all three of the menu's pictures
    // must be in use, menu_bg.jpg among them, while the rest of the front end goes on waiting.
    for (const char* picture : {"outFram_menu.png", "outTwo_menu.png"})
        EXPECT_TRUE(awaiting(picture)) << picture;
    ASSERT_TRUE(stepUntil([&] { return intro->scriptTick == 10; }, 60));
    for (const char* picture : menuPictures) {
        ASSERT_NE(textures.textureForName(picture), nullptr) << picture;
        EXPECT_FALSE(awaiting(picture)) << picture;
    }
    for (const char* picture : restOfTheFrontEnd)
        EXPECT_TRUE(awaiting(picture)) << picture;
    // A whole intro's length from a point late in it, so the menu has certainly taken over.
    step(kIntroFrames);
    ASSERT_NE(findOne<MainMenu>(), nullptr);
    for (const char* picture : menuPictures)
        EXPECT_TRUE(textures.textureForName(picture)->isReady()) << picture;
    for (const char* picture : restOfTheFrontEnd)
        EXPECT_FALSE(awaiting(picture)) << picture;
    // Once the menu is up, the intro's atlases must be out of the frame cache and its texture out
    // of the texture cache.
    for (const char* introAtlas : {"cgLayer.plist", "cgRoleLayer.plist"})
        EXPECT_FALSE(eng::SpriteFrameCache::instance().isLoaded(introAtlas)) << introAtlas;
    EXPECT_EQ(textures.textureForName("cgLayer.png"), nullptr);
}

// The logo covers the stage for the intro's first seconds: the first frame decodes the logo and
// not the stage, which is there by the time the logo goes.
TEST_F(StoryIntroDrawnTest, TheFirstFrameDecodesTheLogoAndNotTheStageBeneathIt) {
    launch();
    eng::TextureCache& textures = eng::TextureCache::instance();
    const eng::Texture2D* logo = textures.textureForName("opallogo.jpg");
    const eng::Texture2D* stage = textures.textureForName("cg_bg.jpg");
    ASSERT_NE(logo, nullptr);
    // The stage has its texture object from the start although it is not decoded yet, so being in
    // the cache and being ready are two different things.
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(logo->isReady());
    EXPECT_FALSE(stage->isReady());
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    // The logo goes after 270 frames, so 300 leave one beat to spare.
    ASSERT_TRUE(stepUntil([&] { return !intro->logoSprite->isVisible(); }, 300));
    EXPECT_TRUE(stage->isReady());
}

TEST_F(StoryIntroTest, TheIntroCoversTheFrontEndHostAtLaunch) {
    launch();
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->parent(), host());
    EXPECT_EQ(intro->zOrder(), 1);
    EXPECT_TRUE(intro->logoSprite->isVisible());
    EXPECT_EQ(findOne<MainMenu>(), nullptr);
}

TEST_F(StoryIntroTest, TheMenuReplacesTheIntroElevenAndAHalfSecondsAfterItStarts) {
    launch();
    // Stopping one frame short and then running a single one pins the change to its exact frame,
    // with no frame that shows both screens or neither.
    step(kIntroFrames - 1);
    EXPECT_NE(findOne<StoryIntro>(), nullptr);
    EXPECT_EQ(findOne<MainMenu>(), nullptr);
    step();
    EXPECT_EQ(findOne<StoryIntro>(), nullptr);
    auto* menu = findOne<MainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parent(), host());
    EXPECT_EQ(menu->zOrder(), 1);
}

TEST_F(StoryIntroTest, TheLogoHidesAtTheFirstScriptStepAfterFourAndAHalfSeconds) {
    launch();
    // Nine beats are 270 frames, or 4.5 s. The logo must still be there after 269.
    step(9 * 30 - 1);
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->logoSprite->isVisible());
    step();
    EXPECT_FALSE(intro->logoSprite->isVisible());
}

// Each effect announces itself with its sound: shots with "npcfire", blood with "cg_dao_0".
TEST_F(StoryIntroTest, FiveShotsThenThreeBloodEffectsAtHalfSecondBeatsWithinTheirRanges) {
    launch();
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    // Drops what launch has already logged, so the sounds below belong to the frames they are
    // noted under.
    eng::AudioEngine::instance().takeEffectLog();
    std::map<int, std::string> soundAtFrame;
    int shots = 0, blood = 0;
    // Starts at 2 because launch has run frame 1. Beat n therefore falls on frame 1 + 30n.
    for (int frame = 2; frame < kIntroFrames; ++frame) {
        step();
        // Sounds of the same frame are joined into one string, so a second sound beside a blood
        // effect would fail the exact comparison below.
        for (const std::string& sound : eng::AudioEngine::instance().takeEffectLog())
            soundAtFrame[frame] += sound;
        const std::string& sound = soundAtFrame[frame];
        if (sound.empty())
            continue;
        // A new effect is added as the intro's last child, so on the frame of its sound it is
        // found at the back.
        auto* effect = dynamic_cast<EffectSprite*>(intro->children().back());
        if (sound.starts_with("npcfire")) {
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->effectId, 0);
            // The shots fall on beats 10 to 14, frames 301, 331 and so on up to 421.
            EXPECT_EQ(frame, 1 + 30 * (10 + shots)) << "shot " << shots;
            EXPECT_GE(effect->positionY(), 10);
            EXPECT_LT(effect->positionY(), 101);
            EXPECT_LT(effect->positionX(), 701);
            ++shots;
        } else if (sound == "cg_dao_0.mp3") {
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->effectId, 1);
            // The blood falls on beats 19 to 21, frames 571, 601 and 631.
            EXPECT_EQ(frame, 1 + 30 * (19 + blood)) << "blood " << blood;
            EXPECT_FLOAT_EQ(effect->positionX(), 800);
            EXPECT_GE(effect->positionY(), 100);
            EXPECT_LT(effect->positionY(), 201);
            ++blood;
        } else {
            // The one other sound allowed is this one, on beat 22, frame 661.
            EXPECT_EQ(sound, "cg_dao_1.mp3");
            EXPECT_EQ(frame, 1 + 30 * 22);
        }
    }
    // The loop judges only sounds that did come, so these totals are what catches a missing one.
    EXPECT_EQ(shots, 5);
    EXPECT_EQ(blood, 3);
}

TEST_F(StoryIntroTest, TheFigureRunsInThenOffTheScreen) {
    launch();
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->roleSprite, nullptr);
    EXPECT_FLOAT_EQ(intro->roleSprite->positionX(), -130);
    // In over 2 s from 4.5 s, out over 1.5 s from 7.5 s.
    step(9 * 30 + 125);
    // The run in starts after 270 frames and takes 120, which leaves five frames to spare.
    EXPECT_FLOAT_EQ(intro->roleSprite->positionX(), 400);
    // Brings the total to 545 frames. The run out starts at 450 and takes 90, so it has again been
    // over for five.
    step(6 * 30 + 95 - 125);
    EXPECT_FLOAT_EQ(intro->roleSprite->positionX(), 980);
    EXPECT_FLOAT_EQ(intro->roleSprite->positionY(), 150);
}

TEST_F(StoryIntroTest, TouchesDuringTheIntroChangeNothing) {
    launch();
    step(100);
    tap({562, 191}); // where the menu's play button will be
    tap({20, 20});
    // The 104 are the 100 frames above and four more for the two taps, which brings the menu up
    // just at the end.
    step(kIntroFrames - 104);
    EXPECT_NE(findOne<MainMenu>(), nullptr);
    // A tap kept until the menu came would have pressed play and led on to another screen.
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

// The intro is a scene, not a flat colour: its stage picture lies under the figure.
TEST_F(StoryIntroTest, TheIntroDrawsItsStage) {
    launch();
    auto* intro = findOne<StoryIntro>();
    ASSERT_NE(intro, nullptr);
    const eng::Texture2D* stage = eng::TextureCache::instance().textureForName("cg_bg.jpg");
    ASSERT_NE(stage, nullptr);
    bool shown = false;
    // Compares the texture itself and not a name, so a sprite that fell back on some other picture
    // does not count.
    for (eng::Node* child : intro->children())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
            shown = shown || sprite->texture() == stage;
    EXPECT_TRUE(shown);
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

// The first launch shows the whole intro whatever is touched; from the launch after it was
// seen, a touch goes straight to the menu. An intro left before its end was not seen.
TEST_F(StoryIntroTest, ATouchSkipsTheIntroFromTheSecondLaunchOn) {
    launch();
    step(100);
    relaunch(); // the first intro was left halfway
    step(100);
    tap({20, 20});
    step(2);
    EXPECT_EQ(findOne<MainMenu>(), nullptr) << "not seen to its end: not skipped";
    // Lets this second showing run to its end, which is what allows the next launch to be skipped.
    step(kIntroFrames);
    ASSERT_NE(findOne<MainMenu>(), nullptr);

    // That the intro was seen has to outlive the relaunch, so it cannot be kept only in the
    // running game.
    relaunch();
    ASSERT_NE(findOne<StoryIntro>(), nullptr);
    step(30); // the logo is still up
    tap({400, 240});
    // One step is enough: the touch brings the menu at once, without waiting for the next beat or
    // for the logo to go.
    step();
    EXPECT_EQ(findOne<StoryIntro>(), nullptr);
    EXPECT_NE(findOne<MainMenu>(), nullptr);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

} // namespace
