// The built-in player's eye through the scope: where the battlefield must lie for a point of it
// to sit under the cross-hair, which enemy to take, and whether a shot now would hit it (the
// same test the scope's shot makes, read from the enemies' collision boxes) or a hostage.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>

class Enemy;
class Battlefield;

namespace autoplay {

inline constexpr eng::Vec2 kCrossHair{400, 240};
inline constexpr float kScopeScale = 3.4f;
inline constexpr float kOverviewScale = 0.8f;

// Collision boxes of a figure: 0 the head, 1 to 3 the body.
inline constexpr int kHeadBox = 0;
inline constexpr int kBoxCount = 4;

// The battlefield layer's position (scope open) that puts battlefield point `p` under the
// cross-hair, kept inside the range the battlefield allows (the picture never leaves the top
// or bottom of the screen, nor more than a band at the sides).
eng::Vec2 fieldPositionFor(eng::Vec2 p);
// Whether the battlefield allows a position exactly: the point can be brought under the
// cross-hair.
bool isReachable(eng::Vec2 p);

// The point of a battlefield box to put under the cross-hair: its centre, or the nearest point
// of it that the battlefield's range allows; none when no part of the box can be reached.
std::optional<eng::Vec2> aimPointIn(const eng::Rect& box);

// Box `box` of the frame the enemy shows, in battlefield points; empty when it has none.
eng::Rect enemyBox(const Enemy& enemy, int box);
// The box the player aims at: the head, or the body when the frame has no head box; -1 when
// the frame has no box at all.
int aimBoxOf(const Enemy& enemy);

// Whether the cross-hair lies in box `box` of the enemy with the battlefield as it is now, by
// the same whole-point arithmetic the shot uses.
bool isUnderCrossHair(const Battlefield& field, const Enemy& enemy, int box);
// Whether a shot now would hit any live hostage.
bool wouldHitHostage(const Battlefield& field);
// Whether the enemy is a soldier that a shot can still take down.
bool isLiveSoldier(const Enemy& enemy);

// The live soldier to aim at next: among those whose aim box can be brought under the
// cross-hair, the one about to fire, else the one nearest the battlefield point `from`. Null
// when there is none.
Enemy* chooseTarget(Battlefield& field, eng::Vec2 from, const Enemy* avoid = nullptr);
// The battlefield point under the cross-hair now (the scope open).
eng::Vec2 aimPointOnField(const Battlefield& field);

} // namespace autoplay
