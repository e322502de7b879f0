/*
 * Drives the prize wheel through its screen and its static rules, inside a headless game. A spin
 * draws its prize, moves the weights, takes the free draw or the stake and gives the goods at
 * once; the turning wheel and the log line only show that result about three seconds later. The
 * tests therefore read the progress right after the start and the screen after stepping the
 * frames. They share the game's single saved progress, so each sets the draws, money or weights it
 * depends on.
 */
#include "RewardsFixture.h"
#include "game/shell/Progress.h"

#include "engine/base/Random.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "game/frontend/MissionHub.h"
#include "game/rewards/PrizeWheel.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RandRange.h"
#include "game/shell/RunSettings.h"

#include "engine/render/Image.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSpinFrames = 180; // 3 s

// The ten weights as a list, lotteryWeights[0] first.
std::vector<int> weights() {
    std::vector<int> out;
    for (int k = 0; k < PrizeWheel::kPrizeCount; ++k)
        out.push_back(PrizeWheel::weightOf(savedProgress(), k));
    return out;
}

// Opens the wheel on the front-end scene and finds its parts as a player would see them. Taps go
// through the real buttons; tests that count frames or spin many times call trySpin directly.
class PrizeWheelTest : public RewardsFixture {
protected:
    PrizeWheel* openWheel() {
        PrizeWheel* wheel = show(PrizeWheel::create(savedProgress(), runSettings()), 0);
        step();
        return wheel;
    }
    eng::MenuItem* startButton(PrizeWheel* layer) { return buttonAt(layer, {640, 70}); }
    eng::MenuItem* backButton(PrizeWheel* layer) { return buttonAt(layer, {10, 480}); }
    // Looks two levels down, at the children of the layer's children, for a menu item at exactly
    // this position. The coordinates in startButton and backButton must therefore follow the
    // screen's layout.
    static eng::MenuItem* buttonAt(PrizeWheel* layer, eng::Vec2 position) {
        for (eng::Node* child : layer->children())
            for (eng::Node* item : child->children())
                if (auto* button = dynamic_cast<eng::MenuItem*>(item);
                    button && button->position() == position)
                    return button;
        return nullptr;
    }
    // The labels come back in the order they were added, oldest first, so the index of a line is
    // the number of the spin minus one.
    static std::vector<std::string> logLines(PrizeWheel* layer) {
        std::vector<std::string> out;
        for (eng::Node* child : layer->resultLog->children())
            if (auto* label = dynamic_cast<eng::LabelTTF*>(child))
                out.push_back(label->string());
        return out;
    }
    // Spins that end: free draws first, then paid ones.
    void spinToTheEnd(PrizeWheel* layer) {
        // A failed ASSERT leaves only this helper, not the test that called it. The five extra
        // frames are slack over the nominal length of the spin.
        tapOn(startButton(layer));
        ASSERT_TRUE(layer->spinning);
        ASSERT_TRUE(stepUntil([&] { return !layer->spinning; }, kSpinFrames + 5));
    }
};

// Each interval includes its start and excludes its end: 400 already belongs to prize 1 because
// prize 0 covers 0 up to just below 400. Prizes 5 to 9 weigh nothing at first and cannot be hit.
// The weights add up to 1000, so a draw of 1000 or more finds no prize and gives -1.
TEST_F(PrizeWheelTest, InitialWeightsGiveTheListedIntervals) {
    ASSERT_EQ(weights(), (std::vector<int>{400, 300, 200, 60, 40, 0, 0, 0, 0, 0}));
    struct Case {
        double x;
        int prize;
    } cases[] = {
        {0, 0},   {399.99, 0}, {400, 1}, {699.99, 1}, {700, 2},   {899.99, 2},
        {900, 3}, {959.99, 3}, {960, 4}, {999.99, 4}, {1000, -1}, {1000.99, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), c.x), c.prize) << c.x;
}

TEST_F(PrizeWheelTest, WinsMoveWeightWithinEachPair) {
    // Med kits once: 20 of their weight goes to the VSS, which can now be drawn.
    PrizeWheel::shiftWeights(savedProgress(), 0);
    EXPECT_EQ(weights(), (std::vector<int>{380, 300, 200, 60, 40, 20, 0, 0, 0, 0}));
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 979.99), 4);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 980), 5);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 999.99), 5);
    // The VSS gives it all back.
    PrizeWheel::shiftWeights(savedProgress(), 5);
    EXPECT_EQ(weights(), (std::vector<int>{400, 300, 200, 60, 40, 0, 0, 0, 0, 0}));

    // Every pair: one common win moves its step, a rare win resets the pair; the total stays 1000.
    const int steps[] = {20, 15, 10, 3, 2};
    // The rare win above has restored the starting weights, and each round of the loop restores
    // its own pair, so every k starts from full[k].
    const int full[] = {400, 300, 200, 60, 40};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        PrizeWheel::shiftWeights(savedProgress(), k);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), k), full[k] - steps[k]);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), k + 5), steps[k]);
        PrizeWheel::shiftWeights(savedProgress(), k + 5);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), k), full[k]);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), k + 5), 0);
    }
    int total = 0;
    for (int w : weights())
        total += w;
    EXPECT_EQ(total, 1000);
}

// Each win moves 20, so twenty of them empty the 400. An empty interval is skipped: with weights
// 0, 300, 200, 60, 40 and 400, draw 0 goes to prize 1, and prize 5 starts at 300 + 200 + 60 + 40 =
// 600.
TEST_F(PrizeWheelTest, TwentyMedKitWinsLeaveNoMedKitsToDraw) {
    for (int i = 0; i < 20; ++i)
        PrizeWheel::shiftWeights(savedProgress(), 0);
    EXPECT_EQ(savedProgress().lotteryWeights[0], 0);
    EXPECT_EQ(savedProgress().lotteryWeights[5], 400);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 0), 1);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 599.99), 4);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 600), 5);
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 999.99), 5);
    // Only the draw past the last interval still lands on sector 0, and moves no weight.
    EXPECT_EQ(PrizeWheel::prizeForDraw(savedProgress(), 1000), -1);
}

TEST_F(PrizeWheelTest, TheDrawIsUniformOverZeroTo1001) {
    PrizeWheel* layer = openWheel();
    for (long seed : {1L, 7L, 99L, 12345L}) {
        SCOPED_TRACE(seed);
        // drawPrize moves weight when it wins, so the starting weights are put back for each seed;
        // otherwise the result would depend on the seeds before it.
        savedProgress().lotteryWeights[0] = 400, savedProgress().lotteryWeights[1] = 300,
        savedProgress().lotteryWeights[2] = 200, savedProgress().lotteryWeights[3] = 60,
        savedProgress().lotteryWeights[4] = 40;
        savedProgress().lotteryWeights[5] = savedProgress().lotteryWeights[6] =
            savedProgress().lotteryWeights[7] = savedProgress().lotteryWeights[8] =
                savedProgress().lotteryWeights[9] = 0;
        eng::seedRandom(seed);
        // Takes the raw generator value and scales it with randRangeOf, which pins down both the
        // range and the fact that the draw uses the first value after seeding.
        const long raw = eng::nextRandom();
        const int expected = PrizeWheel::prizeForDraw(savedProgress(), randRangeOf(0, 1000, raw));
        eng::seedRandom(seed);
        const int angle = layer->drawPrize();
        // A draw without a prize gives angle 0, which differs from the 18 of prize 0, so the two
        // cases can be told apart here.
        EXPECT_EQ(angle, expected < 0 ? 0 : PrizeWheel::angleOf(expected));
        if (expected >= 0) {
            // From the starting weights only prizes 0 to 4 can come up, and a win of any of them
            // moves weight to its partner, so an unchanged list would mean the shift was left out.
            EXPECT_NE(weights(), (std::vector<int>{400, 300, 200, 60, 40, 0, 0, 0, 0, 0}));
        }
    }
}

TEST_F(PrizeWheelTest, EachSectorGivesItsPrize) {
    struct Case {
        int prize;
        int gun;   // -1: none
        int equip; // -1: none
        int medKits;
    } cases[] = {
        {0, -1, -1, 3}, {1, -1, 0, 0}, {2, -1, 1, 0}, {3, -1, 2, 0}, {4, -1, 3, 0},
        {5, 2, -1, 0},  {6, 4, -1, 0}, {7, 6, -1, 0}, {8, 8, -1, 0}, {9, 9, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Starting from one med kit shows that the prize adds to the stock: prize 0 must give 4,
        // and every other prize must leave 1.
        savedProgress().medkits = 1;
        if (c.gun >= 0) {
            // Not owned and worn beforehand, so the checks fail if the prize leaves either value
            // alone.
            savedProgress().gunOwnership[c.gun] = 0;
            savedProgress().gunCondition[c.gun] = 0.25f;
        }
        if (c.equip >= 0) {
            savedProgress().equipmentOwnership[c.equip] = 0;
            savedProgress().equipmentCondition[c.equip] = 0.25f;
        }
        PrizeWheel::givePrize(savedProgress(), c.prize);
        EXPECT_EQ(savedProgress().medkits, 1 + c.medKits);
        if (c.gun >= 0) {
            EXPECT_EQ(savedProgress().gunOwnership[c.gun], 1);
            EXPECT_EQ(savedProgress().gunCondition[c.gun], 1.0f);
        }
        if (c.equip >= 0) {
            EXPECT_EQ(savedProgress().equipmentOwnership[c.equip], 1);
            EXPECT_EQ(savedProgress().equipmentCondition[c.equip], 1.0f);
        }
        // The angle is the middle of a 36 degree sector: prize 0 is at 18 and prize 9 at 342.
        // Dividing by 36 as integers gives the prize back, which the screen tests rely on.
        EXPECT_EQ(PrizeWheel::angleOf(c.prize), 18 + 36 * c.prize);
    }
    // Winning the carried weapon again: owned (1) and intact, whatever it was before.
    savedProgress().carriedGun = 2;
    savedProgress().gunOwnership[2] = 2;
    savedProgress().gunCondition[2] = 0.4f;
    PrizeWheel::givePrize(savedProgress(), 5);
    EXPECT_EQ(savedProgress().gunOwnership[2], 1);
    EXPECT_EQ(savedProgress().gunCondition[2], 1.0f);
}

TEST_F(PrizeWheelTest, FreeDrawThenStakeThenNotEnoughMoney) {
    // One free draw and exactly one stake of 10000: the first spin must use the draw, the second
    // the money, and the third finds neither.
    savedProgress().lotteryDraws = 1;
    setMoney(10000);
    PrizeWheel* layer = openWheel();
    EXPECT_TRUE(missingAssets().empty());
    step(20);
    EXPECT_EQ(layer->freeLabel->string(), "1");

    // Reading the count empties the effect log, so the next count covers this tap alone.
    timesPlayed("choujiang_0.mp3");
    tapOn(startButton(layer));
    EXPECT_EQ(timesPlayed("choujiang_0.mp3"), 1);
    EXPECT_TRUE(layer->spinning);
    // The draw is gone as soon as the spin starts, while the money is untouched because the free
    // draw comes first.
    EXPECT_EQ(savedProgress().lotteryDraws, 0);
    EXPECT_EQ(savedProgress().money, 10000);
    step(20);
    EXPECT_EQ(layer->freeLabel->string(), "0");

    // A press while the wheel turns changes nothing.
    tapOn(startButton(layer));
    EXPECT_EQ(layer->spinCount, 1);
    EXPECT_EQ(savedProgress().money, 10000);

    // The 20 frames already stepped count towards the spin, so the bare length is enough here.
    ASSERT_TRUE(stepUntil([&] { return !layer->spinning; }, kSpinFrames));
    // The wheel makes five full turns, 1800 degrees, before it stops on the result.
    EXPECT_EQ(layer->wheel->rotation(), layer->resultAngle + 1800.0f);
    ASSERT_EQ(logLines(layer).size(), 1u);
    // The index is the sector: an angle of 54, for example, gives 54 / 36 = 1 and so the second
    // message.
    EXPECT_EQ(logLines(layer)[0], g_sMessage[layer->resultAngle / 36]);

    // No free draw left: the stake.
    spinToTheEnd(layer);
    EXPECT_EQ(savedProgress().money, 0);
    EXPECT_EQ(layer->spinCount, 2);
    EXPECT_EQ(logLines(layer).size(), 2u);

    // Neither a free draw nor the stake: the notice, and no spin.
    tapOn(startButton(layer));
    EXPECT_FALSE(layer->spinning);
    EXPECT_EQ(layer->spinCount, 2);
    const auto notices = find<EffectSprite>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->effectId, 7);
    // The notice hangs on the front-end scene and not on the wheel's layer.
    EXPECT_EQ(notices[0]->parent(), frontEndScene());
    EXPECT_EQ(notices[0]->zOrder(), 10);
    EXPECT_EQ(notices[0]->position(), eng::Vec2(400, 180));
    // While it shows, another press adds no second one.
    tapOn(startButton(layer));
    EXPECT_EQ(find<EffectSprite>().size(), 1u);
}

TEST_F(PrizeWheelTest, SpinLastsThreeSecondsAndItsResultIsSaved) {
    savedProgress().lotteryDraws = 3;
    savedProgress().medkits = 0;
    PrizeWheel* layer = openWheel();
    eng::seedRandom(3);
    // Called directly, so that the frames are counted from the start of the spin itself.
    layer->trySpin();
    const int prize = layer->resultAngle / 36;
    // Taken while the wheel has only just started: the weights must already be final, since the
    // reloaded ones are compared with these after the spin.
    const std::vector<int> drawnWeights = weights();
    // Frame 179 must still find the wheel turning and the log empty; frame 180 ends the spin and
    // writes the line.
    step(kSpinFrames - 1);
    EXPECT_TRUE(layer->spinning);
    EXPECT_TRUE(logLines(layer).empty());
    step();
    EXPECT_FALSE(layer->spinning);
    EXPECT_EQ(logLines(layer), (std::vector<std::string>{g_sMessage[prize]}));

    // What the spin changed is in the store: a new process sees it.
    const int medKits = savedProgress().medkits;
    relaunch();
    EXPECT_EQ(weights(), drawnWeights);
    EXPECT_EQ(savedProgress().lotteryDraws, 2);
    EXPECT_EQ(savedProgress().medkits, medKits);
}

TEST_F(PrizeWheelTest, AGameEndedMidSpinKeepsThePrizeItPaidFor) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "free draw" : "paid spin");
        relaunch();
        // The front end's own screens are removed again, as start() does after its launch, so that
        // only the wheel is on show.
        clearScreens();
        savedProgress().lotteryDraws = free ? 1 : 0;
        setMoney(25000);
        savedProgress().medkits = 0;
        // Every weight on med kits, so the prize is known.
        for (int k = 0; k < PrizeWheel::kPrizeCount; ++k)
            PrizeWheel::weightOf(savedProgress(), k) = k == 0 ? 1000 : 0;
        PrizeWheel* layer = openWheel();
        layer->trySpin();
        ASSERT_EQ(layer->resultAngle / 36, 0);
        // Stops at frame 90 of 180, long before the result would be shown.
        step(kSpinFrames / 2);
        ASSERT_TRUE(layer->spinning);

        relaunch(); // the process ends with the wheel still turning
        // Everything was settled and saved when the spin began: the paid round loses 10000 of its
        // 25000, the three med kits are there, and 20 of the 1000 has moved to prize 5.
        EXPECT_EQ(savedProgress().money, free ? 25000 : 15000);
        EXPECT_EQ(savedProgress().lotteryDraws, 0);
        EXPECT_EQ(savedProgress().medkits, 3);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), 0), 980);
        EXPECT_EQ(PrizeWheel::weightOf(savedProgress(), 5), 20);
    }
}

TEST_F(PrizeWheelTest, LogScrollsFromTheSixthSpin) {
    // One free draw for each spin, so money plays no part.
    savedProgress().lotteryDraws = 7;
    PrizeWheel* layer = openWheel();
    for (int spin = 1; spin <= 7; ++spin) {
        SCOPED_TRACE(spin);
        layer->trySpin();
        ASSERT_TRUE(stepUntil([&] { return !layer->spinning; }, kSpinFrames + 5));
        // Half a second is 30 frames; one more lets the scroll finish before positions are read.
        step(31); // the scroll takes 0.5 s
        const eng::Node* newest = layer->resultLog->children().back();
        EXPECT_EQ(newest->position(), eng::Vec2(700, 330 - 20.0f * spin));
        EXPECT_EQ(layer->resultLog->position(), eng::Vec2(0, spin > 5 ? 20.0f * (spin - 5) : 0));
    }
}

// Runs the same screen with drawing switched on, to compare real pixels.
class PrizeWheelDrawnTest : public PrizeWheelTest {
protected:
    // Set in the constructor because SetUp launches the game, and the constructor runs before it.
    PrizeWheelDrawnTest() { withGraphics = true; }
    // The frame's pixels over the log panel's heading, below its last line.
    std::vector<uint8_t> headingPixels() {
        const std::filesystem::path file = storePath().parent_path() / "frame.png";
        EXPECT_TRUE(screenshot(file.string()));
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const std::optional<eng::Image> frame = eng::decodeImage(bytes);
        std::vector<uint8_t> out;
        if (!frame)
            return out;
        // Design y counts from the bottom, so 203 to 219 become rows 261 to 277 of a frame 480
        // high. Four bytes are kept for each pixel.
        for (int y = 480 - 219; y <= 480 - 203; ++y) // design y 203..219, rows counted from the top
            for (int x = 545; x < 780; ++x)
                out.insert(out.end(), frame->pixel(x, y), frame->pixel(x, y) + 4);
        return out;
    }
};

// The sixth line is written under the fifth and the log then scrolls it up into view: while it
// scrolls, nothing of it shows over the heading.
TEST_F(PrizeWheelDrawnTest, ALineScrollingIntoTheLogDoesNotCoverTheHeading) {
    savedProgress().lotteryDraws = 6;
    PrizeWheel* layer = openWheel();
    // Five lines fill the log without moving it, so the sixth is the first to scroll.
    for (int spin = 1; spin <= 5; ++spin) {
        layer->trySpin();
        ASSERT_TRUE(stepUntil([&] { return !layer->spinning; }, kSpinFrames + 5));
    }
    step(31);
    layer->trySpin();
    step();
    // Shot after the sixth spin has begun but before its line exists, as the picture of an
    // uncovered heading. The new line is placed at y 210, inside the strip that is compared.
    const std::vector<uint8_t> before = headingPixels();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(stepUntil([&] { return !layer->spinning; }, kSpinFrames + 5));
    step(); // the sixth line drawn, the scroll under way
    ASSERT_EQ(logLines(layer).size(), 6u);
    // Proves that the second shot falls inside the scroll: of the 20 to travel in 30 frames, only
    // the first few units have passed. At rest the comparison would show nothing.
    EXPECT_GT(layer->resultLog->position().y, 0.0f);
    EXPECT_LT(layer->resultLog->position().y, 5.0f);
    EXPECT_TRUE(headingPixels() == before);
}

TEST_F(PrizeWheelTest, BackIsRefusedWhileSpinningAndLeadsToTheHubOtherwise) {
    savedProgress().lotteryDraws = 1;
    PrizeWheel* layer = openWheel();
    tapOn(startButton(layer));
    ASSERT_TRUE(layer->spinning);

    // Empties the effect log after the start button's tap, so that only the back button's click is
    // counted. It clicks even when it refuses.
    timesPlayed("button_0.mp3");
    tapOn(backButton(layer));
    EXPECT_EQ(timesPlayed("button_0.mp3"), 1);
    EXPECT_TRUE(holds(frontEndScene(), layer));
    EXPECT_EQ(runSettings().dialogText, g_sMessage[30]);
    EXPECT_EQ(runSettings().dialogId, 110);
    ASSERT_NE(findOne<Dialog>(), nullptr);

    // Both must be over before back is tried again: the spin, which refuses it, and the notice
    // that the first press opened.
    ASSERT_TRUE(stepUntil([&] { return !layer->spinning && runSettings().dialogOpen == 0; }, 400));
    tapOn(backButton(layer));
    EXPECT_FALSE(holds(frontEndScene(), layer));
    MissionHub* hub = findOne<MissionHub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->parent(), frontEndScene());
    // The hub takes the same z order the wheel was shown at.
    EXPECT_EQ(hub->zOrder(), 0);
}

} // namespace
