/*
 * Plays the slot machines through their screen in a headless game. A tap takes the stake, draws an
 * item and pays it at once; the reels then run for about two seconds, and only when they stop is
 * the win told in a dialog. While they run the layer is busy, and it ignores further plays and
 * refuses to close. Tests therefore check the money right after the tap, and pictures and dialogs
 * after stepping.
 */
#include "RewardsFixture.h"
#include "game/shell/Progress.h"

#include "engine/base/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "game/frontend/MissionHub.h"
#include "game/rewards/SlotMachine.h"
#include "game/shell/Dialog.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

#include <string>

namespace {

// 51 reel steps of 0.04 s: about 2 s.
constexpr int kPlayFrames = 123;

// Opens the machines and taps their real buttons. A play lasts 51 steps of 0.04 s, or 2.04 s,
// which rounds up to 123 frames at 60 a second.
class SlotMachineTest : public RewardsFixture {
protected:
    SlotMachine* openMachines() {
        SlotMachine* layer = show(SlotMachine::create(savedProgress(), runSettings()), 0);
        step();
        return layer;
    }
    void play(SlotMachine* layer, int machine) { tapOn(layer->machineButtons[machine]); }
    void waitForTheEnd(SlotMachine* layer) {
        ASSERT_TRUE(stepUntil([&] { return !layer->busy; }, kPlayFrames + 5));
    }
    // Finds the back button by its parent's z order of 10 and takes that parent's first child. The
    // result is null if there is no such parent or its first child is not a menu item.
    static eng::MenuItem* backButton(SlotMachine* layer) {
        for (eng::Node* child : layer->children())
            if (child->zOrder() == 10)
                return dynamic_cast<eng::MenuItem*>(child->children().front());
        return nullptr;
    }
};

TEST_F(SlotMachineTest, TablesHoldTheTenItemsOfEachMachine) {
    SlotMachine* layer = openMachines();
    const int amounts[3][10] = {
        {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 10000, 50000},
        {2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 20000, 100000},
        {4000, 8000, 12000, 16000, 20000, 24000, 28000, 32000, 40000, 200000},
    };
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(layer->itemCount[m], 10);
        int total = 0;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(layer->items[m][i].amount, amounts[m][i]);
            EXPECT_EQ(layer->items[m][i].kind, 0);
            total += layer->items[m][i].weight;
        }
        // The draw is a number from 0 to 99, so weights that add up to 100 leave no draw without
        // an item of its own.
        EXPECT_EQ(total, 100);
        // The largest amount of each machine is listed but has no weight.
        EXPECT_EQ(layer->items[m][9].weight, 0);
    }
}

TEST_F(SlotMachineTest, DrawRangesPerMachine) {
    SlotMachine* layer = openMachines();
    // How many of the 100 values r = 0..99 give each item: item 0 wins from 0 to its weight
    // inclusive, the last weighted item stops at 99, and item 9 never wins.
    const int expected[3][10] = {
        {11, 10, 10, 15, 10, 15, 10, 10, 9, 0},
        {6, 15, 15, 15, 5, 15, 15, 10, 4, 0},
        {11, 15, 15, 15, 5, 15, 15, 5, 4, 0},
    };
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        // itemForDraw reads the table of the current machine, so this has to be set first.
        layer->currentMachine = m;
        int counts[10] = {};
        for (int r = 0; r < 100; ++r)
            ++counts[layer->itemForDraw(r)];
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(counts[i], expected[m][i]) << "item " << i;
    }
    // Machine 0's edges.
    layer->currentMachine = 0;
    // Machine 0's running weights are 10, 20, 30, 45, 55, 70, 80, 90 and 100, and a draw equal to
    // one of them still belongs to that item. So 10 is item 0, 11 is item 1, 90 is item 7 and 91
    // is item 8.
    EXPECT_EQ(layer->itemForDraw(10), 0);
    EXPECT_EQ(layer->itemForDraw(11), 1);
    EXPECT_EQ(layer->itemForDraw(90), 7);
    EXPECT_EQ(layer->itemForDraw(91), 8);
    EXPECT_EQ(layer->itemForDraw(99), 8);

    // The draw itself takes the generator's value modulo 100.
    for (long seed : {1L, 2L, 42L}) {
        eng::seedRandom(seed);
        const int r = static_cast<int>(eng::nextRandom() % 100);
        eng::seedRandom(seed);
        // Stores its result in chosenItem, where the payout and these tests read it.
        layer->drawItem();
        EXPECT_EQ(layer->chosenItem, layer->itemForDraw(r)) << seed;
    }
}

// The stake and the payout are settled, and saved, the moment the reels start; the result is
// told when they stop.
TEST_F(SlotMachineTest, APlayIsSettledWhenTheReelsStartAndToldWhenTheyStop) {
    // Exactly machine 2's stake, so the balance after the tap is the payout alone.
    setMoney(20000);
    SlotMachine* layer = openMachines();
    EXPECT_TRUE(missingAssets().empty());
    play(layer, 2);
    EXPECT_TRUE(layer->busy);
    EXPECT_EQ(layer->currentMachine, 2);
    const int amount = layer->items[2][layer->chosenItem].amount;
    EXPECT_EQ(savedProgress().money, amount);
    EXPECT_EQ(eng::KeyValueStore::instance().getInt("GameMoney"), amount);
    // The store has been flushed as well, so ending the process now would lose nothing.
    EXPECT_FALSE(eng::KeyValueStore::instance().hasUnflushedWrites());
    // Five frames short of the end, the reels must still be turning.
    step(kPlayFrames - 5);
    EXPECT_TRUE(layer->busy);
    EXPECT_EQ(runSettings().dialogOpen, 0) << "nothing is told before the reels stop";
    waitForTheEnd(layer);

    EXPECT_EQ(savedProgress().money, amount);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[28]) + std::to_string(amount));
    EXPECT_EQ(runSettings().dialogId, 110);
    EXPECT_NE(findOne<Dialog>(), nullptr);
    EXPECT_EQ(layer->animStep, 51);

    // The balance is in the store.
    relaunch();
    EXPECT_EQ(savedProgress().money, amount);
}

TEST_F(SlotMachineTest, ReelsCycleThroughTheMovingPicturesThenShowTheWin) {
    setMoney(5000);
    SlotMachine* layer = openMachines();
    play(layer, 0);
    const std::string moving[3] = {"MenuTiger_Move1_1.png", "MenuTiger_Move1_2.png", "MenuTiger_Move1_3.png"};
    int lastStep = layer->animStep;
    while (layer->busy) {
        step();
        // A reel step takes 2.4 frames, so going one frame at a time sees every value of animStep.
        // The check stops at 50 because step 51 shows the winning picture.
        if (layer->animStep != lastStep && layer->animStep <= 50) {
            lastStep = layer->animStep;
            // Picture animStep mod 3 + 2 is the (animStep mod 3 + 1)th moving picture.
            EXPECT_TRUE(shows(layer->machineSprites[0], moving[lastStep % 3])) << lastStep;
        }
    }
    EXPECT_TRUE(shows(layer->machineSprites[0], "MenuTiger_Get1.png"));
}

TEST_F(SlotMachineTest, TouchesDuringAPlayAreIgnored) {
    // After the first stake 10000 is left, which is machine 1's stake. The second tap is therefore
    // ignored because a play is running and not for lack of money.
    setMoney(15000);
    SlotMachine* layer = openMachines();
    play(layer, 0);
    ASSERT_TRUE(layer->busy);
    const int settled = 10000 + layer->items[0][layer->chosenItem].amount;
    EXPECT_EQ(savedProgress().money, settled);
    step(30);
    play(layer, 1);
    EXPECT_EQ(savedProgress().money, settled);
    EXPECT_EQ(layer->currentMachine, 0);
    EXPECT_TRUE(shows(layer->machineSprites[1], "MenuTiger_Show2.png"));
    waitForTheEnd(layer);
    EXPECT_EQ(savedProgress().money, settled);
}

TEST_F(SlotMachineTest, TheLastMachineRestsWhenTheNextPlayStarts) {
    // Covers both plays whatever the first one pays: 5000 for machine 0 leaves at least the 20000
    // that machine 2 costs.
    setMoney(25000);
    SlotMachine* layer = openMachines();
    for (int m = 0; m < 3; ++m)
        EXPECT_TRUE(shows(layer->machineSprites[m], "MenuTiger_Show" + std::to_string(m + 1) + ".png"));
    play(layer, 0);
    waitForTheEnd(layer);
    EXPECT_TRUE(shows(layer->machineSprites[0], "MenuTiger_Get1.png"));
    // The result's dialog has to close before the next machine is tapped.
    ASSERT_TRUE(stepUntil([] { return runSettings().dialogOpen == 0; }, 200));

    play(layer, 2);
    EXPECT_TRUE(shows(layer->machineSprites[0], "MenuTiger_Show1.png"));
    waitForTheEnd(layer);
    // The finished machine went back to its resting picture when the new play began, and the end
    // of that play must not change it again.
    EXPECT_TRUE(shows(layer->machineSprites[0], "MenuTiger_Show1.png"));
    EXPECT_TRUE(shows(layer->machineSprites[2], "MenuTiger_Get3.png"));
    EXPECT_TRUE(shows(layer->machineSprites[1], "MenuTiger_Show2.png"));
}

TEST_F(SlotMachineTest, NotEnoughMoneyShowsTheNoticeAndTakesNothing) {
    // One short of machine 1's stake of 10000, yet enough for machine 0.
    setMoney(9999);
    SlotMachine* layer = openMachines();
    play(layer, 1);
    EXPECT_FALSE(layer->busy);
    EXPECT_EQ(savedProgress().money, 9999);
    const auto notices = find<EffectSprite>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->effectId, 7);
    EXPECT_EQ(notices[0]->zOrder(), 10);
    play(layer, 2);
    // A second refusal while the notice is up adds no other.
    EXPECT_EQ(find<EffectSprite>().size(), 1u);
    // Machine 0 is still affordable.
    play(layer, 0);
    EXPECT_TRUE(layer->busy);
    // The notice does not block a play that can be paid: 9999 - 5000 = 4999, plus the win.
    EXPECT_EQ(savedProgress().money, 4999 + layer->items[0][layer->chosenItem].amount);
}

TEST_F(SlotMachineTest, EveryMachineButtonClicks) {
    setMoney(100000);
    SlotMachine* layer = openMachines();
    for (int machine = 0; machine < SlotMachine::kMachines; ++machine) {
        // Empties the effect log, so that each press is counted on its own.
        timesPlayed("button_0.mp3");
        play(layer, machine); // the first starts a play; the others are pressed while it runs
        EXPECT_EQ(timesPlayed("button_0.mp3"), 1) << "machine " << machine;
    }
}

// A settled play is never taken back: back waits, with the lottery's notice, until the reels stop.
TEST_F(SlotMachineTest, BackDuringAPlayIsRefusedWithANotice) {
    setMoney(5000);
    SlotMachine* layer = openMachines();
    play(layer, 0);
    // The whole balance went into the stake, so what remains is just the payout.
    const int settled = layer->items[0][layer->chosenItem].amount;
    step(10);
    ASSERT_NE(backButton(layer), nullptr);
    tapOn(backButton(layer));
    EXPECT_TRUE(holds(frontEndScene(), layer));
    EXPECT_EQ(findOne<MissionHub>(), nullptr);
    EXPECT_NE(findOne<Dialog>(), nullptr);
    EXPECT_EQ(runSettings().dialogText, g_sMessage[30]);
    EXPECT_EQ(runSettings().dialogId, 110);
    waitForTheEnd(layer);
    EXPECT_EQ(savedProgress().money, settled);
    // The result follows the refusal's notice instead of being lost under it.
    ASSERT_TRUE(stepUntil([] { return runSettings().dialogText != g_sMessage[30]; }, 200));
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[28]) + std::to_string(settled));
    // Back is tried again only after the result's dialog has closed too.
    ASSERT_TRUE(stepUntil([] { return runSettings().dialogOpen == 0; }, 400));
    tapOn(backButton(layer));
    EXPECT_FALSE(holds(frontEndScene(), layer));
    EXPECT_NE(findOne<MissionHub>(), nullptr);
}

} // namespace
