/*
 * Moves the login streak on to today and shows the seven reward days with a button that pays the
 * current one. The constructor advances and saves the streak before init draws, so the tiles
 * already show today's day. Building the pop-up again on the same day leaves the streak as it is.
 * The reward itself is paid only when the button is pressed.
 */
#include "game/rewards/LoginStreakPopup.h"

#include "engine/base/Calendar.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/rewards/LoginDays.h"
#include "game/rewards/PopupParts.h"
#include "game/rewards/RewardNotice.h"
#include "game/rewards/RewardRules.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"

namespace {
constexpr eng::Vec2 kBackgroundAt{400, 240};
constexpr eng::Vec2 kCollectAt{400, 80};
constexpr eng::Vec2 kTileAnchor{0, 0.5f};

// Days 1-4 in the upper row, days 5-7 centred under them.
eng::Vec2 dayPosition(int i) {
    // i counts from 0: i = 3, day 4, lands at x = 175 + 360 = 535, and i = 4, day 5, opens the
    // lower row at 480 - 250 = 230.
    if (i <= 3)
        return {175.0f + 120.0f * i, 320};
    return {120.0f * i - 250.0f, 175};
}

int nextStreakDay(int streakDay) {
    // Day 7 leads back to day 1, so an unbroken run of visits goes round the rewards again.
    return streakDay >= kLoginStreakDays ? 1 : streakDay + 1;
}

bool isStreakDay(int value) {
    return value >= 1 && value <= kLoginStreakDays;
}
} // namespace

LoginStreakPopup::LoginStreakPopup(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {
    const eng::Date today = eng::Calendar::instance().today();
    advanceStreak(progress_, today);
}

LoginStreakPopup::~LoginStreakPopup() {}

LoginStreakPopup* LoginStreakPopup::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new LoginStreakPopup(progress, settings),
                             [](LoginStreakPopup* layer) { return layer->init(); });
}

void LoginStreakPopup::advanceStreak(SavedProgress& progress, const eng::Date& today) {
    // A reference, so the branches below change the progress itself. A saved day 3 becomes 4 when
    // the last visit was yesterday and 1 when it was two days ago. A last visit later than today
    // gives a negative difference and also restarts at 1.
    int& streak = progress.loginStreakDays;
    // Must be read before the login fields are overwritten with today's date below.
    const std::optional<eng::Date> last = lastLoginDate(progress, today);
    // A streak day outside 1..7 can only come from a damaged store; it counts as no streak.
    if (!isStreakDay(streak) || !last)
        streak = 1;
    else if (*last == today) {
        // Built again on the day it was advanced (the app reopened, or the menu shown again
        // before the reward was taken): the streak the player earned stays.
    } else
        streak = daysBetween(*last, today) == 1 ? nextStreakDay(streak) : 1;
    // Stored in every case, since this date is what lets a second build today be recognised.
    progress.loginYear = today.year;
    progress.loginMonth = today.month;
    progress.loginDay = today.day;
    saveData(progress);
}

int LoginStreakPopup::payoutOf(int streakDay) {
    return loginRewardOf(streakDay);
}

bool LoginStreakPopup::init() {
    if (!Layer::init())
        return false;
    addPopupBackdrop(this);
    background = placed(frontEndFrame("lx_bg.png"), kBackgroundAt);
    addChild(background);

    for (int i = 0; i < kLoginStreakDays; ++i) {
        const eng::Vec2 at = dayPosition(i);
        // Tiles count from 0 and streak days from 1: on day 3, i = 2 gets lx_sml_top.png, while i
        // = 0 and 1 get the lx_u_ok.png mark further down.
        const bool today = i + 1 == progress_.loginStreakDays;
        addChild(placed(frontEndFrame(today ? "lx_sml_top.png" : "lx_sml_down.png"), at, kTileAnchor));
        dayIcons[i] = placed(frontEndFrame(indexedName("lx_u_%d.png", i)), at, kTileAnchor);
        addChild(dayIcons[i]);
        if (i < progress_.loginStreakDays - 1)
            addChild(placed(frontEndFrame("lx_u_ok.png"), at, kTileAnchor));
    }

    // No close button: the pop-up stays until the reward is taken.
    collectButton = placed(
        frameButton("lx_double_lq.png", "lx_double_lq.png", [this](eng::MenuItem* s) { onCollect(s); }),
        kCollectAt);
    addChild(eng::Menu::create({collectButton}));
    return true;
}

void LoginStreakPopup::onCollect(eng::MenuItem*) {
    playSound(progress_, "button_", 0);
    const int amount = collectLoginReward(progress_);
    openRewardNotice(this, progress_, settings_, g_sMessage[47], amount);
    // Removal follows the notice because openRewardNotice is handed this layer, which may no
    // longer exist once it is removed.
    removeFromParent(true);
}
