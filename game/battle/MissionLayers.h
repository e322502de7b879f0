// A mission's start on its host: the mission's state and the layers that show and play it.
#pragma once

class InScene;
class Mission;

// Makes a fresh mission, keeps it on `host` and adds the battlefield, the scope view and the HUD,
// each made with it.
void addMissionLayers(InScene& host);

// The mission kept on `host`, or null before one starts.
Mission* missionOf(const InScene& host);
