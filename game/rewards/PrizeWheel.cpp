/*
 * Shows the wheel and turns it to a result that is already settled. trySpin lets spinPrizeWheel
 * charge, draw, give and save the prize, then startSpin turns the sprite to resultAngle, and
 * onResult works the prize back out of that angle to log its message. The flag `spinning` ties
 * these together: it is set with the turn, holds off a second spin and the way back to the hub,
 * and is cleared when the wheel stops.
 */
#include "game/rewards/PrizeWheel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/rewards/PrizeWheelRules.h"
#include "game/rewards/RewardNotice.h"
#include "game/shell/DrawHelpers.h"
#include "game/shell/EffectSprite.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameMessages.h"
#include "game/shell/Navigation.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"

#include <string>

namespace {
constexpr float kRefreshSeconds = 0.3f;
constexpr float kSpinSeconds = 3;
constexpr int kSpinTurns = 1800; // five whole turns before the wheel stops on the prize
constexpr float kDigitScale = 0.8f;

// The log: one line per spin, 20 points apart; from the sixth line on it scrolls up by a line.
constexpr float kLogX = 700, kLogTopY = 330, kLogLine = 20;
constexpr int kLogLinesInView = 5;
constexpr float kLogScrollSeconds = 0.5f;
constexpr int kLogFontSize = 16, kLogWidth = 320;
// The panel's window (prize_bg_1.png at (510, 203), 280 x 185): from the lower edge of the last
// line in view to the panel's top.
constexpr float kLogWindowBottom = kLogTopY - kLogLine * kLogLinesInView - kLogLine / 2;
// The bottom comes to 330 - 20 x 5 - 10 = 220, half a line below the fifth line at 230; the top,
// 388, is the panel's 203 + 185, so the window is 168 high.
constexpr eng::Rect kLogWindow{510, kLogWindowBottom, 280, 388 - kLogWindowBottom};

struct Picture {
    const char* frame;
    eng::Vec2 position;
    eng::Vec2 anchor;
    int z;
};

constexpr eng::Vec2 kCorner{0, 0};
constexpr eng::Vec2 kTopLeft{0, 1};
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kWheelCentre{340, 200};

// The frames around the wheel, in the order they are added.
const Picture kFrames[] = {
    {"prize_up.png", {0, 480}, kTopLeft, 0},
    {"p_temp.png", {503, 380}, kCorner, 0},
    {"prize_bg_1.png", {510, 203}, kCorner, -2},
};
} // namespace

PrizeWheel::PrizeWheel(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

PrizeWheel::~PrizeWheel() {}

PrizeWheel* PrizeWheel::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new PrizeWheel(progress, settings),
                             [](PrizeWheel* layer) { return layer->init(); });
}

bool PrizeWheel::init() {
    if (!Layer::init())
        return false;
    addChild(placed(pictureFile("shop_bg_0.jpg"), {0, 0}, kCorner), -3);
    for (const Picture& picture : kFrames)
        addChild(placed(frontEndFrame(picture.frame), picture.position, picture.anchor), picture.z);
    // The log shows through its panel's window only: a line scrolling in from under the last one
    // does not pass over the panel's heading below it.
    resultLog = eng::ClippingNode::create(kLogWindow);
    resultLog->setPosition({0, 0});
    // At z -1 the log lies over its panel (-2) and the background (-3), but under the pictures and
    // buttons added at 0.
    addChild(resultLog, -1);
    addChild(placed(frontEndFrame("prize_bg.png"), {0, 0}, kCorner));
    wheel = placed(frontEndFrame("prize_road.png"), kWheelCentre);
    addChild(wheel);
    addChild(placed(frontEndFrame("prize_top.png"), kWheelCentre));

    auto* start =
        placed(frameButton("prize_start.png", "prize_start_1.png", [this](eng::MenuItem* s) { onSpin(s); }),
               {640, 70}, kCentre);
    auto* back =
        placed(frameButton("shop_back.png", "shop_back.png", [this](eng::MenuItem* s) { onBack(s); }),
               {10, 480}, kTopLeft);
    addChild(eng::Menu::create({start, back}));

    addChild(placed(moneyDigits(3, kDigitScale), {700, 150}));
    // Reads 0 until moneyTime first runs; the 3 beside it is fixed and is not refreshed.
    freeLabel = placed(moneyDigits(0, kDigitScale), {660, 150});
    addChild(freeLabel);
    schedule(
        "money", [this](float dt) { moneyTime(dt); }, kRefreshSeconds);
    return true;
}

void PrizeWheel::moneyTime(float) {
    // Read afresh on each tick, so a draw used by trySpin shows up without the spin code touching
    // the label.
    freeLabel->setString(std::to_string(progress_.lotteryDraws));
}

// Returns a reference into the progress, so a caller can change the weight through it; `prize` is
// not checked and must be 0 to 9.
int& PrizeWheel::weightOf(SavedProgress& progress, int prize) {
    return progress.lotteryWeights[prize];
}

int PrizeWheel::prizeForDraw(SavedProgress& progress, double x) {
    return wheelPrizeForDraw(progress, x);
}

void PrizeWheel::shiftWeights(SavedProgress& progress, int prize) {
    shiftWheelWeights(progress, prize);
}

void PrizeWheel::givePrize(SavedProgress& progress, int prize) {
    giveWheelPrize(progress, prize);
}

// Moves the weights but neither charges, gives the prize nor saves; trySpin goes through
// spinPrizeWheel instead. The 0 for a draw without a prize differs from every sector's angle, as
// those start at 18.
int PrizeWheel::drawPrize() {
    const int prize = drawWheelPrize(progress_);
    return prize < 0 ? 0 : angleOf(prize);
}

void PrizeWheel::onSpin(eng::MenuItem*) {
    // Played before trySpin decides, so a press that is refused or ignored is heard too.
    playSound(progress_, "choujiang_", 0);
    trySpin();
}

void PrizeWheel::trySpin() {
    if (spinning)
        return;
    // From here the spin is paid and its prize saved; what follows only shows it.
    const WheelSpin spin = spinPrizeWheel(progress_);
    if (!spin.spun) {
        if (FrontEndScene* host = hostOf(this))
            showNoMoneyEffect(host, settings_, host->frameCache);
        return;
    }
    // Prize 3 gives 18 + 36 x 3 = 126. A draw past the last prize gives 0, which onResult reads as
    // prize 0, the prize spinPrizeWheel gave for it.
    resultAngle = spin.prize < 0 ? 0 : angleOf(spin.prize);
    startSpin();
}

void PrizeWheel::startSpin() {
    // Counted before the turn, so onResult puts the first line at 330 - 20 x 1 = 310.
    spinCount += 1;
    wheel->runAction(eng::Sequence::create({eng::RotateTo::create(kSpinSeconds, resultAngle + kSpinTurns),
                                            eng::CallFunc::create([this] { onResult(); })}));
    spinning = true;
}

void PrizeWheel::onResult() {
    // Integer division undoes angleOf: 126 / 36 is 3 and 342 / 36 is 9, the extra 18 being
    // dropped.
    const int prize = resultAngle / 36;
    spinning = false;
    drawString(resultLog, g_sMessage[prize], {kLogX, kLogTopY - kLogLine * spinCount}, kLogFontSize,
               kLogWidth);
    // Lines keep going down inside the log while the log itself moves up: the sixth is written at
    // 210 and, with the log raised by 20, appears at 230 where the fifth was.
    if (spinCount > kLogLinesInView)
        resultLog->runAction(eng::MoveBy::create(kLogScrollSeconds, {0, kLogLine}));
}

void PrizeWheel::onBack(eng::MenuItem*) {
    playSound(progress_, "button_", 0);
    // The prize was saved before the wheel began to turn, so waiting here only keeps the player
    // from missing the result.
    if (spinning) {
        openRewardNotice(this, progress_, settings_, g_sMessage[30]);
        return;
    }
    replaceScreen(this, makeScreen(Screen::Hub), 0);
}
