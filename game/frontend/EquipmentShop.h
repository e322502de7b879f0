// The equipment shop: the four protective pieces, each with one button to buy it or to wear an
// owned one. Wearing returns to the hub; buying rebuilds the shop.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Node;
class Sprite;
} // namespace eng

struct RunSettings;
struct SavedProgress;

class EquipmentShop : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static EquipmentShop* create(SavedProgress& progress, RunSettings& settings);
    ~EquipmentShop() override;
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);
    // An equipment button.
    virtual void onPiece(eng::MenuItem* sender);

    static constexpr int kPieces = 4;

    // Where piece i's picture sits.
    static eng::Vec2 piecePosition(int piece);

    eng::Node* listNode = nullptr;
    eng::Sprite* equipPictures[kPieces] = {};
    eng::MenuItem* equipButtons[kPieces] = {};

protected:
    EquipmentShop(SavedProgress& progress, RunSettings& settings);

private:
    void buildRow(int piece);
};
