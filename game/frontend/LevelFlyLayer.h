// The equipment shop: the four protective pieces, each with one button to buy it or to wear an
// owned one. Wearing returns to the hub; buying rebuilds the shop.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Node;
class Sprite;
} // namespace eng

class LevelFlyLayer : public eng::Layer {
public:
    static LevelFlyLayer* create();
    ~LevelFlyLayer() override;
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);
    // An equipment button.
    virtual void onFlyBeat(eng::MenuItem* sender);

    static constexpr int kPieces = 4;

    // Where piece i's picture sits.
    static eng::Vec2 piecePosition(int piece);

    eng::Node* listNode = nullptr;
    eng::Sprite* equipPictures[kPieces] = {};
    eng::MenuItem* equipButtons[kPieces] = {};

protected:
    LevelFlyLayer();

private:
    void buildRow(int piece);
};
