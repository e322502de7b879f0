#include "RewardsFixture.h"
#include "game/shell/Progress.h"

#include "game/frontend/MainMenu.h"
#include "game/rewards/LoginStreakPopup.h"
#include "game/shell/Dialog.h"
#include "game/shell/GameMessages.h"
#include "game/shell/RunSettings.h"

#include <string>

namespace {

class LoginStreakPopupTest : public RewardsFixture {
protected:
    // The pop-up as the menu opens it.
    LoginStreakPopup* openPopup() {
        LoginStreakPopup* popup = show(LoginStreakPopup::create(savedProgress(), runSettings()), 100);
        step();
        return popup;
    }
    // Sprites of the pop-up that show `frameName`.
    int countShowing(LoginStreakPopup* popup, const std::string& frameName) const {
        int count = 0;
        for (eng::Node* child : popup->children())
            if (shows(dynamic_cast<eng::Sprite*>(child), frameName))
                ++count;
        return count;
    }
    // The next day's launch, as a player who opens the game once a day.
    void launchOn(eng::Date day) {
        date = day;
        relaunch();
        clearScreens();
    }
};

TEST_F(LoginStreakPopupTest, StreakCountsCalendarDays) {
    // Streak and last visit before (year 0: a store from before the year was saved), today,
    // streak after.
    struct Case {
        const char* what;
        int streak;
        eng::Date last;
        eng::Date today;
        int expected;
    } cases[] = {
        {"first ever start", 0, {0, 0, 0}, {2026, 12, 22}, 1},
        {"the next day", 1, {2026, 3, 10}, {2026, 3, 11}, 2},
        {"a day left out", 2, {2026, 3, 10}, {2026, 3, 12}, 1},
        {"31st to the 1st", 3, {2026, 1, 31}, {2026, 2, 1}, 4},
        {"31 December to 1 January", 5, {2026, 12, 31}, {2027, 1, 1}, 6},
        {"28 to 29 February, leap year", 2, {2028, 2, 28}, {2028, 2, 29}, 3},
        {"29 February to 1 March", 3, {2028, 2, 29}, {2028, 3, 1}, 4},
        {"28 February to 1 March", 2, {2027, 2, 28}, {2027, 3, 1}, 3},
        {"28 February to 1 March, leap year", 2, {2028, 2, 28}, {2028, 3, 1}, 1},
        {"15 May to 1 June", 3, {2026, 5, 15}, {2026, 6, 1}, 1},
        {"a year later, the next day's date", 3, {2025, 6, 1}, {2026, 6, 2}, 1},
        {"a year later, the same date", 4, {2025, 6, 1}, {2026, 6, 1}, 1},
        {"a clock set back a day", 4, {2026, 6, 2}, {2026, 6, 1}, 1},
        {"day 7 to day 1", 7, {2026, 6, 6}, {2026, 6, 7}, 1},
        {"day 6 to day 7", 6, {2026, 6, 6}, {2026, 6, 7}, 7},
        {"the same day again", 4, {2026, 3, 11}, {2026, 3, 11}, 4},
        {"a damaged streak day", 9, {2026, 3, 10}, {2026, 3, 11}, 1},
        {"old store: 31 December to 1 January", 5, {0, 12, 31}, {2027, 1, 1}, 6},
        {"old store: the next day", 2, {0, 3, 10}, {2026, 3, 11}, 3},
        {"old store: 29 February, then 1 March", 2, {0, 2, 29}, {2028, 3, 1}, 3},
        {"old store: 29 February, then 1 March a year on", 2, {0, 2, 29}, {2029, 3, 1}, 1},
        {"old store: the same day", 4, {0, 3, 11}, {2026, 3, 11}, 4},
        {"old store: 15 May to 1 June", 3, {0, 5, 15}, {2026, 6, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        savedProgress().loginStreakDays = c.streak;
        savedProgress().loginYear = c.last.year;
        savedProgress().loginMonth = c.last.month;
        savedProgress().loginDay = c.last.day;
        LoginStreakPopup::advanceStreak(savedProgress(), c.today);
        EXPECT_EQ(savedProgress().loginStreakDays, c.expected);
        EXPECT_EQ(savedProgress().loginYear, c.today.year);
        EXPECT_EQ(savedProgress().loginMonth, c.today.month);
        EXPECT_EQ(savedProgress().loginDay, c.today.day);
    }
}

// The year goes into the store with the day, so launches across a year's end keep counting.
TEST_F(LoginStreakPopupTest, LaunchesAcrossTheYearsEndKeepTheStreak) {
    setMoney(0);
    const eng::Date days[] = {{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}, {2027, 1, 2}};
    for (const eng::Date& day : days) {
        launchOn(day);
        tapOn(openPopup()->collectButton);
    }
    EXPECT_EQ(savedProgress().loginStreakDays, 4);
    EXPECT_EQ(savedProgress().money, 6000 + 10000 + 20000 + 40000);
    // Two weeks later the streak starts again.
    launchOn({2027, 1, 16});
    openPopup();
    EXPECT_EQ(savedProgress().loginStreakDays, 1);
}

TEST_F(LoginStreakPopupTest, PayoutIsTwiceTheBaseRewardOfTheDay) {
    const int expected[] = {6000, 10000, 20000, 40000, 60000, 80000, 100000};
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(LoginStreakPopup::payoutOf(day), expected[day - 1]) << day;
}

TEST_F(LoginStreakPopupTest, FirstStartHighlightsDayOneAndPays6000) {
    setMoney(0);
    LoginStreakPopup* popup = openPopup();
    EXPECT_EQ(savedProgress().loginStreakDays, 1);
    EXPECT_EQ(countShowing(popup, "lx_sml_top.png"), 1);
    EXPECT_EQ(countShowing(popup, "lx_sml_down.png"), 6);
    EXPECT_EQ(countShowing(popup, "lx_u_ok.png"), 0);
    EXPECT_TRUE(missingAssets().empty());

    // Day 1's tile is the highlighted one, at (175, 320) with its left edge.
    for (eng::Node* child : popup->children())
        if (shows(dynamic_cast<eng::Sprite*>(child), "lx_sml_top.png")) {
            EXPECT_EQ(child->position(), eng::Vec2(175, 320));
        }
    EXPECT_EQ(popup->dayIcons[0]->position(), eng::Vec2(175, 320));
    EXPECT_EQ(popup->dayIcons[4]->position(), eng::Vec2(230, 175));
    EXPECT_EQ(popup->dayIcons[6]->position(), eng::Vec2(470, 175));

    // A touch beside the button does nothing: the pop-up has no close button.
    tap({700, 400});
    EXPECT_TRUE(holds(frontEndScene(), popup));

    tapOn(popup->collectButton);
    EXPECT_EQ(savedProgress().money, 6000);
    EXPECT_EQ(savedProgress().loginRewardTaken, 1);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[47]) + "6000");
    EXPECT_EQ(runSettings().dialogId, 110);
    EXPECT_NE(findOne<Dialog>(), nullptr);
    EXPECT_FALSE(holds(frontEndScene(), popup));

    // Collected and saved: a restart on the same day finds it so.
    relaunch();
    EXPECT_EQ(savedProgress().loginRewardTaken, 1);
    EXPECT_EQ(savedProgress().money, 6000);
}

TEST_F(LoginStreakPopupTest, SevenConsecutiveDaysPayTheWholeCycleAndTheEighthStartsAgain) {
    setMoney(0);
    const int pay[] = {6000, 10000, 20000, 40000, 60000, 80000, 100000, 6000};
    int total = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The 28th of February to the 7th of March, across the month's end.
        launchOn(i == 0 ? eng::Date{2026, 2, 28} : eng::Date{2026, 3, i});
        EXPECT_EQ(savedProgress().loginRewardTaken, 0);
        LoginStreakPopup* popup = openPopup();
        const int streakDay = i % 7 + 1;
        EXPECT_EQ(savedProgress().loginStreakDays, streakDay);
        EXPECT_EQ(countShowing(popup, "lx_u_ok.png"), streakDay - 1);
        EXPECT_EQ(countShowing(popup, "lx_sml_top.png"), 1);
        tapOn(popup->collectButton);
        total += pay[i];
        EXPECT_EQ(savedProgress().money, total);
        EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[47]) + std::to_string(pay[i]));
    }
}

TEST_F(LoginStreakPopupTest, BuildingItAgainOnTheSameDayKeepsTheStreak) {
    setMoney(0);
    launchOn({2026, 5, 10});
    tapOn(openPopup()->collectButton);
    launchOn({2026, 5, 11});
    LoginStreakPopup* first = openPopup();
    ASSERT_EQ(savedProgress().loginStreakDays, 2);

    // The player leaves before collecting (the app is closed) and comes back the same day.
    first->removeFromParent(true);
    launchOn({2026, 5, 11});
    EXPECT_EQ(savedProgress().loginStreakDays, 2);
    LoginStreakPopup* second = openPopup();
    EXPECT_EQ(savedProgress().loginStreakDays, 2);
    // And once more in the same run, as when the menu is shown again.
    second->removeFromParent(true);
    LoginStreakPopup* third = openPopup();
    EXPECT_EQ(savedProgress().loginStreakDays, 2);
    EXPECT_EQ(countShowing(third, "lx_u_ok.png"), 1);
    tapOn(third->collectButton);
    EXPECT_EQ(savedProgress().money, 6000 + 10000);

    // The next day goes on from there.
    launchOn({2026, 5, 12});
    openPopup();
    EXPECT_EQ(savedProgress().loginStreakDays, 3);
}

TEST_F(LoginStreakPopupTest, MenuOpensItWhileTheRewardIsUncollected) {
    // The launch shows the intro; the menu that follows opens the pop-up 0.5 s after it shows.
    relaunch();
    ASSERT_TRUE(stepUntil([this] { return findOne<LoginStreakPopup>() != nullptr; }, 60 * 60));
    LoginStreakPopup* popup = findOne<LoginStreakPopup>();
    EXPECT_EQ(popup->zOrder(), 100);
    tapOn(popup->collectButton);
    step(200);

    // Collected today: the menu shown after the next launch opens nothing.
    relaunch();
    ASSERT_TRUE(stepUntil([this] { return findOne<MainMenu>() != nullptr; }, 60 * 60));
    step(60);
    EXPECT_EQ(findOne<LoginStreakPopup>(), nullptr);
}

} // namespace
