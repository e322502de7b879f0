// The front-end host: menus, map, hub, shops and side screens are its child layers, over a money
// panel that shows the balance.
#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace eng {
class LabelAtlas;
} // namespace eng

class OutScene : public eng::Scene {
public:
    static OutScene* create();
    ~OutScene() override;
    bool init() override;
    void onEnter() override;
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    // Starts decoding all of the front end's atlases on the loader's worker. A host decodes
    // them behind its first screen, once the intro (which keeps to its own pictures) is over.
    static void decodeAtlasesAhead();
    // The front end's atlases are in pages: kMenuPage, what the menu shows as it opens (with the
    // login pop-up); kHubPage, what the map and the hub show; and the rest. These start decoding
    // one page of each atlas that has it; preloadPage also loads the atlases (from a mission)
    // and keeps them until the next scene change.
    static constexpr const char* kMenuPage = "menu";
    static constexpr const char* kHubPage = "hub";
    static void decodePageAhead(const char* page);
    static void preloadPage(const char* page);
    // Behind a mission's result: what the map or the hub, the two ways back, shows first.
    static void preloadReturnFromMission();
    // Lets go of this host's hold on its atlases once the front end is being left: they then
    // stay only while a screen shows their frames.
    void releaseAtlases();

    eng::SpriteFrameCache* frameCache = nullptr;
    eng::LabelAtlas* moneyLabel = nullptr;

protected:
    OutScene();

private:
    void buildMoneyPanel();

    std::vector<eng::AtlasUse> atlasUses_;
};
