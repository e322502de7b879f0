// The consecutive-login pop-up: building it advances the seven-day streak by today's date; it
// shows the seven days with today's highlighted and the days already passed ticked, and stays
// until the player collects twice the day's base reward. The main menu opens it while today's
// reward is uncollected.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
struct Date;
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class LoginStreakPopup : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static LoginStreakPopup* create(SavedProgress& progress, RunSettings& settings);
    ~LoginStreakPopup() override;
    bool init() override;

    // The collect button: pays, notes today as collected and closes the pop-up.
    virtual void onCollect(eng::MenuItem* sender);

    // Moves the streak (loginStreakDays and the date of the last visit) on to `today` and
    // saves. The next calendar day advances it (7 goes back to 1), across month and year ends;
    // the same day keeps it; any other day starts it again at 1.
    static void advanceStreak(SavedProgress& progress, const eng::Date& today);
    // What the collect button pays on streak day `streakDay` (1 to 7): twice its base reward.
    static int payoutOf(int streakDay);

    eng::Sprite* background = nullptr;
    eng::Sprite* dayIcons[7] = {};
    eng::MenuItem* collectButton = nullptr;

protected:
    LoginStreakPopup(SavedProgress& progress, RunSettings& settings);
};
