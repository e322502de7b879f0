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
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentToWorld) override;

    // Starts decoding all of the front end's atlases on the loader's worker.
    static void decodeAtlasesAhead();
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
