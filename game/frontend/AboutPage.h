// The service page: two panels that slide in with the service information drawn on them, and a
// back button to the main menu.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
}

struct RunSettings;
struct SavedProgress;

class AboutPage : public eng::Layer {
    // Handed back to the menu the screen returns to.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static AboutPage* create(SavedProgress& progress, RunSettings& settings);
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);

protected:
    AboutPage(SavedProgress& progress, RunSettings& settings) : progress_(progress), settings_(settings) {}
};
