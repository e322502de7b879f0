// What the mission makes that lives elsewhere: the battle effects, the dialog and the front-end
// screens a mission leads back to, behind small calls so the mission's files stay light.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

struct RunSettings;
struct SavedProgress;

namespace eng {
class Node;
class Scene;
} // namespace eng

// BattleEffects::create: the battle effect `id` at `at`, its sounds muted as `progress` says.
eng::Node* makeBattleEffect(const SavedProgress& progress, int id, eng::Vec2 at, float value);
// showDialog: the dialog `dialogId` with `text` on `scene`.
void showMissionDialog(eng::Scene* scene, SavedProgress& progress, RunSettings& settings,
                       const std::string& text, int dialogId);

// Where a mission leads back to.
enum class FrontEndScreen { Map, Hub };
// Replaces the running scene with a new front-end host for `progress` and `settings` and adds the
// screen to it at z 0.
void leaveMissionTo(SavedProgress& progress, RunSettings& settings, FrontEndScreen screen);
