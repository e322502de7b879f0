// The launch step of the progress: defaults, the saved values, then the daily roll-over.
#include "engine/base/Calendar.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// What a first start (no saved progress) ends up with. Stars, statistics, medals, the endless
// best score and the lottery weights are not touched: they keep their program-start values.
void setLaunchDefaults(SavedProgress& progress, RunSettings& settings) {
    std::fill(std::begin(progress.gunOwnership), std::end(progress.gunOwnership), 0);
    progress.gunOwnership[0] = 2;
    std::fill(std::begin(progress.gunCondition), std::end(progress.gunCondition), 1.0f);
    std::fill(std::begin(progress.bullets), std::end(progress.bullets), 20);
    std::fill(std::begin(progress.equipmentOwnership), std::end(progress.equipmentOwnership), 0);
    std::fill(std::begin(progress.equipmentCondition), std::end(progress.equipmentCondition), 1.0f);
    progress.medkits = 0;
    progress.money = 0;
    sealMoneyBalance(progress);
    progress.augMoney = 0;
    progress.lotteryCount = 0;
    progress.shieldHintShown = 0;
    progress.reserved = 0;
    settings.level = 0;
    progress.carriedGun = 0;
    progress.wornEquipment = -1;
    progress.lotteryDraws = 1;
    std::fill(std::begin(progress.lastNewDay), std::end(progress.lastNewDay), 0);
    progress.levelLocked[0] = 0;
    std::fill(std::begin(progress.levelLocked) + 1, std::end(progress.levelLocked), 1);
    for (auto& task : progress.dailyTasks)
        std::fill(std::begin(task), std::end(task), 0);
    std::fill(std::begin(progress.visitedDays), std::end(progress.visitedDays), 0);
    progress.dayRingNext = 0;
    settings.noMoneyShowing = 0;
    progress.aimMode = 1;
    progress.loginMonth = 0;
    progress.loginDay = 0;
    progress.loginStreakDays = 0;
    progress.loginRewardTaken = 0;
    settings.shopScroll = 0;
}

void startNewDay(SavedProgress& progress, const eng::Date& today, int todayCode) {
    progress.loginRewardTaken = 0;
    progress.lastNewDay[0] = today.year;
    progress.lastNewDay[1] = today.month;
    progress.lastNewDay[2] = today.day;
    // Draws left over from earlier days are replaced, not added to.
    progress.lotteryDraws = 3;
    for (auto& task : progress.dailyTasks)
        std::fill(std::begin(task), std::end(task), 0);
    // readData keeps dayRingNext inside the ring; this guards direct writes too.
    if (progress.dayRingNext < 0 || progress.dayRingNext >= kDayRingSize)
        progress.dayRingNext = 0;
    progress.visitedDays[progress.dayRingNext] = todayCode;
    progress.dayRingNext += 1;
    if (progress.dayRingNext > kDayRingSize - 1)
        progress.dayRingNext = 0;
}

} // namespace

int dayCodeOf(int year, int month, int day) {
    return year * 10000 + month * 100 + day - 20000000;
}

bool getEveryLeat(const SavedProgress& progress, int dayCode) {
    // The search stops at the write position, so after a wrap the older codes beyond it are
    // forgotten; it never reaches past the ring's slots.
    const int last = std::min(progress.dayRingNext, kDayRingSlots - 1);
    for (int i = 0; i <= last; ++i)
        if (progress.visitedDays[i] == dayCode)
            return true;
    return false;
}

void GameOpenInit(SavedProgress& progress, RunSettings& settings) {
    setLaunchDefaults(progress, settings);
    readData(progress);
    const eng::Date today = eng::Calendar::instance().today();
    const int todayCode = dayCodeOf(today.year, today.month, today.day);
    const bool sameDay = progress.lastNewDay[0] == today.year && progress.lastNewDay[1] == today.month &&
                         progress.lastNewDay[2] == today.day;
    // A date still in the ring is a day already seen, so a clock set back gives no new day.
    if (!sameDay && !getEveryLeat(progress, todayCode))
        startNewDay(progress, today, todayCode);
    saveData(progress);
}
