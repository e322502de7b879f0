#include "game/autoplay/Aim.h"

#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/spx/SPX_Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {

namespace {
// The range of the battlefield's position while the scope is open.
constexpr float kMaxX = 120, kMinX = -2720;
constexpr float kMaxY = 0, kMinY = -1560;

// A frame of standing weighs as much as this many points of the way to the soldier.
constexpr float kThreatWeight = 10;
constexpr float kFiringThreat = 1000;

bool hasArea(const eng::Rect& r) {
    return r.size.width > 0 && r.size.height > 0;
}

eng::Vec2 centreOf(const eng::Rect& r) {
    return {r.midX(), r.midY()};
}

eng::Vec2 unclampedPositionFor(eng::Vec2 p) {
    return {kCrossHair.x - p.x * kScopeScale, kCrossHair.y - p.y * kScopeScale};
}
} // namespace

eng::Vec2 fieldPositionFor(eng::Vec2 p) {
    const eng::Vec2 at = unclampedPositionFor(p);
    return {std::clamp(at.x, kMinX, kMaxX), std::clamp(at.y, kMinY, kMaxY)};
}

bool isReachable(eng::Vec2 p) {
    const eng::Vec2 at = unclampedPositionFor(p);
    return at.x >= kMinX && at.x <= kMaxX && at.y >= kMinY && at.y <= kMaxY;
}

std::optional<eng::Vec2> aimPointIn(const eng::Rect& box) {
    if (!hasArea(box))
        return std::nullopt;
    // The reachable part of the battlefield, a point inside its edge.
    const float minX = (kCrossHair.x - kMaxX) / kScopeScale + 1,
                maxX = (kCrossHair.x - kMinX) / kScopeScale - 1;
    const float minY = (kCrossHair.y - kMaxY) / kScopeScale + 1,
                maxY = (kCrossHair.y - kMinY) / kScopeScale - 1;
    const eng::Vec2 centre = centreOf(box);
    const eng::Vec2 p{std::clamp(centre.x, minX, maxX), std::clamp(centre.y, minY, maxY)};
    // Whole points of margin, since the shot's test truncates the box to whole screen points.
    const float margin = std::min({1.0f, box.size.width / 4, box.size.height / 4});
    if (p.x < box.minX() + margin || p.x > box.maxX() - margin || p.y < box.minY() + margin ||
        p.y > box.maxY() - margin)
        return std::nullopt;
    return p;
}

eng::Rect enemyBox(const Enemy& enemy, int box) {
    if (!enemy.sprite)
        return {};
    return enemy.sprite->GetFrameCollideFromIndex(box);
}

int aimBoxOf(const Enemy& enemy) {
    for (int box = 0; box < kBoxCount; ++box)
        if (hasArea(enemyBox(enemy, box)))
            return box;
    return -1;
}

bool isUnderCrossHair(const Battlefield& field, const Enemy& enemy, int box) {
    const eng::Rect r = enemyBox(enemy, box);
    if (!hasArea(r))
        return false;
    const eng::Vec2 corner = field.convertToWorldSpace(r.origin);
    return Enemy::rectContains(static_cast<int>(corner.x), static_cast<int>(corner.y),
                               static_cast<int>(r.size.width * kScopeScale),
                               static_cast<int>(r.size.height * kScopeScale), kCrossHair);
}

bool wouldHitHostage(const Battlefield& field) {
    for (const auto& enemy : field.enemies) {
        if (!enemy || !enemy->isHostage() || enemy->isDying() || enemy->hitPoints <= 0)
            continue;
        for (int box = 0; box < kBoxCount; ++box)
            if (isUnderCrossHair(field, *enemy, box))
                return true;
    }
    return false;
}

bool isLiveSoldier(const Enemy& enemy) {
    return !enemy.isHostage() && !enemy.isDying() && enemy.hitPoints > 0 && enemy.sprite;
}

Enemy* chooseTarget(Battlefield& field, eng::Vec2 from, const Enemy* avoid) {
    Enemy* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& enemy : field.enemies) {
        if (!enemy || enemy.get() == avoid || !isLiveSoldier(*enemy))
            continue;
        const int box = aimBoxOf(*enemy);
        if (box < 0)
            continue;
        const auto p = aimPointIn(enemyBox(*enemy, box));
        if (!p)
            continue;
        // The soldier about to fire goes first: one that is firing, then the one that has stood
        // longest (a soldier fires once it has stood for a while), then the nearest.
        const bool firing = enemy->action == enemy->actionBase() + Enemy::kFire;
        const float threat = (firing ? kFiringThreat : 0) + static_cast<float>(enemy->idleFrames);
        const float d = std::hypot(p->x - from.x, p->y - from.y);
        const float score = d - threat * kThreatWeight;
        if (score < bestScore) {
            bestScore = score;
            best = enemy.get();
        }
    }
    return best;
}

eng::Vec2 aimPointOnField(const Battlefield& field) {
    return field.convertToNodeSpace(kCrossHair);
}

} // namespace autoplay
