// The campaign map: the 16 missions and the endless mission on three pages that scroll
// sideways, each icon with its lock and its stars (the endless one with the best score). A tap
// on an open mission selects it and opens the mission hub; a tap on a locked one explains why.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class MenuItem;
class Node;
class Sprite;
} // namespace eng

inline constexpr int kMapSlots = 17;
inline constexpr int kMapPages = 3;
inline constexpr int kEndlessSlot = 6;
// The level shown in each slot, six slots to a page; slot 6 is the endless mission.
inline constexpr int kMissionOfSlot[kMapSlots] = {0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

struct RunSettings;
struct SavedProgress;

class CampaignMap : public eng::Layer {
    // The progress and the run's settings the screen reads and changes; they outlive every screen.
    SavedProgress& progress_;
    RunSettings& settings_;

public:
    static CampaignMap* create(SavedProgress& progress, RunSettings& settings);
    bool init() override;

    virtual void onBack(eng::MenuItem* sender);
    // One of the three page buttons.
    virtual void onPageButton(eng::MenuItem* sender);

    bool touchBegan(eng::Touch& touch) override;
    void touchMoved(eng::Touch& touch) override;
    void touchEnded(eng::Touch& touch) override;

    // Whether the touch lies on the sprite's picture (its texture rectangle about its anchor).
    static bool touchesPicture(eng::Sprite* sprite, const eng::Touch& touch);
    // Where a slot's icon sits in the scrolled node.
    static eng::Vec2 slotPosition(int slot);

    eng::Node* scrollNode = nullptr;
    eng::Sprite* levelIcons[kMapSlots] = {};
    eng::MenuItem* pageButtons[kMapPages] = {};
    eng::Sprite* pageMarker = nullptr;
    eng::Sprite* endlessCover = nullptr;
    int touchStartX = 0;
    int scrollStartX = 0;
    int currentPage = 0;
    int dragDistance = 0;

protected:
    CampaignMap(SavedProgress& progress, RunSettings& settings);

private:
    void buildSlot(int slot);
    void scrollTo(int page);
    void openSlot(int slot);
};
