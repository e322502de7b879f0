/*
 * Shows each daily task as a row with its count and a button, and pays a reward when the button of
 * a finished task is pressed. init marks the reached tasks before it builds the rows, because each
 * button's look is chosen from the stored state at that moment. A press is traced back to its task
 * by comparing the sender with taskButtons, and a button with opacity 0 counts as spent.
 */
#include "game/rewards/DailyTaskPanel.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/rewards/PopupParts.h"
#include "game/rewards/RewardNotice.h"
#include "game/shell/DailyTasks.h"
#include "game/shell/FrontEndUi.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "game/shell/Progress.h"
#include "game/shell/Sound.h"

#include <vector>

namespace {
constexpr float kRowStep = 51;
constexpr float kButtonX = 366, kButtonTopY = 392;
constexpr float kCountX = 125, kCountTopY = 390;
constexpr float kCountScale = 0.58f;
constexpr eng::Vec2 kClosePosition{430, 422};
constexpr eng::Vec2 kCorner{0, 0};

// Values of dailyTasks[task][1]; dailyTasks[task][0] is the count shown in the row.
enum TaskState { kRunning = 0, kDone = 1, kCollected = 2 };
} // namespace

DailyTaskPanel::DailyTaskPanel(SavedProgress& progress, RunSettings& settings)
    : progress_(progress), settings_(settings) {}

DailyTaskPanel::~DailyTaskPanel() {}

DailyTaskPanel* DailyTaskPanel::create(SavedProgress& progress, RunSettings& settings) {
    return eng::adoptCreated(new DailyTaskPanel(progress, settings),
                             [](DailyTaskPanel* layer) { return layer->init(); });
}

bool DailyTaskPanel::init() {
    if (!Layer::init())
        return false;
    markReachedTasks();
    addPopupBackdrop(this);
    panel = addSlidingPanel(this, "every_bg_1.png");

    std::vector<eng::MenuItem*> items;
    for (int task = kFirstDailyTask; task <= kLastDailyTask; ++task) {
        taskButtons[task] = makeTaskButton(task);
        items.push_back(taskButtons[task]);
        // The task's own index sets the row, so the count and the button must use the same step to
        // stay level: task 2 has its count at 390 - 102 = 288 and its button at 392 - 102 = 290.
        countLabels[task] = placed(moneyDigits(progress_.dailyTasks[task][0], kCountScale),
                                   {kCountX, kCountTopY - kRowStep * task});
        panel->addChild(countLabels[task]);
    }
    items.push_back(
        placed(frameButton("every_exit.png", "every_exit.png", [this](eng::MenuItem* s) { onClose(s); }),
               kClosePosition, kCorner));

    taskMenu = eng::Menu::createWithItems(items);
    taskMenu->setAnchorPoint({0, 0});
    taskMenu->setPosition({0, 0});
    panel->addChild(taskMenu);
    return true;
}

eng::MenuItem* DailyTaskPanel::makeTaskButton(int task) {
    // Done and collected tasks share one picture, and the opacity below tells them apart. A
    // running task's button can be pressed too; whether anything is paid is decided in onTask.
    const char* picture = progress_.dailyTasks[task][1] != kRunning ? "every_ok.png" : "every_ok_1.png";
    eng::MenuItemSprite* button =
        placed(frameButton(picture, picture, [this](eng::MenuItem* s) { onTask(s); }),
               {kButtonX, kButtonTopY - kRowStep * task}, kCorner);
    // A collected task keeps its place, but its button is gone from sight.
    if (progress_.dailyTasks[task][1] == kCollected)
        button->setOpacity(0);
    return button;
}

int DailyTaskPanel::markReachedTasks() {
    markReachedDailyTasks(progress_);
    return 0;
}

void DailyTaskPanel::onTask(eng::MenuItem* sender) {
    // Stays -1 for a sender that is none of the task buttons, and the call then ends after the
    // sound.
    int task = -1;
    for (int i = kFirstDailyTask; i <= kLastDailyTask; ++i)
        if (taskButtons[i] == sender)
            task = i;
    playSound(progress_, "button_", 0);
    // A collected task's button is still there, unseen, and does nothing.
    if (task < 0 || sender->opacity() == 0)
        return;
    // A result of 0 opens no notice and leaves the button in sight, so the task can be tried again
    // later. After a payment the opacity of 0 makes the next press stop at the check above.
    if (const int reward = collectDailyTaskReward(progress_, task)) {
        openRewardNotice(this, progress_, settings_, g_sMessage[28], reward);
        sender->setOpacity(0);
    }
}

void DailyTaskPanel::onClose(eng::MenuItem*) {
    playSound(progress_, "button_", 0);
    removeFromParent(true);
}
