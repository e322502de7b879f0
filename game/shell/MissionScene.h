// The mission host: the battlefield, the scope view over it and the HUD on top, plus whatever
// pop-ups the mission opens (aiming-mode chooser, help pages, result screens, dialogs).
#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <vector>

struct RunSettings;
struct SavedProgress;

class MissionScene : public eng::Scene {
public:
    // `progress` is what the mission plays on, `settings` the run it is part of; both outlive the host.
    static MissionScene* create(SavedProgress& progress, RunSettings& settings);
    ~MissionScene() override;
    bool init() override;

    eng::SpriteFrameCache* frameCache = nullptr;
    // The state of the mission in progress, made by the mission's folder when the mission starts
    // and kept while this host lives (its layers hold it too).
    eng::RefPtr<eng::Ref> mission;

    // Z-orders of the mission's layers and pop-ups inside the host.
    static constexpr int kBattlefieldZ = 0;
    static constexpr int kScopeZ = 0;
    static constexpr int kHudZ = 15;

    SavedProgress& progress() const { return progress_; }
    RunSettings& settings() const { return settings_; }

protected:
    MissionScene(SavedProgress& progress, RunSettings& settings);

private:
    SavedProgress& progress_;
    RunSettings& settings_;
    std::vector<eng::AtlasUse> atlasUses_;
};
