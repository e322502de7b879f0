// The story intro, first screen of every launch: a logo, then a figure crossing a burning town's
// road under fire, then the main menu. It runs on a half-second script; once it has been seen
// (introSeen), a touch at a later launch skips straight to the menu.
#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace eng {
class Node;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class StoryIntro : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static StoryIntro* create(SavedProgress& progress, RunSettings& settings);
    ~StoryIntro() override;
    bool init() override;

    // The script step, every 0.5 s.
    virtual void runScriptStep();
    // A touch skips the intro when it may be skipped.
    bool touchBegan(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;

    // The intro's atlases are in this cache; the running figure looks its frames up here.
    eng::SpriteFrameCache* frameCache = nullptr;
    eng::Node* roleSprite = nullptr;
    eng::Sprite* logoSprite = nullptr;
    int scriptTick = -8;
    // Whether a touch skips it: from the launch after the one that first showed it.
    const bool skippable;

protected:
    StoryIntro(SavedProgress& progress, RunSettings& settings);

private:
    void handOver();
    std::vector<eng::AtlasUse> atlasUses_;
};
