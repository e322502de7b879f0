/*
 * Checks what BattleEffects::create builds from an id, a point and a value: the picture shown, its
 * place and scale, its animation, its sounds and whether the node removes itself. A test adds the
 * effect to the running scene, since the stepped frames then drive its animation, and reads the
 * result from the node's children. Frame counts are exact: a state is often checked on the last
 * frame before a change and again one frame later. The audio log is emptied by being taken, so
 * what it returns covers only the time since the last take.
 */
#include "EffectFixture.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/shell/BattleEffects.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

class BattleEffectsTest : public EffectFixture {
protected:
    BattleEffects* make(int id, eng::Vec2 at = {300, 200}, float value = 1) {
        // The value means something different by id: a scale, a rating, a digit or a price. A null
        // result is passed back, so a test can assert on it.
        BattleEffects* tx = BattleEffects::create(savedProgress(), id, at, value);
        if (tx)
            runningScene()->addChild(tx, 5);
        return tx;
    }
    static eng::Sprite* picture(BattleEffects* tx, size_t index = 0) {
        // Gives null both for an index past the last child and for a child that is not a sprite.
        return index < tx->childCount() ? dynamic_cast<eng::Sprite*>(tx->children()[index]) : nullptr;
    }
};

TEST_F(BattleEffectsTest, PicturesByIdAtThePointInTheParentsSpace) {
    const std::pair<int, const char*> cases[] = {
        {0, "tx_xue_1_0.png"}, {1, "bullet.png"}, {2, "udk.png"},    {5, "ball_1.png"},
        {8, "kong.png"},       {10, "bao_0.png"}, {12, "no_zd.png"},
    };
    for (const auto& [id, name] : cases) {
        BattleEffects* tx = make(id, {150, 60});
        ASSERT_NE(tx, nullptr) << id;
        // The effect node itself stays at the origin and the picture inside it carries the point.
        // Moving both would count the offset twice.
        EXPECT_EQ(tx->position(), (eng::Vec2{0, 0})) << id;
        eng::Sprite* shown = picture(tx);
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_TRUE(shows(shown, name)) << id;
        EXPECT_EQ(shown->position(), (eng::Vec2{150, 60})) << id;
    }
}

TEST_F(BattleEffectsTest, TheBadgeShowsTheRatingItIsGiven) {
    for (int rating : {0, 3, 4}) {
        BattleEffects* badge = make(BattleEffectId::kBadge, {400, 330}, static_cast<float>(rating));
        EXPECT_TRUE(shows(picture(badge), "cj_" + std::to_string(rating) + ".png")) << rating;
    }
}

// The digit's cells in the strip are 61 wide and 72 high, so 7 starts at x = 7 * 61 = 427. The
// word sits 20 to the right of the given point, and the digit 40 to its left and 10 below.
TEST_F(BattleEffectsTest, TheComboCountCutsItsDigitFromTheStrip) {
    BattleEffects* count = make(BattleEffectId::kCombo, {600, 300}, 7);
    ASSERT_EQ(count->childCount(), 2u);
    eng::Sprite* word = picture(count, 0);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->anchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(word->position(), (eng::Vec2{620, 300}));
    auto* strip = dynamic_cast<eng::SpriteBatchNode*>(count->children()[1]);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->childCount(), 1u);
    auto* digit = dynamic_cast<eng::Sprite*>(strip->children().front());
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->textureRect(), (eng::Rect{427, 0, 61, 72}));
    EXPECT_EQ(digit->anchorPoint(), (eng::Vec2{0, 0}));
    EXPECT_EQ(digit->position(), (eng::Vec2{560, 290}));
}

TEST_F(BattleEffectsTest, ScaleComesFromTheValueForBloodIconsAndExplosions) {
    for (int id : {0, 2, 10})
        EXPECT_FLOAT_EQ(picture(make(id, {0, 0}, 0.5f))->scale(), 0.5f) << id;
    // The bullet icon hangs from its lower left corner, so its point is a corner and not the
    // centre.
    EXPECT_EQ(picture(make(BattleEffectId::kBulletIcon))->anchorPoint(), (eng::Vec2{0, 0}));
}

TEST_F(BattleEffectsTest, BloodAndExplosionsRemoveThemselvesAfterTheirAnimation) {
    // 7 frames of 0.07 s and of 0.04 s: 29.4 and 16.8 frames at 60 a second.
    const std::pair<int, int> cases[] = {{0, 30}, {10, 17}};
    for (const auto& [id, frames] : cases) {
        BattleEffects* tx = make(id, {100, 100}, 0.5f);
        eng::Sprite* shown = picture(tx);
        // One frame short of the end the last picture of the animation must be up and the effect
        // still in the scene, which pins the removal to the very next frame.
        step(frames - 1);
        EXPECT_TRUE(holds(runningScene(), tx)) << id;
        EXPECT_TRUE(shows(shown, id == 0 ? "tx_xue_1_7.png" : "bao_7.png")) << id;
        step(1);
        EXPECT_FALSE(holds(runningScene(), tx)) << id;
    }
}

TEST_F(BattleEffectsTest, PopsGrowInFadeAndStay) {
    // id: start scale, frames until fully faded out (pop + hold + fade, rounded up).
    struct Case {
        int id;
        float startScale;
        int fadedFrames;
    };
    const Case cases[] = {{5, 3, 77}, {7, 3, 167}, {8, 13, 306}};
    for (const Case& c : cases) {
        BattleEffects* tx = make(c.id);
        eng::Sprite* shown = picture(tx);
        EXPECT_FLOAT_EQ(shown->scale(), c.startScale) << c.id;
        EXPECT_EQ(shown->opacity(), 0) << c.id;
        // Seven frames are 0.117 s, just over the 0.1 s.
        step(7); // past the pop and the 0.1 s fade-in
        EXPECT_FLOAT_EQ(shown->scale(), 1) << c.id;
        EXPECT_EQ(shown->opacity(), 255) << c.id;
        // Together the steps add up to the count in the table: for id 5, 7 + 69 = 76 frames leave
        // some opacity and the 77th takes the last of it.
        step(c.fadedFrames - 8);
        EXPECT_GT(shown->opacity(), 0) << c.id;
        step(1);
        EXPECT_EQ(shown->opacity(), 0) << c.id;
        // Faded out is not removed: these effects stay in the scene, invisible, a second later.
        step(60);
        EXPECT_TRUE(holds(runningScene(), tx)) << c.id;
    }
}

TEST_F(BattleEffectsTest, TheBulletHolePlaysTheMenuShot) {
    make(BattleEffectId::kBulletHole);
    EXPECT_EQ(audio().takeEffectLog(), (std::vector<std::string>{"fire_1.mp3"}));
}

TEST_F(BattleEffectsTest, TheHoleAndTheLandingCaseFollowTheMuteOfTheProgressTheyAreHanded) {
    // handed muted, the game's progress muted, whether the hole's shot and the case's landing play.
    const std::tuple<int, int, bool> cases[] = {{0, 1, true}, {1, 0, false}};
    // The two mutes are opposite in both cases, so an effect that read the game's own progress
    // instead of the one handed to it would fail either way.
    for (const auto& [handedMuted, gameMuted, plays] : cases) {
        const SavedProgress handed = handedProgress(handedMuted, gameMuted);
        runningScene()->addChild(BattleEffects::create(handed, BattleEffectId::kBulletHole, {300, 200}, 0));
        BattleEffects* shell = BattleEffects::create(handed, BattleEffectId::kShell, {640, 200}, 0.3f);
        runningScene()->addChild(shell);
        // Waiting for the case to leave the scene makes sure its landing sound, if any, is in the
        // log before the count.
        ASSERT_TRUE(stepUntil([&] { return !holds(runningScene(), shell); }, 60));
        EXPECT_EQ(audio().takeEffectLog().size(), plays ? 2u : 0u) << handedMuted << gameMuted;
    }
}

TEST_F(BattleEffectsTest, WarningsBlinkThenFade) {
    // id: frames of blinking, then 30 frames of fading.
    const std::pair<int, int> cases[] = {{12, 60}, {16, 120}};
    for (const auto& [id, blinkFrames] : cases) {
        BattleEffects* tx = make(id);
        ASSERT_EQ(tx->childCount(), 1u) << id;
        eng::Node* shown = tx->children().front();
        // The blinking has to end on visible, or the fade after it could not be seen. Full opacity
        // here shows that the fade has not begun.
        step(blinkFrames);
        EXPECT_TRUE(shown->isVisible()) << id;
        EXPECT_EQ(shown->opacity(), 255) << id;
        step(30);
        EXPECT_EQ(shown->opacity(), 0) << id;
    }
}

TEST_F(BattleEffectsTest, MoneyTextsShowThePriceTheyAreGiven) {
    struct Case {
        int id;
        float price;
        const char* text;
    };
    // The price arrives as a float but is written without decimals, and a price of 0 keeps its
    // minus sign.
    const Case cases[] = {{13, 1800, "-1800"}, {17, 7000, "-7000"}, {17, 0, "-0"}};
    for (const auto& [id, price, text] : cases) {
        BattleEffects* tx = make(id, {500, 400}, price);
        auto* label = dynamic_cast<eng::LabelBMFont*>(tx->getChildByTag(10));
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->string(), text);
        EXPECT_EQ(label->zOrder(), 1);
        EXPECT_EQ(label->anchorPoint(), (eng::Vec2{0, 1}));
        EXPECT_FLOAT_EQ(label->scale(), 0.6f);
        // In these 60 frames the text ends 50 points below the given point, from 400 to 350, and
        // fades out fully.
        step(60);
        EXPECT_EQ(label->position(), (eng::Vec2{500, 350}));
        EXPECT_EQ(label->opacity(), 0);
    }
}

TEST_F(BattleEffectsTest, IdsThatAreNotEffectsGiveAnEmptyNodeThatStays) {
    // An unknown id yields a node and not null, and nothing ever takes that node away by itself,
    // so whoever adds it has to remove it.
    for (int id : {9, 18, -1}) {
        BattleEffects* tx = make(id);
        ASSERT_NE(tx, nullptr) << id;
        EXPECT_EQ(tx->childCount(), 0u) << id;
        step(300);
        EXPECT_TRUE(holds(runningScene(), tx)) << id;
    }
}

TEST_F(BattleEffectsTest, TheCartridgeCaseFliesUpLeftAndLandsOnceItHasFallen250Points) {
    BattleEffects* tx = make(BattleEffectId::kShell, {640, 200});
    const eng::RefPtr<eng::Sprite> caseSprite = tx->shell; // outlives the effect for the checks
    ASSERT_TRUE(caseSprite);
    // y after n frames: 200 + 15n - 0.4n(n + 1): -45 after 49 frames, -70 after 50.
    step(49);
    ASSERT_TRUE(holds(runningScene(), tx));
    // The case has fallen 245 points here, still short of 250, so there is no sound yet. The next
    // frame makes it 270, and landing and removal come together.
    EXPECT_NEAR(caseSprite->positionY(), -45, 0.01f);
    EXPECT_TRUE(audio().takeEffectLog().empty());
    step(1);
    EXPECT_FALSE(holds(runningScene(), tx));
    EXPECT_NEAR(caseSprite->positionY(), -70, 0.01f);
    EXPECT_NEAR(caseSprite->positionX(), 640 - 3 * 50, 0.01f);
    // The turn is 16 degrees a frame and is not wrapped at 360: 50 frames give -800.
    EXPECT_FLOAT_EQ(caseSprite->rotation(), -16 * 50);
    const std::vector<std::string> log = audio().takeEffectLog();
    ASSERT_EQ(log.size(), 1u);
    // The landing sound is one of three, so the test accepts each of them but exactly one entry.
    EXPECT_TRUE(log[0] == "shel_0.mp3" || log[0] == "shel_1.mp3" || log[0] == "shel_2.mp3") << log[0];
}

} // namespace
