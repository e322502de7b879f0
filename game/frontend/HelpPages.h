// Four full-screen help pictures, paged with one button. Shown before the very first mission
// (then the mission starts when they close) and from the mission HUD's help button (then they
// close back into the mission).
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Sprite;
} // namespace eng

struct SavedProgress;

class HelpPages : public eng::Layer {
public:
    static HelpPages* create(SavedProgress& progress);
    ~HelpPages() override;
    bool init() override;

    // The next page, or the end of the help after the last one.
    virtual void gameTime(eng::MenuItem* sender);
    virtual void onBack(eng::MenuItem* sender);

    static constexpr int kPageCount = 4;

    eng::Sprite* pageSprite = nullptr;
    int pageIndex = 0;

protected:
    explicit HelpPages(SavedProgress& progress);

private:
    // The progress the screen reads and changes; it outlives every screen.
    SavedProgress& progress_;
};
