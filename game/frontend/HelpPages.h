// Four full-screen help pictures, paged with one button. Shown before the very first mission
// (then the mission starts when they close) and from the mission HUD's help button (then they
// close back into the mission).
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class HelpPages : public eng::Layer {
public:
    static HelpPages* create(SavedProgress& progress, RunSettings& settings);
    ~HelpPages() override;
    bool init() override;

    // The next page, or the end of the help after the last one.
    virtual void gameTime(eng::MenuItem* sender);
    virtual void onBack(eng::MenuItem* sender);

    static constexpr int kPageCount = 4;

    eng::Sprite* pageSprite = nullptr;
    int pageIndex = 0;

protected:
    HelpPages(SavedProgress& progress, RunSettings& settings);

private:
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;
};
