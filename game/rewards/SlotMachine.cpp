/*
 * Runs the three machines' screen. A touch goes through onMachine to startPlay, where
 * playSlotMachine takes the stake, draws and pays; the rest is display. stepReels then changes the
 * picture on each tick, and after the last step showPayout looks the amount up again in `items` by
 * currentMachine and chosenItem. `busy` keeps startPlay from replacing those two, and the back
 * button from leaving, until the reels stop.
 */
#include "game/rewards/SlotMachine.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Random.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/rewards/RewardNotice.h"
#include "game/rewards/RewardRules.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameMessages.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/Sound.h"
#include "game/shell/ThumbSize.h"

#include <cstdio>
#include <string>

namespace {
constexpr float kRefreshSeconds = 0.3f;
constexpr const char* kStepKey = "reels";
constexpr const char* kTrophyKey = "trophy";
constexpr float kTrophyRetrySeconds = 0.1f;

// The moving pictures must stay three consecutive values, as stepReels reaches them with a
// remainder of 3 added to kMoveFirst.
enum Picture { kRest = 1, kMoveFirst = 2, kMoveLast = 4, kWin = 5 };

constexpr eng::Vec2 kCorner{0, 0};
constexpr eng::Vec2 kTopLeft{0, 1};
constexpr eng::Vec2 kMachineAt[SlotMachine::kMachines] = {{351, 183}, {477, 183}, {602, 183}};

// Per machine, items 0 to 9: {weight in percent, amount}. Item 9 has no weight and never pays.
constexpr int kTable[SlotMachine::kMachines][10][2] = {
    {{10, 1000},
     {10, 2000},
     {10, 3000},
     {15, 4000},
     {10, 5000},
     {15, 6000},
     {10, 7000},
     {10, 8000},
     {10, 10000},
     {0, 50000}},
    {{5, 2000},
     {15, 4000},
     {15, 6000},
     {15, 8000},
     {5, 10000},
     {15, 12000},
     {15, 14000},
     {10, 16000},
     {5, 20000},
     {0, 100000}},
    {{10, 4000},
     {15, 8000},
     {15, 12000},
     {15, 16000},
     {5, 20000},
     {15, 24000},
     {15, 28000},
     {5, 32000},
     {5, 40000},
     {0, 200000}},
};

// Machines count from 0 and their pictures from 1: machine 0 uses MenuTiger_Show1.png.
std::string showName(int machine) {
    char name[40];
    std::snprintf(name, sizeof name, "MenuTiger_Show%d.png", machine + 1);
    return name;
}
} // namespace

SlotMachine::SlotMachine(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

SlotMachine::~SlotMachine() {}

SlotMachine* SlotMachine::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new SlotMachine(progress, settings),
                             [](SlotMachine* layer) { return layer->init(); });
}

bool SlotMachine::init() {
    if (!Layer::init())
        return false;
    currentMachine = 0;
    busy = false;
    fillTables();

    addChild(placed(pictureFile("shop_bg_0.jpg"), {0, 0}, kCorner));
    eng::LayerColor* shade = eng::LayerColor::create({0, 0, 0, 160});
    shade->setAnchorPoint({0, 0});
    shade->setPosition({0, 0});
    addChild(shade);
    eng::Node* empty = eng::Node::create();
    empty->setScale(1.2f);
    empty->setPosition({-100, 0});
    addChild(empty);
    addChild(placed(frontEndFrame("MenuTiger_BG.png"), {470, 170}), 3);
    addChild(placed(frontEndFrame("m_girl.png"), {0, 0}, kCorner), 4);
    addChild(placed(frontEndFrame("u_tiger_top.png"), {0, 480}, kTopLeft), 5);

    for (int m = 0; m < kMachines; ++m) {
        // The same picture is placed twice. This sprite, at z 5, covers the button in the menu at
        // z 4 and is the one showPicture changes; the button beneath takes the touches.
        machineSprites[m] = placed(frontEndFrame(showName(m)), kMachineAt[m]);
        addChild(machineSprites[m], 5);
        machineButtons[m] =
            placed(thumbSized(eng::MenuItemSprite::create(frontEndFrame(showName(m)), nullptr,
                                                          [this](eng::MenuItem* s) { onMachine(s); })),
                   kMachineAt[m]);
    }
    addChild(eng::Menu::create({machineButtons[0], machineButtons[1], machineButtons[2]}), 4);
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 480}, kTopLeft);
    addChild(eng::Menu::create({back}), 10);

    schedule(
        "money", [this](float dt) { moneyTime(dt); }, kRefreshSeconds);
    return true;
}

void SlotMachine::fillTables() {
    for (int m = 0; m < kMachines; ++m) {
        itemCount[m] = 0;
        for (Item& item : items[m])
            item = Item{};
    }
    // Each machine's ten weights add up to 100, which the draw of 0 to 99 relies on: a lower total
    // would send the draws above it to item 0.
    for (int m = 0; m < kMachines; ++m)
        for (int i = 0; i < 10; ++i)
            setItem(m, i, kTable[m][i][0], 0, kTable[m][i][1]);
}

void SlotMachine::setItem(int machine, int item, int weight, int kind, int amount) {
    if (machine < 0 || machine >= kMachines || item < 0 || item >= kMaxItems)
        return;
    items[machine][item] = {weight, kind, amount};
    // The count follows the item set last rather than the highest one, so items have to be set in
    // rising order; setting item 2 after item 9 would cut the list to three.
    itemCount[machine] = item + 1;
}

void SlotMachine::onMachine(eng::MenuItem* sender) {
    playSound(progress_, "button_", 0);
    // The buttons share one callback, so the machine is found by comparing pointers; a sender that
    // is none of them starts nothing.
    for (int m = 0; m < kMachines; ++m)
        if (machineButtons[m] == sender)
            startPlay(m);
}

void SlotMachine::startPlay(int machine) {
    if (busy || machine < 0 || machine >= kMachines)
        return;
    // The span covers only the items that were set, not all fifteen slots.
    const SlotPlay play =
        playSlotMachine(progress_, machine, {items[machine], static_cast<std::size_t>(itemCount[machine])});
    if (!play.played) {
        if (FrontEndScene* host = hostOf(this))
            showNoMoneyEffect(host, settings_, host->frameCache);
    } else {
        // The machine played last may still show its win picture, so it is put back at rest before
        // currentMachine moves on.
        showPicture(currentMachine, kRest);
        currentMachine = machine;
        animStep = 0;
        busy = true;
        chosenItem = play.item;
        // Fifty moving steps and the one that ends the play take 51 x 0.04 = 2.04 s.
        schedule(
            kStepKey, [this](float dt) { stepReels(dt); }, kStepSeconds);
    }
    // playSlotMachine has already saved a play that was paid, so its result does not depend on
    // this call.
    saveData(progress_);
}

void SlotMachine::stepReels(float) {
    animStep += 1;
    if (animStep <= kMoveSteps) {
        // Steps 1, 2, 3 show pictures 3, 4, 2, and so on round.
        showPicture(currentMachine, animStep % 3 + kMoveFirst);
        return;
    }
    // Cleared on the 51st step, before the result is shown; from here another play may start.
    busy = false;
    unschedule(kStepKey);
    showPicture(currentMachine, kWin);
    showPayout(true);
}

void SlotMachine::showPicture(int machine, int picture) {
    if (machine < 0 || machine >= kMachines)
        return;
    char name[40];
    if (picture == kRest)
        std::snprintf(name, sizeof name, "MenuTiger_Show%d.png", machine + 1);
    else if (picture >= kMoveFirst && picture <= kMoveLast)
        std::snprintf(name, sizeof name, "MenuTiger_Move%d_%d.png", machine + 1, picture - 1);
    else if (picture == kWin)
        std::snprintf(name, sizeof name, "MenuTiger_Get%d.png", machine + 1);
    else
        return;
    FrontEndScene* host = hostOf(this);
    // The host's own frame cache comes first; the shared one serves when there is no host or it
    // has none.
    eng::SpriteFrameCache* cache =
        host && host->frameCache ? host->frameCache : &eng::SpriteFrameCache::instance();
    machineSprites[machine]->setDisplayFrame(cache->spriteFrameByName(name));
}

int SlotMachine::itemForDraw(int r) const {
    // On machine 0 the sums run 10, 20, 30, 45, 55, so an `r` of 46 gives item 4, which pays 5000.
    return slotItemForDraw({items[currentMachine], static_cast<std::size_t>(itemCount[currentMachine])}, r);
}

// Sets chosenItem and nothing else: no stake is taken and nothing is paid. startPlay takes its
// item from playSlotMachine instead.
void SlotMachine::drawItem() {
    chosenItem = 0;
    chosenItem = itemForDraw(static_cast<int>(eng::nextRandom() % 100));
}

void SlotMachine::showPayout(bool show) {
    if (!show)
        return;
    // A notice still open (the refused back) would swallow the result, so it waits its turn.
    if (settings_.dialogOpen == 1) {
        // Calls showPayout again, which checks the dialog anew, so this repeats every 0.1 s until
        // the dialog is closed.
        scheduleOnce(
            kTrophyKey, [this](float) { showPayout(true); }, kTrophyRetrySeconds);
        return;
    }
    openRewardNotice(this, progress_, settings_, g_sMessage[28], items[currentMachine][chosenItem].amount);
}

void SlotMachine::onBack(eng::MenuItem*) {
    playSound(progress_, "button_", 0);
    // The play is paid already; leaving now would only hide its result.
    if (busy) {
        openRewardNotice(this, progress_, settings_, g_sMessage[30]);
        return;
    }
    replaceScreen(this, makeScreen(Screen::Hub), 0);
}

void SlotMachine::moneyTime(float) {}
