// Three consecutive days of a player who collects the login reward every day and, on the third,
// spins the prize wheel and plays the slot machine, through the real executable and its store.
#include "SniperRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The screens on the way, in design points: the login pop-up's collect button, the menu's play
// button, mission 0 on the map, the hub's lottery and slot-machine buttons, the wheel's start and
// back buttons, and the first slot machine.
constexpr const char* kMenuUp = "wait 900\n"; // the story intro, then the menu and its pop-up
constexpr const char* kCollect = "tap 400 80\nwait 150\n";
constexpr const char* kToTheHub = "tap 562 191\nwait 60\ntap 150 290\nwait 60\n";
constexpr const char* kSpin = "tap 640 70\nwait 200\n";

int64_t valueOf(const eng::Json& dump, const char* section, const std::string& key) {
    const eng::Json* v = eng::member(*eng::member(dump, section), key);
    return v && v->is_number_integer() ? v->get<int64_t>() : -1;
}
int64_t progress(const eng::Json& dump, const std::string& key) {
    return valueOf(dump, "progress", key);
}

std::vector<std::string> screens(const eng::Json& dump) {
    std::vector<std::string> out;
    const eng::Json* children = eng::member(*eng::member(dump, "scene"), "children");
    if (!children || !children->get_ptr<const eng::Json::array_t*>())
        return out;
    for (const eng::Json& child : *children->get_ptr<const eng::Json::array_t*>())
        if (const eng::Json* name = eng::member(child, "class"); name && name->get_ptr<const std::string*>())
            out.push_back(*name->get_ptr<const std::string*>());
    return out;
}

bool shows(const eng::Json& dump, const std::string& screen) {
    for (const std::string& s : screens(dump))
        if (s == screen)
            return true;
    return false;
}

RunResult playDay(SniperRun& sniper, const char* date, const std::string& script) {
    return sniper.run({"--headless", "--no-render", "--date", date, "--seed", "1", "--script", "-"}, script);
}

TEST(RewardsScenario, ThreeDaysOfLoginRewardsThenTheWheelAndTheSlotMachine) {
    SniperRun sniper;
    struct Day {
        const char* date;
        int64_t payout;
    } days[] = {{"2026-03-09", 6000}, {"2026-03-10", 10000}, {"2026-03-11", 20000}};
    int64_t money = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(days[i].date);
        std::string script = std::string(kMenuUp) + "dump popup.json\n" + kCollect + "dump collected.json\n";
        if (i == 2) {
            script += std::string(kToTheHub) + "tap 515 150\nwait 30\ndump wheel.json\n";
            script += std::string(kSpin) + kSpin + kSpin + "dump free.json\n" + kSpin + "dump paid.json\n";
            script += "tap 65 454\nwait 30\ntap 645 150\nwait 30\ndump machines.json\n";
            script += "tap 351 183\nwait 150\ndump played.json\n";
        }
        const RunResult r = playDay(sniper, days[i].date, script);
        ASSERT_EQ(r.exitStatus, 0) << r.err;
        auto popup = sniper.dump("popup.json");
        auto collected = sniper.dump("collected.json");
        ASSERT_TRUE(popup && collected);
        EXPECT_TRUE(shows(*popup, "LoginStreakPopup"));
        EXPECT_EQ(progress(*popup, "g_SaveLianXuEnterDay"), i + 1);
        EXPECT_FALSE(shows(*collected, "LoginStreakPopup"));
        money += days[i].payout;
        EXPECT_EQ(progress(*collected, "GameMoney"), money);
        EXPECT_EQ(progress(*collected, "g_SaveLianXuFur"), 1);
    }

    auto wheel = sniper.dump("wheel.json");
    auto free = sniper.dump("free.json");
    auto paid = sniper.dump("paid.json");
    auto machines = sniper.dump("machines.json");
    auto played = sniper.dump("played.json");
    ASSERT_TRUE(wheel && free && paid && machines && played);
    EXPECT_TRUE(shows(*wheel, "PrizeWheel"));
    EXPECT_EQ(progress(*wheel, "g_nPrizeSum"), 3);
    // Three free spins cost nothing; the fourth costs 10000.
    EXPECT_EQ(progress(*free, "g_nPrizeSum"), 0);
    EXPECT_EQ(progress(*free, "GameMoney"), money);
    EXPECT_EQ(progress(*paid, "GameMoney"), money - 10000);
    EXPECT_TRUE(shows(*machines, "SlotMachine"));
    EXPECT_FALSE(shows(*machines, "PrizeWheel"));

    // The slot machine's first machine: 5000 in, one of its amounts out, told in the notice.
    const std::string* notice =
        eng::member(*eng::member(*played, "state"), "g_sTostStr")->get_ptr<const std::string*>();
    ASSERT_NE(notice, nullptr);
    const std::string prefix = "恭喜获得钞票 ";
    ASSERT_EQ(notice->rfind(prefix, 0), 0u) << *notice;
    const int64_t slotPayout = std::stoll(notice->substr(prefix.size()));
    const std::vector<int64_t> amounts = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 10000};
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), slotPayout), amounts.end()) << slotPayout;
    const int64_t finalMoney = money - 10000 - 5000 + slotPayout;
    EXPECT_EQ(progress(*played, "GameMoney"), finalMoney);

    // A new process on the same day reads all of it back from the store.
    const RunResult again = playDay(sniper, "2026-03-11", "wait 2\ndump store.json\n");
    ASSERT_EQ(again.exitStatus, 0) << again.err;
    auto store = sniper.dump("store.json");
    ASSERT_TRUE(store);
    EXPECT_EQ(progress(*store, "GameMoney"), finalMoney);
    EXPECT_EQ(progress(*store, "g_SaveLianXuEnterDay"), 3);
    EXPECT_EQ(progress(*store, "g_SaveLianXuFur"), 1);
    EXPECT_EQ(progress(*store, "g_nPrizeSum"), 0);
    EXPECT_EQ(progress(*store, "g_SaveMonth"), 3);
    EXPECT_EQ(progress(*store, "g_SaveDay"), 11);

    // Four prizes moved the wheel's weights within their pairs; the wins are in the store.
    const int64_t full[] = {400, 300, 200, 60, 40};
    const int64_t step[] = {20, 15, 10, 3, 2};
    int64_t commonWins = 0;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const int64_t common = progress(*store, "jl" + std::to_string(k));
        const int64_t rare = progress(*store, "jl" + std::to_string(k + 5));
        EXPECT_EQ(common + rare, full[k]);
        EXPECT_EQ((full[k] - common) % step[k], 0);
        commonWins += (full[k] - common) / step[k];
        if (k > 0 && common < full[k]) {
            EXPECT_EQ(progress(*store, "fly_openData" + std::to_string(k - 1)), 1);
        }
    }
    EXPECT_GE(commonWins, 1);
    EXPECT_LE(commonWins, 4);
    const int64_t medKits = progress(*store, "GameHpNum");
    EXPECT_EQ(medKits % 3, 0);
    EXPECT_GE(medKits / 3, (400 - progress(*store, "jl0")) / 20);
}

} // namespace
