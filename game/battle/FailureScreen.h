// The failure screen of a campaign mission: back to the map, or try the mission again from its
// hub. A lost mission changes no progress.
#pragma once

#include "game/battle/ResultScreen.h"

class FailureScreen : public ResultScreen {
public:
    static FailureScreen* create(SavedProgress& progress, RunSettings& settings);
    bool init() override;

    // Back to the mission hub of the same mission.
    virtual void onRetry();
    // Back to the campaign map.
    virtual void onBack();

protected:
    FailureScreen(SavedProgress& progress, RunSettings& settings) : ResultScreen(progress, settings) {}
};
