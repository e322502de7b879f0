// The front-end host: menus, map, hub, shops and side screens are its child layers, over a money
// panel that shows the balance.
#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace eng {
class LabelAtlas;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class FrontEndScene : public eng::Scene {
public:
    // `progress` is shown on the money panel; it and the run's `settings` are handed to the notices the host
    // opens and outlive it.
    static FrontEndScene* create(SavedProgress& progress, RunSettings& settings);
    ~FrontEndScene() override;
    bool init() override;
    void onEnter() override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    // Starts decoding all of the front end's atlases on the loader's worker. A host decodes
    // them behind its first screen, once the intro (which keeps to its own pictures) is over.
    static void decodeAtlasesAhead();
    // The front end's atlases are in pages: kMenuPage (of both), what the menu shows as it opens
    // with the login pop-up; kHubPage (of the main one), what the map and the hub show; and the
    // rest. This starts decoding the page of each atlas that has it.
    static constexpr const char* kMenuPage = "menu";
    static constexpr const char* kHubPage = "hub";
    static void decodePageAhead(const char* page);
    // Behind a mission's result, with the front end's atlases gone: loads what the map or the
    // hub, the two ways back, shows first, and keeps it until the next scene change.
    static void preloadReturnFromMission();
    // Lets go of this host's hold on its atlases once the front end is being left: they then
    // stay only while a screen shows their frames.
    void releaseAtlases();

    eng::SpriteFrameCache* frameCache = nullptr;
    eng::LabelAtlas* moneyLabel = nullptr;

    SavedProgress& progress() const { return progress_; }
    RunSettings& settings() const { return settings_; }

protected:
    FrontEndScene(SavedProgress& progress, RunSettings& settings);

private:
    void buildMoneyPanel();

    SavedProgress& progress_;
    RunSettings& settings_;
    std::vector<eng::AtlasUse> atlasUses_;
};
