// The launch step of the progress: defaults, the saved values, then the daily roll-over.
#include "engine/base/Calendar.h"
#include "game/shell/Money.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/shell/RunState.h"

#include <algorithm>
#include <iterator>

namespace {

// What a first start (no saved progress) ends up with. Stars, statistics, medals, the endless
// best score and the lottery weights are not touched: they keep their program-start values.
void setLaunchDefaults() {
    std::fill(std::begin(gun_openData), std::end(gun_openData), 0);
    gun_openData[0] = 2;
    std::fill(std::begin(gun_mosunData), std::end(gun_mosunData), 1.0f);
    std::fill(std::begin(gun_zd), std::end(gun_zd), 20);
    std::fill(std::begin(fly_openData), std::end(fly_openData), 0);
    std::fill(std::begin(fay_mosunData), std::end(fay_mosunData), 1.0f);
    GameHpNum = 0;
    GameMoney = 0;
    sealMoneyBalance();
    g_AugMoney = 0;
    g_ChouJiangNum = 0;
    g_nDunHelp = 0;
    Zorv_NewStr0307 = 0;
    runSettings().level = 0;
    GameGun_Index = 0;
    GameEqul_Index = -1;
    g_nPrizeSum = 1;
    std::fill(std::begin(GameDay), std::end(GameDay), 0);
    GameLevelSuf[0] = 0;
    std::fill(std::begin(GameLevelSuf) + 1, std::end(GameLevelSuf), 1);
    for (auto& task : EveryDay)
        std::fill(std::begin(task), std::end(task), 0);
    std::fill(std::begin(g_SaveEverySum), std::end(g_SaveEverySum), 0);
    g_EveryT = 0;
    runSettings().noMoneyShowing = 0;
    g_OperMode = 1;
    g_SaveMonth = 0;
    g_SaveDay = 0;
    g_SaveLianXuEnterDay = 0;
    g_SaveLianXuFur = 0;
    runSettings().shopScroll = 0;
}

void startNewDay(const eng::Date& today, int todayCode) {
    g_SaveLianXuFur = 0;
    GameDay[0] = today.year;
    GameDay[1] = today.month;
    GameDay[2] = today.day;
    // Draws left over from earlier days are replaced, not added to.
    g_nPrizeSum = 3;
    for (auto& task : EveryDay)
        std::fill(std::begin(task), std::end(task), 0);
    // readData keeps g_EveryT inside the ring; this guards direct writes too.
    if (g_EveryT < 0 || g_EveryT >= kDayRingSize)
        g_EveryT = 0;
    g_SaveEverySum[g_EveryT] = todayCode;
    g_EveryT += 1;
    if (g_EveryT > kDayRingSize - 1)
        g_EveryT = 0;
}

} // namespace

int dayCodeOf(int year, int month, int day) {
    return year * 10000 + month * 100 + day - 20000000;
}

bool getEveryLeat(int dayCode) {
    // The search stops at the write position, so after a wrap the older codes beyond it are
    // forgotten; it never reaches past the ring's slots.
    const int last = std::min(g_EveryT, kDayRingSlots - 1);
    for (int i = 0; i <= last; ++i)
        if (g_SaveEverySum[i] == dayCode)
            return true;
    return false;
}

void GameOpenInit() {
    setLaunchDefaults();
    readData();
    const eng::Date today = eng::Calendar::instance().today();
    const int todayCode = dayCodeOf(today.year, today.month, today.day);
    const bool sameDay = GameDay[0] == today.year && GameDay[1] == today.month && GameDay[2] == today.day;
    // A date still in the ring is a day already seen, so a clock set back gives no new day.
    if (!sameDay && !getEveryLeat(todayCode))
        startNewDay(today, todayCode);
    saveData();
}
