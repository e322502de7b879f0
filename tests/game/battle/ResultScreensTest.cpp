// The result screens: the success screen's payout and its order, the failure screen changing
// nothing, the shake, and where each button leads.
#include "BattleFixture.h"
#include "game/shell/Progress.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "game/battle/FailureScreen.h"
#include "game/battle/SuccessScreen.h"
#include "game/frontend/CampaignMap.h"
#include "game/frontend/MissionHub.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/ProgressDump.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Shows a result screen over a mission that is already running and reads it back through its child
// nodes. Labels and stars are found by position and picture, so moving something in the layout
// means changing the coordinates here as well.
class ResultScreensTest : public BattleFixture {
protected:
    // The payout is complete when this returns: the tests read the saved progress straight
    // afterwards, without stepping a frame. Only the success screen is given the mission clock,
    // hence the branch on the type.
    template <class T> T* showResult(int z) {
        T* result = nullptr;
        if constexpr (std::is_same_v<T, SuccessScreen>)
            result = T::create(mission().clock, savedProgress(), runSettings());
        else
            result = T::create(savedProgress(), runSettings());
        host()->addChild(result, z);
        return result;
    }
    // The number label whose top-left corner is at `at`.
    static std::string numberAt(eng::Node* screen, eng::Vec2 at) {
        // Positions are compared exactly and the first match wins. A label that has moved gives
        // "(none)", which fails the comparison with a readable value instead of a null pointer.
        for (eng::Node* child : screen->children())
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(child))
                if (label->position() == at)
                    return label->string();
        return "(none)";
    }
    // Gives the x positions of the gold stars whose height is exactly y, in child order. Only
    // direct children are looked at, so the stars on the emblem are not counted.
    static std::vector<float> starRows(eng::Node* screen, float y) {
        std::vector<float> xs;
        eng::SpriteFrame* star = eng::SpriteFrameCache::instance().spriteFrameByName("over_xing.png");
        for (eng::Node* child : screen->children())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child))
                if (sprite->isFrameDisplayed(star) && sprite->positionY() == y)
                    xs.push_back(sprite->positionX());
        return xs;
    }
    // The emblem's stars as the player sees them: 'g' gold, '-' grey, left to right.
    static std::string emblemStars(SuccessScreen* screen) {
        std::vector<std::pair<float, char>> stars;
        auto& frames = eng::SpriteFrameCache::instance();
        for (eng::Node* child : screen->titleSprite->children())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
                if (sprite->isFrameDisplayed(frames.spriteFrameByName("over_xing.png")))
                    stars.emplace_back(sprite->positionX(), 'g');
                else if (sprite->isFrameDisplayed(frames.spriteFrameByName("over_xing_0.png")))
                    stars.emplace_back(sprite->positionX(), '-');
            }
        // Pairs sort by x first, so the string reads left to right whatever order the stars were
        // added in.
        std::sort(stars.begin(), stars.end());
        std::string out;
        for (const auto& star : stars)
            out += star.second;
        return out;
    }
    // Every text on the screen and its emblem.
    static std::vector<std::string> words(SuccessScreen* screen) {
        // Looks at the direct children of the screen and of its emblem. The figures are bitmap
        // font labels and do not appear in this list.
        std::vector<std::string> out;
        for (eng::Node* parent :
             {static_cast<eng::Node*>(screen), static_cast<eng::Node*>(screen->titleSprite)})
            for (eng::Node* child : parent->children())
                if (auto* label = dynamic_cast<eng::LabelTTF*>(child))
                    out.push_back(label->string());
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static size_t buttons(SuccessScreen* screen) { return screen->buttonMenu->childCount(); }
    static bool captionIs(SuccessScreen* screen, const char* frame) {
        // The caption has to be the emblem's first child. Putting another node before it would
        // make this return false even with the right picture on screen.
        auto* caption = dynamic_cast<eng::Sprite*>(screen->titleSprite->children().front());
        return caption &&
               caption->isFrameDisplayed(eng::SpriteFrameCache::instance().spriteFrameByName(frame));
    }
    // A key that was never written reads as -99, so a saved 0, such as an unlocked level, is told
    // apart from nothing saved.
    static int saved(const std::string& key) { return eng::KeyValueStore::instance().getInt(key, -99); }
};

TEST_F(ResultScreensTest, TheFirstWinOfMissionZeroPaysUnlocksAndSaves) {
    startMission(0, 0);
    // 247 seconds are 4 whole minutes and 7 seconds, shown below as "4:07" with the seconds padded
    // to two digits.
    mission().clock = 247;
    auto* screen = showResult<SuccessScreen>(20);
    EXPECT_EQ(savedProgress().money, 300);
    // The ammunition figure on the screen is 2 and twice that is credited, so 24 means there were
    // 20 bullets before. The money is 150 times the same figure, which gives 300.
    EXPECT_EQ(savedProgress().bullets[0], 24);
    EXPECT_EQ(savedProgress().levelStars[0], 1);
    EXPECT_EQ(savedProgress().levelLocked[1], 0);
    EXPECT_EQ(savedProgress().dailyTasks[3][0], 1);
    EXPECT_EQ(starRows(screen, 255), (std::vector<float>{170}));
    EXPECT_TRUE(starRows(screen, 320).empty());
    EXPECT_EQ(numberAt(screen, {440, 360}), "2");
    EXPECT_EQ(numberAt(screen, {440, 295}), "300");
    EXPECT_EQ(numberAt(screen, {440, 238}), "4");
    EXPECT_EQ(numberAt(screen, {180, 240}), "4:07");
    EXPECT_EQ(buttons(screen), 2u);
    EXPECT_TRUE(captionIs(screen, "o_success.png"));
    EXPECT_EQ(emblemStars(screen), "g--") << "a one-star win lights one star";
    const auto texts = words(screen);
    for (const char* note : {"胜利", "剩余时间", "弹药", "钞票", "敌人"})
        EXPECT_TRUE(has(texts, note)) << note;
    // These values come from the store, not from memory, so they prove that the win was saved when
    // the screen opened and does not wait for a button.
    EXPECT_EQ(saved("GameMoney"), 300);
    EXPECT_EQ(saved("g_GameLevelStar0"), 1);
    EXPECT_EQ(saved("GameLevelSuf1"), 0);
    EXPECT_EQ(saved("gun_zd0"), 24);
    EXPECT_TRUE(missingAssets().empty()) << missingAssets().front();
}

TEST_F(ResultScreensTest, AWinAtThreeStarsPaysAmmunitionOnly) {
    startMission(15, 3);
    // A balance other than zero shows that the money is left alone, neither paid out nor reset.
    setMoney(1000);
    const int bullets = savedProgress().bullets[0];
    auto* screen = showResult<SuccessScreen>(20);
    EXPECT_EQ(savedProgress().money, 1000);
    EXPECT_EQ(numberAt(screen, {440, 295}), "0");
    // The screen shows 220 and the rifle receives 440: the credit is twice the figure displayed,
    // as for every other win checked here.
    EXPECT_EQ(savedProgress().bullets[0], bullets + 2 * 220);
    EXPECT_EQ(numberAt(screen, {440, 360}), "220");
    EXPECT_EQ(savedProgress().levelStars[15], 3);
    EXPECT_EQ(starRows(screen, 255).size(), 3u);
    EXPECT_EQ(starRows(screen, 320).size(), 2u);
    EXPECT_EQ(emblemStars(screen), "ggg");
    EXPECT_EQ(buttons(screen), 1u); // the last mission at full stars leads nowhere further
    EXPECT_EQ(savedProgress().levelLocked[16], 0);
}

TEST_F(ResultScreensTest, TheStarStepAndTheMoneyFollowTheStarRowPlayed) {
    struct Case {
        int level, stars, money, ammunition, starsAfter;
    };
    // Money is 150 and ammunition 2 for each point of the star row played. Mission 1 without stars
    // has 5 points, giving 750 and 10; with one star it has 10, giving 1500 and 20. Mission 15 at
    // two stars has 145 points, giving 21750 and 290.
    for (const Case& c : {Case{1, 0, 750, 10, 1}, Case{1, 1, 1500, 20, 2}, Case{7, 2, 45 * 150, 90, 3},
                          Case{15, 2, 145 * 150, 290, 3}}) {
        startMission(c.level, c.stars);
        setMoney(0);
        // The next level is locked again by hand, because the first case has already opened level
        // 2 and the second would pass without unlocking anything.
        savedProgress().levelLocked[c.level + 1] = 1;
        const int bullets = savedProgress().bullets[0];
        auto* screen = showResult<SuccessScreen>(20);
        EXPECT_EQ(savedProgress().money, c.money) << c.level;
        EXPECT_EQ(savedProgress().bullets[0], bullets + c.ammunition) << c.level;
        EXPECT_EQ(savedProgress().levelStars[c.level], c.starsAfter) << c.level;
        EXPECT_EQ(savedProgress().levelLocked[c.level + 1], 0) << c.level;
        EXPECT_EQ(buttons(screen), 2u) << c.level;
        // Two stars after the win give "gg-": the emblem shows the stars held now, not those held
        // when the mission began.
        EXPECT_EQ(emblemStars(screen), std::string(c.starsAfter, 'g') + std::string(3 - c.starsAfter, '-'));
    }
}

TEST_F(ResultScreensTest, TheEndlessRunPaysPerKillAndKeepsTheBestScore) {
    struct Case {
        int best, score;
        bool newBest;
    };
    // A new best has to be strictly higher, so equalling 400 with 400 counts as an ordinary end of
    // the run.
    for (const Case& c : {Case{300, 400, true}, Case{400, 400, false}, Case{500, 400, false}}) {
        startMission(kEndlessLevel, 0);
        setMoney(0);
        runSettings().endlessKills = 10;
        runSettings().endlessScore = c.score;
        savedProgress().endlessBestScore = c.best;
        const int bullets = savedProgress().bullets[0];
        auto* screen = showResult<SuccessScreen>(20);
        // Ten kills pay 75 each, and the line below expects two bullets for each kill. The score
        // has no part in the payout.
        EXPECT_EQ(savedProgress().money, 750);
        EXPECT_EQ(savedProgress().bullets[0], bullets + 20);
        EXPECT_EQ(savedProgress().endlessBestScore, c.newBest ? c.score : c.best);
        // The best is saved even when it was not beaten: in the last case 500 was only set in
        // memory, yet the store has to hold it afterwards.
        EXPECT_EQ(saved("Full_ScoreMax"), savedProgress().endlessBestScore);
        // The run is over, not won: a new best says so, any other end says the run ended.
        EXPECT_TRUE(captionIs(screen, c.newBest ? "o_success_1.png" : "o_run_over.png"));
        EXPECT_FALSE(captionIs(screen, "o_success.png"));
        const auto texts = words(screen);
        EXPECT_FALSE(has(texts, "胜利"));
        EXPECT_TRUE(has(texts, "得分 " + std::to_string(c.score)));
        for (const char* note : {"当前得分:", "历史最高:", "击毙", "用时", "弹药", "钞票"})
            EXPECT_TRUE(has(texts, note)) << note;
        EXPECT_EQ(emblemStars(screen), "") << "an endless run earns no stars";
        EXPECT_EQ(numberAt(screen, {180, 295}), std::to_string(c.score));
        // The screen has to take the old best before the new one replaces it. With a best of 300
        // and a score of 400 it shows 300, while the progress already holds 400.
        EXPECT_EQ(numberAt(screen, {180, 360}), std::to_string(c.best)); // the best before this run
        EXPECT_EQ(numberAt(screen, {440, 360}), "10");
        EXPECT_EQ(buttons(screen), 1u);
        EXPECT_EQ(savedProgress().levelStars[kEndlessLevel], 0);
    }
}

TEST_F(ResultScreensTest, NextOpensTheHubOfTheSameMissionUntilItsThirdStar) {
    // Missions won with no star or one star still have a harder row to play, so the hub stays on
    // mission 3. The win at two stars earns the third, and only then does the level move on to 4.
    for (auto [stars, nextLevel] : {std::pair{0, 3}, {1, 3}, {2, 4}}) {
        startMission(3, stars);
        auto* screen = showResult<SuccessScreen>(20);
        screen->onNext();
        // The new scene runs only after a step, so the running scene is looked up after it.
        step();
        EXPECT_EQ(runSettings().level, nextLevel) << stars;
        EXPECT_NE(dynamic_cast<FrontEndScene*>(runningScene()), nullptr);
        EXPECT_NE(findOne<MissionHub>(), nullptr);
    }
}

TEST_F(ResultScreensTest, BackLeadsToTheMapInANewFrontEndHost) {
    startMission(3, 1);
    showResult<SuccessScreen>(20)->onBack();
    step();
    auto* front = dynamic_cast<FrontEndScene*>(runningScene());
    ASSERT_NE(front, nullptr);
    ASSERT_NE(findOne<CampaignMap>(), nullptr);
    EXPECT_EQ(findOne<CampaignMap>()->parent(), front);
    // The mission host is gone once the front end runs. Pointers taken from the mission before
    // this step must not be used after it.
    EXPECT_EQ(host(), nullptr);
}

class ResultScreensDrawnTest : public ResultScreensTest {
protected:
    // Set in the constructor, which googletest runs before SetUp, so the flag is in place before
    // the fixture is set up.
    ResultScreensDrawnTest() { withGraphics = true; }
};

// What the map and the hub show comes in behind the result screen: going back to either waits
// for no picture, though the front end's atlases went when the mission began.
TEST_F(ResultScreensDrawnTest, TheWayBackToTheFrontEndWaitsForNoPicture) {
    for (bool toHub : {true, false}) {
        startMission(3, 1);
        // Confirms the starting point: with the atlas still loaded, the test could not show that
        // the result screen brings it back.
        EXPECT_FALSE(eng::SpriteFrameCache::instance().isLoaded("outFram.plist"));
        auto* screen = showResult<SuccessScreen>(20);
        // The pages and pictures the two screens show first (the money panel's among them).
        const auto allIn = [] {
            for (const char* picture :
                 {"outFram_hub.png", "outFram_menu.png", "map_bg.jpg", "select_bg.jpg", "fps_images.png"}) {
                // A texture may be in the cache before its picture is usable, so being found is
                // not enough; it also has to be ready.
                const eng::Texture2D* texture = eng::TextureCache::instance().textureForName(picture);
                if (!texture || !texture->isReady())
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(stepUntil(allIn, 3000)) << toHub;
        step(2);
        // The count is taken after the background loading has finished and before the button is
        // pressed. Any rise after that is a picture the way back had to wait for.
        const unsigned waits = eng::TextureLoader::instance().broughtInAtOnce();
        toHub ? screen->onNext() : screen->onBack();
        step(2);
        // The cast gives both branches a common type, since pointers to the two screens do not
        // convert to each other.
        ASSERT_NE(toHub ? static_cast<eng::Node*>(findOne<MissionHub>()) : findOne<CampaignMap>(), nullptr);
        EXPECT_EQ(eng::TextureLoader::instance().broughtInAtOnce(), waits) << (toHub ? "hub" : "map");
    }
}

TEST_F(ResultScreensTest, TheShakeStaysWithinSixPointsAndEndsAtTheOrigin) {
    startMission(4);
    auto* screen = showResult<SuccessScreen>(20);
    int shaken = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        EXPECT_LT(std::abs(screen->positionX()), 6);
        EXPECT_LT(std::abs(screen->positionY()), 6);
        // Only frames away from the origin are counted. A frame whose offset comes out as (0, 0)
        // is missed even while the shake runs, so the checks below allow a range of 11 to 19.
        if (screen->position() != eng::Vec2(0, 0))
            ++shaken;
    }
    EXPECT_GT(shaken, 10);
    EXPECT_LE(shaken, 19);
    EXPECT_EQ(screen->position(), eng::Vec2(0, 0));
    EXPECT_EQ(screen->shakeFrames, 0);
}

TEST_F(ResultScreensTest, ALostMissionChangesNothing) {
    startMission(4, 1);
    step(30);
    // The whole progress is compared as text, so a change to any entry in the dump is noticed
    // without naming it. It is taken after the mission has started, because entering a mission
    // already raises a counter.
    const std::string before = progressEntries(savedProgress()).dump();
    auto* screen = showResult<FailureScreen>(0);
    step(60);
    EXPECT_EQ(progressEntries(savedProgress()).dump(), before);
    screen->onRetry();
    step();
    EXPECT_EQ(runSettings().level, 4);
    EXPECT_NE(findOne<MissionHub>(), nullptr);
    // Compared once more after the retry, since going back to the hub must not cost or save
    // anything either.
    EXPECT_EQ(progressEntries(savedProgress()).dump(), before);
}

TEST_F(ResultScreensTest, TheFailureScreensButtonsLeadToTheMapOrTheHub) {
    startMission(4, 1);
    // Reading the log also empties it, so the next reading holds only the sounds made while the
    // failure screen was being shown.
    audio().takeEffectLog();
    auto* screen = showResult<FailureScreen>(0);
    // A loss has a sting of its own, never the winner's fanfare.
    const std::vector<std::string> sounds = audio().takeEffectLog();
    EXPECT_TRUE(played(sounds, "fail_0.mp3"));
    EXPECT_FALSE(played(sounds, "success_0.mp3"));
    EXPECT_TRUE(missingAssets().empty());
    step(10);
    // A touch at the button's place tests the layout and the menu as well as the handler. The
    // retry button's handler is called directly in the test above.
    tap({250, 140});
    step();
    EXPECT_NE(findOne<CampaignMap>(), nullptr);
    (void)screen;
}

} // namespace
