/*
 * Follows the daily tasks from progress to payment: through the panel that shows and pays them,
 * the hub that opens the panel, and the rules that mark a goal as reached. Each task has two saved
 * numbers, today's count and a state that goes from 0 (running) to 1 (reached) to 2 (collected).
 * Building the panel or the hub raises running tasks to 1, and a press on a task's button pays and
 * sets 2. The tests write counts straight into the saved progress, so they have to do it before
 * the screen is built.
 */
#include "RewardsFixture.h"
#include "game/shell/Progress.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "game/frontend/MissionHub.h"
#include "game/rewards/DailyTaskPanel.h"
#include "game/shell/DailyTasks.h"
#include "game/shell/Dialog.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/RunSettings.h"

#include <string>

namespace {

class DailyTaskPanelTest : public RewardsFixture {
protected:
    DailyTaskPanel* openPanel() {
        DailyTaskPanel* panel = show(DailyTaskPanel::create(savedProgress(), runSettings()), 1);
        step(50); // the panel slides in over 0.8 s
        return panel;
    }
    // Waits until the notice of a collected reward has closed itself.
    void waitForNoticeToClose() {
        // The time limit is 200 steps. A failed ASSERT leaves only this helper, so the calling
        // test goes on. With no notice open it returns without waiting for one.
        ASSERT_TRUE(stepUntil([] { return runSettings().dialogOpen == 0; }, 200));
    }
};

TEST_F(DailyTaskPanelTest, TaskCountsStatesAndRewardsThroughADay) {
    // Entry: count today, goal reached or not, reward.
    struct Case {
        int task;
        int count;
        bool done;
        int reward;
    } cases[] = {
        {3, 5, true, 3000}, {4, 120, true, 3000}, {5, 299, false, 3000},
        {6, 3, true, 2000}, {7, 50, true, 5000},
    };
    // Only the counts are set; the states checked below come from opening the panel.
    for (const Case& c : cases)
        savedProgress().dailyTasks[c.task][0] = c.count;
    setMoney(0);
    DailyTaskPanel* panel = openPanel();

    // The sum expected so far: 3000, 6000, 6000, 8000 and 13000 after the five tasks, the third
    // paying nothing because 299 is one short of its goal.
    int money = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(savedProgress().dailyTasks[c.task][1], c.done ? 1 : 0);
        EXPECT_EQ(panel->countLabels[c.task]->string(), std::to_string(c.count));
        timesPlayed("button_0.mp3");
        tapOn(panel->taskButtons[c.task]);
        // The button clicks for an unfinished task too; the sound does not mean that anything was
        // paid.
        EXPECT_EQ(timesPlayed("button_0.mp3"), 1);
        if (c.done) {
            money += c.reward;
            EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[28]) + std::to_string(c.reward));
            EXPECT_EQ(runSettings().dialogId, 110);
            EXPECT_EQ(savedProgress().dailyTasks[c.task][1], 2);
            // The button is made invisible but stays in its slot, so it can still be tapped. State
            // 2 is what stops a second payment.
            EXPECT_EQ(panel->taskButtons[c.task]->opacity(), 0);
        } else {
            EXPECT_EQ(savedProgress().dailyTasks[c.task][1], 0);
        }
        EXPECT_EQ(savedProgress().money, money);
        waitForNoticeToClose();
        // A second press never pays again.
        tapOn(panel->taskButtons[c.task]);
        EXPECT_EQ(savedProgress().money, money);
        EXPECT_EQ(runSettings().dialogOpen, 0);
    }

    // Collected tasks keep their place with an invisible button when the panel is built again.
    panel->onClose(nullptr);
    step();
    DailyTaskPanel* again = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        ASSERT_NE(again->taskButtons[c.task], nullptr);
        EXPECT_EQ(again->taskButtons[c.task]->opacity(), c.done ? 0 : 255);
    }
    // The new panel has to go by the saved state: a tap on the invisible button of a collected
    // task must not pay there either.
    tapOn(again->taskButtons[4]);
    EXPECT_EQ(savedProgress().money, money);
}

// Task 3 is collected and task 4 is reached but left alone, so the restart has to bring back both
// a 2 and a 1.
TEST_F(DailyTaskPanelTest, RewardsSurviveARestartAndANewDateStartsAFreshDay) {
    savedProgress().dailyTasks[3][0] = 5;
    savedProgress().dailyTasks[4][0] = 100;
    setMoney(0);
    DailyTaskPanel* panel = openPanel();
    tapOn(panel->taskButtons[3]);
    ASSERT_EQ(savedProgress().money, 3000);

    // The same day: the collected task stays collected, the other one is still to collect.
    relaunch();
    clearScreens();
    EXPECT_EQ(savedProgress().money, 3000);
    EXPECT_EQ(savedProgress().dailyTasks[3][0], 5);
    EXPECT_EQ(savedProgress().dailyTasks[3][1], 2);
    EXPECT_EQ(savedProgress().dailyTasks[4][1], 1);

    // The next day every count shows 0 and every task runs again.
    date = {date.year, date.month, date.day + 1};
    relaunch();
    clearScreens();
    DailyTaskPanel* nextDay = openPanel();
    // The new date clears counts and states alike. Task 4's reward, never collected, is gone with
    // them, while the 3000 already paid stays.
    for (int task = kFirstDailyTask; task <= kLastDailyTask; ++task) {
        SCOPED_TRACE(task);
        EXPECT_EQ(savedProgress().dailyTasks[task][0], 0);
        EXPECT_EQ(savedProgress().dailyTasks[task][1], 0);
        EXPECT_EQ(nextDay->countLabels[task]->string(), "0");
        EXPECT_EQ(nextDay->taskButtons[task]->opacity(), 255);
    }
    EXPECT_EQ(savedProgress().money, 3000);
}

TEST_F(DailyTaskPanelTest, ShieldKeepsTheHubBeneathUntouchableAndCloseUncoversIt) {
    MissionHub* hub = show(MissionHub::create(savedProgress(), runSettings()), 0);
    DailyTaskPanel* panel = openPanel();
    EXPECT_TRUE(missingAssets().empty());
    // The panel slid from (-300, 240) to (250, 240).
    EXPECT_EQ(panel->panel->position(), eng::Vec2(250, 240));

    // The hub's start button lies beside the panel; the shield takes the touch.
    tap({575, 20});
    step(5);
    // The hub still being there shows that its start button never got the touch.
    EXPECT_TRUE(holds(frontEndScene(), hub));
    EXPECT_TRUE(holds(frontEndScene(), panel));

    timesPlayed("button_0.mp3");
    // Found as the last child of the menu, so the close button has to be the last one added to it.
    tapOn(panel->taskMenu->children().back()); // the close button
    EXPECT_EQ(timesPlayed("button_0.mp3"), 1);
    EXPECT_FALSE(holds(frontEndScene(), panel));
    EXPECT_TRUE(holds(frontEndScene(), hub));
}

TEST_F(DailyTaskPanelTest, HubOpensThePanelByItselfAfterFiveMissionsToday) {
    savedProgress().dailyTasks[3][0] = 5;
    setMoney(0);
    show(MissionHub::create(savedProgress(), runSettings()), 0);
    // The hub marks the reached task while it is being built, before any step has run; opening the
    // panel comes later.
    EXPECT_EQ(savedProgress().dailyTasks[3][1], 1);
    // The hub looks once, on its first 0.3 s beat.
    step(17);
    // At 60 steps a second 0.3 s is 18 steps: after 17 the panel must not be there yet, after 19
    // it must.
    EXPECT_EQ(findOne<DailyTaskPanel>(), nullptr);
    step(2);
    DailyTaskPanel* panel = findOne<DailyTaskPanel>();
    ASSERT_NE(panel, nullptr);
    // Lets the panel finish sliding in, so the tap meets a button that has stopped moving.
    step(50);
    tapOn(panel->taskButtons[3]);
    EXPECT_EQ(savedProgress().money, 3000);
    EXPECT_EQ(runSettings().dialogText, std::string(g_sMessage[28]) + "3000");
    ASSERT_NE(findOne<Dialog>(), nullptr);
    EXPECT_EQ(findOne<Dialog>()->dialogText(), std::string(g_sMessage[28]) + "3000");
}

// Meeting a goal exactly is enough: 5 for task 3, 100 for task 4, 300 for task 5, 50 for task 7. A
// collected task stays at 2 however high its count, and tasks 0 and 2 are never marked, even at
// 999.
TEST(DailyTasks, GoalsMarkRunningTasksOnly) {
    // count, state before, state after.
    struct Case {
        int task, count, before, after;
    } cases[] = {
        {3, 4, 0, 0}, {3, 5, 0, 1},  {4, 100, 0, 1}, {4, 120, 2, 2}, {5, 300, 0, 1},
        {6, 2, 0, 0}, {7, 50, 0, 1}, {7, 49, 0, 0},  {0, 999, 0, 0}, {2, 999, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.task << " " << c.count);
        // The saved progress is shared by all cases and no fixture resets it here. An entry left
        // at 1 by the case before would be found by firstCollectableDailyTask() in place of -1.
        for (auto& entry : savedProgress().dailyTasks)
            entry[0] = entry[1] = 0;
        savedProgress().dailyTasks[c.task][0] = c.count;
        savedProgress().dailyTasks[c.task][1] = c.before;
        markReachedDailyTasks(savedProgress());
        EXPECT_EQ(savedProgress().dailyTasks[c.task][1], c.after);
        // Only state 1 is collectable: running and collected tasks both give -1.
        EXPECT_EQ(firstCollectableDailyTask(savedProgress()), c.after == 1 ? c.task : -1);
    }
    // Leaves no counts or states behind for tests that run later in the same process.
    for (auto& entry : savedProgress().dailyTasks)
        entry[0] = entry[1] = 0;
}

} // namespace
