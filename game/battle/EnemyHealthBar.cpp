#include "game/battle/EnemyHealthBar.h"

#include "engine/scene/LayerColor.h"

#include <algorithm>

namespace {
// The dark frame shows past the fill on every side, so the bar reads over any ground.
constexpr float kFrame = 0.5f;
constexpr uint8_t kBackOpacity = 200;
} // namespace

EnemyHealthBar* EnemyHealthBar::create(float width, float height) {
    return eng::adoptCreated(new EnemyHealthBar,
                             [&](EnemyHealthBar* bar) { return bar->initWithSize(width, height); });
}

bool EnemyHealthBar::initWithSize(float width, float height) {
    width_ = width;
    height_ = height;
    eng::LayerColor* back =
        eng::LayerColor::create({20, 10, 10, kBackOpacity}, width + 2 * kFrame, height + 2 * kFrame);
    fill_ = eng::LayerColor::create({80, 220, 60, 255}, width, height);
    if (!back || !fill_)
        return false;
    back->setPosition({-width / 2 - kFrame, -kFrame});
    fill_->setPosition({-width / 2, 0});
    addChild(back);
    addChild(fill_, 1);
    return true;
}

void EnemyHealthBar::showHitPoints(int left, int full) {
    share_ = full > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(full), 0.0f, 1.0f) : 0.0f;
    fill_->setContentSize({width_ * share_, height_});
    // Green while more than half is left, yellow down to a quarter, red below.
    const eng::Color3B colour = share_ > 0.5f    ? eng::Color3B{80, 220, 60}
                                : share_ > 0.25f ? eng::Color3B{240, 200, 40}
                                                 : eng::Color3B{230, 50, 30};
    fill_->setColor(colour);
}
