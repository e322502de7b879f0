// How the player tells one mission from another, on the map, the hub, the gear check and the HUD:
// "第3关" for the third campaign mission, "无尽模式" for the endless one.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

std::string missionName(int level);
// The name in the game's gold on a dark plate, centred on `at`, added to `parent` at z.
eng::LabelTTF* addMissionName(eng::Node* parent, int level, eng::Vec2 at, float fontSize, int z = 1);
