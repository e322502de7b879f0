// A mission's start on its host: the mission's state and the layers that show and play it.
#pragma once

namespace eng {
class Scene;
} // namespace eng

class MissionScene;
class Mission;
class Battlefield;
struct RunSettings;
struct SavedProgress;

// Makes a fresh mission, keeps it on `host` and adds the battlefield, the scope view and the HUD,
// each made with it and with the progress they read and change.
void addMissionLayers(MissionScene& host, SavedProgress& progress, RunSettings& settings);

// The mission kept on `host`, or null before one starts.
Mission* missionOf(const MissionScene& host);

// The battlefield of the mission on `scene`, found among its layers, or null when `scene` is no
// mission's host; its HUD and scope view are reached through it. For what stands outside the
// mission (the desktop's controls, the state dump), which asks of whatever is on show.
Battlefield* battlefieldOn(const eng::Scene* scene);
// battlefieldOn the running scene.
Battlefield* runningBattlefield();
