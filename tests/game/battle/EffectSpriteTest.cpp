/*
 * Pins down each effect sprite on its own: starting frame, lifetime, animation, sound, movement,
 * and what it may change outside itself. Sprites are made through the fixture's helper, which adds
 * them to the running scene, and time passes only through stepped frames at 60 a second. Many
 * effects remove themselves when they end, so a raw pointer is good only until that frame. Sounds
 * are read from a log that empties when taken, and the no-money notice is followed through a flag
 * in the run settings.
 */
#include "EffectFixture.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/MotionStreak.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameIds.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <climits>
#include <string>
#include <tuple>
#include <vector>

namespace {

class EffectSpriteTest : public EffectFixture {
protected:
    void SetUp() override { EffectFixture::SetUp(); }
    // Kill markers show the fixture's combo count, as the scope view's show the mission's.
    EffectSprite* make(int id, eng::Vec2 at = {300, 200}, float scale = 1, int amount = 0) {
        // Both kill markers need a combo count, so they take their own factory; the amount is
        // ignored for them.
        const bool marker = id == SpriteEffectId::kHeadShot || id == SpriteEffectId::kKill;
        EffectSprite* sprite =
            marker ? EffectSprite::createKillMarker(savedProgress(), cache(), id, at, scale, comboCount)
                   : EffectSprite::create(savedProgress(), cache(), id, at, scale, amount);
        // A factory may return null, which is passed back to the caller without touching the
        // scene.
        if (sprite)
            runningScene()->addChild(sprite, 5);
        return sprite;
    }
    // Read at the moment a marker is made, so a test sets it before calling the helper.
    int comboCount = 1;
};

// Ids 10 and 17 are left out because they have no frame. Some ids share a picture, such as 11 and
// 15, so the id is checked along with the frame.
TEST_F(EffectSpriteTest, EachIdStartsFromItsFrameAtThePoint) {
    const std::pair<int, const char*> cases[] = {
        {0, "tx_t_0.png"},     {1, "tx_xue_0_0.png"}, {2, "c_rola_0.png"}, {3, "zorv_logo_0.png"},
        {4, "tx_tu_0.png"},    {5, "nullimage.png"},  {6, "ball_0.png"},   {7, "no_money.png"},
        {8, "ball_1.png"},     {9, "u_addhp_0.png"},  {11, "ts_zd_0.png"}, {12, "ts_dun_0.png"},
        {13, "addhp_arm.png"}, {14, "nullimage.png"}, {15, "ts_zd_0.png"}, {16, "hua_ts_0.png"},
    };
    for (const auto& [id, name] : cases) {
        EffectSprite* sprite = make(id, {123, 45});
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_EQ(sprite->effectId, id);
        EXPECT_TRUE(shows(sprite, name)) << id;
        EXPECT_EQ(sprite->position(), (eng::Vec2{123, 45})) << id;
    }
}

TEST_F(EffectSpriteTest, IdsWithoutAFrameGiveNothing) {
    // 10 is a gap inside the range, 17 lies just past its end, and -1 and 100 are well outside.
    for (int id : {10, 17, -1, 100})
        EXPECT_EQ(EffectSprite::create(savedProgress(), cache(), id, {0, 0}, 1), nullptr) << id;
    // With the cache emptied even a known id has no picture, and must give null rather than a
    // sprite without a frame.
    cache()->removeSpriteFrames();
    EXPECT_EQ(make(SpriteEffectId::kHeadShot, {0, 0}), nullptr);
}

// For example, an effect ending at 1.27 s needs 76.2 frames, so it leaves on frame 77. These ids
// and the looping ones in the next test together cover the 16 ids that have a starting frame.
TEST_F(EffectSpriteTest, EffectsThatEndLeaveTheirParentOnTheirLastFrame) {
    // Frames at 60 a second: the end time in seconds x 60, rounded up.
    const std::pair<int, int> cases[] = {
        {0, 63}, {1, 21},   {4, 21},   {6, 77},  {7, 65},   {8, 77},
        {9, 54}, {11, 270}, {12, 270}, {14, 77}, {15, 270}, {16, 150},
    };
    for (const auto& [id, frames] : cases) {
        EffectSprite* sprite = make(id);
        ASSERT_NE(sprite, nullptr) << id;
        // The limit of 400 is above the longest life of 270, so an effect that never ends reports
        // 401 and fails.
        EXPECT_EQ(framesUntilGone(runningScene(), sprite, 400), frames) << id;
    }
}

TEST_F(EffectSpriteTest, LoopingEffectsStayUntilRemoved) {
    for (int id : {2, 3, 5, 13}) {
        EffectSprite* sprite = make(id);
        ASSERT_NE(sprite, nullptr) << id;
        // Ten seconds, more than twice the 4.5 s of the longest effect that ends by itself.
        step(600);
        EXPECT_TRUE(holds(runningScene(), sprite)) << id;
        sprite->removeFromParent();
    }
}

TEST_F(EffectSpriteTest, AnimationsPlayTheirFramesInTurn) {
    EffectSprite* shot = make(4);
    EffectSprite* roll = make(2);
    step(3); // 0.05 s: frame 1 of the shot; 0.04 s: frame 1 of the roll
    EXPECT_TRUE(shows(shot, "tx_tu_1.png"));
    EXPECT_TRUE(shows(roll, "c_rola_1.png"));
    // 0.33 s at 0.05 s a frame is 6.67, so the shot shows frame 6, its last. It leaves on the next
    // step, so it must be checked here and its pointer not used afterwards.
    step(17); // 20 frames: 0.33 s
    EXPECT_TRUE(shows(shot, "tx_tu_6.png"));
    step(28); // 48 frames = 0.8 s: the 20-frame loop of 0.8 s starts again
    EXPECT_TRUE(shows(roll, "c_rola_0.png"));
}

// The two mute flags are always opposite, so an effect that heeds the game's own progress instead
// of the one it is handed fails both cases.
TEST_F(EffectSpriteTest, SoundsFollowTheMuteOfTheProgressTheyAreHanded) {
    // handed muted, the game's progress muted, whether the blood's and the marker's sounds play.
    const std::tuple<int, int, bool> cases[] = {{0, 1, true}, {1, 0, false}};
    for (const auto& [handedMuted, gameMuted, plays] : cases) {
        const SavedProgress handed = handedProgress(handedMuted, gameMuted);
        ASSERT_NE(EffectSprite::create(handed, cache(), SpriteEffectId::kBlood, {300, 200}, 1), nullptr);
        ASSERT_NE(
            EffectSprite::createKillMarker(handed, cache(), SpriteEffectId::kHeadShot, {300, 200}, 1, 2),
            nullptr);
        // Both sounds are logged at creation, with no frame stepped and no parent given. A head
        // shot at combo count 2 plays the sound numbered one lower, combo_1.
        const std::vector<std::string> expected =
            plays ? std::vector<std::string>{"cg_dao_0.mp3", "combo_1.mp3"} : std::vector<std::string>{};
        EXPECT_EQ(audio().takeEffectLog(), expected) << handedMuted << gameMuted;
    }
}

TEST_F(EffectSpriteTest, SoundsAndPoseWhenMade) {
    EffectSprite* flash = make(0);
    EffectSprite* blood = make(1);
    make(3);
    const std::vector<std::string> log = audio().takeEffectLog();
    ASSERT_EQ(log.size(), 3u);
    // Enemy fire may play any one of three sounds, so each of them is accepted.
    EXPECT_TRUE(log[0] == "npcfire0.mp3" || log[0] == "npcfire1.mp3" || log[0] == "npcfire2.mp3") << log[0];
    EXPECT_EQ(log[1], "cg_dao_0.mp3");
    EXPECT_EQ(log[2], "success_0.mp3");
    EXPECT_EQ(flash->anchorPoint(), (eng::Vec2{0.5f, 0.15f}));
    EXPECT_EQ(blood->anchorPoint(), (eng::Vec2{0.5f, 0.15f}));
    EXPECT_FLOAT_EQ(blood->rotation(), -90);
    EXPECT_EQ(make(16)->anchorPoint(), (eng::Vec2{0, 0}));
}

TEST_F(EffectSpriteTest, EnemyFireSweepsLeftWhileItPlays) {
    EffectSprite* flash = make(0, {500, 200});
    step(60); // 1 s of the 2 s move
    // The move covers 1000 points to the left in 2 s, so halfway through a flash from x = 500 is
    // at 0. It lives 63 frames, which keeps the pointer good at frame 60.
    EXPECT_NEAR(flash->positionX(), 0, 0.5f);
    EXPECT_FLOAT_EQ(flash->positionY(), 200);
}

TEST_F(EffectSpriteTest, StreakRunsOffToTheLeftInOneSecond) {
    EffectSprite* streak = make(5);
    ASSERT_EQ(streak->childCount(), 1u);
    // The trail hangs two levels down, under a holder node, and it is the trail's own position
    // that moves while the sprite stays as the anchor.
    eng::Node* holder = streak->children().front();
    ASSERT_EQ(holder->childCount(), 1u);
    auto* trail = dynamic_cast<eng::MotionStreak*>(holder->children().front());
    ASSERT_NE(trail, nullptr);
    step(60);
    EXPECT_EQ(trail->position(), (eng::Vec2{-2000, 0}));
}

// Counts 1, 2 and 3 give silence, combo_1 and combo_2: a body kill plays the sound numbered one
// below its count, except that the first kill plays none.
TEST_F(EffectSpriteTest, BodyKillMarkersPlayTheComboFromItsSecondKill) {
    for (comboCount = 1; comboCount <= 3; ++comboCount)
        ASSERT_NE(make(SpriteEffectId::kKill), nullptr);
    EXPECT_EQ(audio().takeEffectLog(), (std::vector<std::string>{"combo_1.mp3", "combo_2.mp3"}));
    // A marker made as a plain effect plays as a combo's first kill.
    ASSERT_NE(EffectSprite::create(savedProgress(), cache(), SpriteEffectId::kKill, {300, 200}, 1), nullptr);
    EXPECT_TRUE(audio().takeEffectLog().empty());
}

TEST_F(EffectSpriteTest, HeadShotMarkersPlayTheComboFromItsFirstKillAndCountNothing) {
    // Taken before any marker is made, so that a marker adding to a tally would show as a
    // difference.
    const int heads = savedProgress().headShots, medalHeads = savedProgress().medalHeadShots,
              task = savedProgress().dailyTasks[4][0];
    // Steps from 1 straight to 8, the counts that play the first and last of the eight combo
    // sounds.
    for (comboCount = 1; comboCount <= 8; comboCount += 7)
        ASSERT_NE(make(SpriteEffectId::kHeadShot), nullptr);
    EXPECT_EQ(audio().takeEffectLog(), (std::vector<std::string>{"combo_0.mp3", "combo_7.mp3"}));
    // The shot's rule counted the head shot; its picture counts nothing again.
    EXPECT_EQ(savedProgress().headShots, heads);
    EXPECT_EQ(savedProgress().medalHeadShots, medalHeads);
    EXPECT_EQ(savedProgress().dailyTasks[4][0], task);
}

TEST_F(EffectSpriteTest, AMarkerMadeAtScaleOneStaysAtScaleOne) {
    EffectSprite* marker = make(SpriteEffectId::kHeadShot);
    for (int frame = 0; frame < 76; ++frame) {
        step();
        // Checked on every frame, since a brief swell or shrink would be missed by looking only at
        // the end.
        ASSERT_FLOAT_EQ(marker->scale(), 1) << frame;
    }
}

TEST_F(EffectSpriteTest, TheNoMoneyNoticeGrowsFromNothingAndHoldsTheFlagWhileItShows) {
    // The flag goes up and the scale is 0 as soon as the call returns, before any frame runs.
    EffectSprite* notice = showNoMoneyEffect(runningScene(), runSettings(), cache());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(runSettings().noMoneyShowing, 1);
    EXPECT_FLOAT_EQ(notice->scale(), 0);
    step(4); // 0.067 s
    EXPECT_GT(notice->scale(), 0);
    EXPECT_LT(notice->scale(), 1);
    step(1); // past 0.07 s
    EXPECT_FLOAT_EQ(notice->scale(), 1);
    step(59); // 1.067 s
    ASSERT_TRUE(holds(runningScene(), notice));
    EXPECT_EQ(runSettings().noMoneyShowing, 1);
    // This is frame 65 (4 + 1 + 59 + 1). The notice leaves and the flag drops in the same step, so
    // a new notice is possible at once.
    step(1);
    EXPECT_FALSE(holds(runningScene(), notice));
    EXPECT_EQ(runSettings().noMoneyShowing, 0);
}

TEST_F(EffectSpriteTest, TheNoMoneyReactionShowsOneNoticeAtATimeOnItsHost) {
    eng::Node* host = runningScene();
    // A null cache is accepted here and still gives a notice. The next call passes a real cache,
    // so its null result comes from the raised flag.
    EffectSprite* notice = showNoMoneyEffect(host, runSettings(), nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent(), host);
    EXPECT_EQ(notice->zOrder(), 10);
    EXPECT_EQ(notice->position(), (eng::Vec2{400, 180}));
    EXPECT_FLOAT_EQ(notice->scale(), 0);
    EXPECT_EQ(showNoMoneyEffect(host, runSettings(), cache()), nullptr);
    step(65);
    EXPECT_NE(showNoMoneyEffect(host, runSettings(), cache()), nullptr);
}

TEST_F(EffectSpriteTest, ANoticeTakenAwayEarlyNoLongerBlocksTheNext) {
    EffectSprite* notice = showNoMoneyEffect(runningScene(), runSettings(), cache());
    ASSERT_NE(notice, nullptr);
    // Ten frames is well short of the notice's 65, so the flag can only be cleared by the removal.
    step(10);
    notice->removeFromParent();
    step(1); // the removed notice is released with the frame's pool
    EXPECT_EQ(runSettings().noMoneyShowing, 0);
    EXPECT_NE(showNoMoneyEffect(runningScene(), runSettings(), cache()), nullptr);
}

TEST_F(EffectSpriteTest, ANoticeHoldsAndReleasesTheFlagOfTheSettingsItIsHanded) {
    // Ending and being taken away early both clear the flag of the handed settings only.
    for (const bool early : {false, true}) {
        // The notice writes to these settings when it goes, so it has to be gone before this local
        // ends with the pass.
        RunSettings handed;
        // The previous pass leaves the game's flag raised, which would spoil the check that a new
        // notice does not touch it.
        runSettings().noMoneyShowing = 0;
        EffectSprite* notice = showNoMoneyEffect(runningScene(), handed, cache());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(handed.noMoneyShowing, 1);
        EXPECT_EQ(runSettings().noMoneyShowing, 0);
        EXPECT_EQ(showNoMoneyEffect(runningScene(), handed, cache()), nullptr);
        runSettings().noMoneyShowing = 1; // the game's flag is not the notice's to clear
        if (early)
            notice->removeFromParent();
        // 66 is the notice's 65 frames and one more; after an early removal a single frame is
        // enough for the release.
        step(early ? 1 : 66); // gone and released with the frame's pool
        ASSERT_FALSE(holds(runningScene(), notice));
        EXPECT_EQ(handed.noMoneyShowing, 0) << early;
        EXPECT_EQ(runSettings().noMoneyShowing, 1) << early;
    }
}

TEST_F(EffectSpriteTest, ANoticeMadeAsAPlainEffectHoldsNoFlag) {
    EffectSprite* notice = make(SpriteEffectId::kNoMoney, {400, 180}, 0);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(runSettings().noMoneyShowing, 0);
    // Raised by hand so that a plain notice wrongly clearing the flag when it ends would be seen.
    runSettings().noMoneyShowing = 1;
    EXPECT_EQ(framesUntilGone(runningScene(), notice, 100), 65);
    EXPECT_EQ(runSettings().noMoneyShowing, 1);
}

TEST_F(EffectSpriteTest, MoneyTextShowsTheAmountAndPaysNothing) {
    // Only amounts above zero get a plus, so 0 reads "-0". The magnitude of INT_MIN does not fit
    // an int, so the text stops at 2147483647.
    const std::pair<int, const char*> cases[] = {
        {500, "+500"}, {-300, "-300"}, {0, "-0"}, {INT_MIN, "-2147483647"}};
    for (const auto& [amount, text] : cases) {
        const int before = savedProgress().money;
        // The stored balance is compared as well as the one in memory. The default of -1 makes
        // both reads agree even when nothing has been stored.
        const int saved = eng::KeyValueStore::instance().getInt("GameMoney", -1);
        EffectSprite* money = make(SpriteEffectId::kMoney, {200, 200}, 1, amount);
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->amount, amount);
        EXPECT_EQ(savedProgress().money, before) << amount;
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney", -1), saved);
        auto* label = dynamic_cast<eng::LabelBMFont*>(money->getChildByTag(10));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->string(), text);
        EXPECT_EQ(label->anchorPoint(), (eng::Vec2{0, 1}));
        EXPECT_FLOAT_EQ(label->scale(), 0.6f);
        EXPECT_EQ(label->zOrder(), 1);
    }
}

TEST_F(EffectSpriteTest, MoneyTextFadesWithItsSprite) {
    EffectSprite* money = make(SpriteEffectId::kMoney, {200, 200}, 1, 10);
    auto* label = money->getChildByTag(10);
    ASSERT_NE(label, nullptr);
    // 76 frames are 1.267 s of the 1.27 s total, so about 0.5 s of fading has passed and the
    // opacity is near 2 of 255. One more frame would remove the sprite and its label.
    step(76); // 0.07 + 0.7 + almost all of the 0.5 s fade
    EXPECT_LT(label->displayedOpacity(), 10);
}

} // namespace
