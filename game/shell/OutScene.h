// The front-end host: menus, map, hub, shops and side screens are its child layers, over a money
// panel that shows the balance.
#pragma once

#include "engine/scene/Scene.h"

namespace eng {
class LabelAtlas;
class SpriteFrameCache;
} // namespace eng

class OutScene : public eng::Scene {
public:
    static OutScene* create();
    ~OutScene() override;
    bool init() override;

    eng::SpriteFrameCache* frameCache = nullptr;
    eng::LabelAtlas* moneyLabel = nullptr;

protected:
    OutScene();

private:
    void buildMoneyPanel();
};
