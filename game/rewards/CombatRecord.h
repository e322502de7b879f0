// The combat record: lifetime kills, the head-shot rate and the hit rate as bars, and the five
// medals with those earned lit. A pop-up that slides in over the main menu and only reads the
// progress.
#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class LabelAtlas;
class Texture2D;
class MenuItem;
class Sprite;
} // namespace eng

struct SavedProgress;

class CombatRecord : public eng::Layer {
    // The progress the screen reads and changes; it outlives every screen.
    SavedProgress& progress_;

public:
    static CombatRecord* create(SavedProgress& progress);
    bool init() override;

    // The close button.
    virtual void onClose(eng::MenuItem* sender);

    // A rate bar's width for `part` of `whole`: part / whole x 135 points, 0 when whole is 0.
    // Rates above 1 give bars wider than 135.
    static float barWidth(int part, int whole);
    static constexpr float kBarFullWidth = 135;
    static constexpr float kBarHeight = 17;
    static constexpr int kMedals = 5;

    eng::Sprite* panel = nullptr;
    eng::Sprite* headShotBar = nullptr;
    eng::Sprite* hitRateBar = nullptr;
    eng::LabelAtlas* killLabel = nullptr;
    eng::Sprite* medals[kMedals] = {};

protected:
    explicit CombatRecord(SavedProgress& progress) : progress_(progress) {}

private:
    eng::Sprite* addBar(eng::Texture2D* texture, eng::Vec2 at, float width);
};
