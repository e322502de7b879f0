// The daily-task panel: today's count of each of the five tasks and, for a finished task, the
// button that collects its money reward, once per day. A pop-up over the mission hub: it slides
// in from the left, and a touch shield keeps the hub beneath from being touched until it closes.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class LabelAtlas;
class Menu;
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class DailyTaskPanel : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static DailyTaskPanel* create(SavedProgress& progress, RunSettings& settings);
    ~DailyTaskPanel() override;
    bool init() override;

    // A task button: collects the reward of its task when the task is done and not collected.
    virtual void onTask(eng::MenuItem* sender);
    // The close button.
    virtual void onClose(eng::MenuItem* sender);
    // Marks the tasks that reached their goal as done; returns 0.
    virtual int markReachedTasks();

    eng::Sprite* panel = nullptr;
    eng::Menu* taskMenu = nullptr;
    // One per dailyTasks entry; only the entries kFirstDailyTask..kLastDailyTask are tasks.
    eng::MenuItem* taskButtons[8] = {};
    eng::LabelAtlas* countLabels[8] = {};

protected:
    DailyTaskPanel(SavedProgress& progress, RunSettings& settings);

private:
    eng::MenuItem* makeTaskButton(int task);
};
