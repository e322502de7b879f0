// The small bar on a figure that has taken a hit and still stands: how much of its hit points
// are left, so the player sees that the next shot counts. It draws what it is told and decides
// nothing; the figure places it under its head every frame.
#pragma once

#include "engine/scene/Node.h"

namespace eng {
class LayerColor;
}

class EnemyHealthBar : public eng::Node {
public:
    // `width` and `height` in battlefield points; the bar is placed by its bottom centre.
    static EnemyHealthBar* create(float width, float height);

    // Shows `left` of `full` hit points: the fill shortens from the right and turns from green
    // through yellow to red.
    void showHitPoints(int left, int full);
    float shownShare() const { return share_; }
    float barHeight() const { return height_; }

private:
    EnemyHealthBar() = default;
    bool initWithSize(float width, float height);

    eng::LayerColor* fill_ = nullptr;
    float width_ = 0;
    float height_ = 0;
    float share_ = 1;
};
