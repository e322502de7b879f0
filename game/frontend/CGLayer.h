// The story intro, first screen of every launch: a logo, then a figure crossing the screen under
// fire, then the main menu. It runs on a half-second script and cannot be skipped.
#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace eng {
class Node;
class Sprite;
} // namespace eng

class CGLayer : public eng::Layer {
public:
    static CGLayer* create();
    ~CGLayer() override;
    bool init() override;

    // The script step, every 0.5 s.
    virtual void onCreatTx();

    // The intro's atlases are in this cache; the running figure looks its frames up here.
    eng::SpriteFrameCache* frameCache = nullptr;
    eng::Node* roleSprite = nullptr;
    eng::Sprite* logoSprite = nullptr;
    int scriptTick = -8;

protected:
    CGLayer();

private:
    std::vector<eng::AtlasUse> atlasUses_;
};
