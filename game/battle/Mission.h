// The mission in progress: what the battlefield, the scope view, the HUD and the enemies read and
// change while it lasts. The mission's host makes one when a mission starts and hands it to each
// of its layers as they are made; a layer keeps its own reference, so one that outlives the host
// (kept for the length of a call) still reads a live mission.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/shell/Combo.h"

class Mission : public eng::Ref {
public:
    static eng::RefPtr<Mission> make();

    // The player's health, 0 (down) to 1 (full).
    float health = 0;
    // Seconds: counting down to the end of a timed mission, up in the endless one.
    int clock = 0;
    // The battlefield has been alerted (the mission's first shot).
    bool alerted = false;
    // The shield: 0 lowered, 1 raised.
    int shield = 0;
    // Soldiers standing on the battlefield now, and soldiers still to come.
    int liveEnemies = 0;
    int enemiesToSpawn = 0;
    // Hostages spawned in this mission and not freed (0 or 1).
    int hostages = 0;
    // Kills in a row; the shot rules count them and the scope view lets them lapse.
    Combo combo;

private:
    Mission() = default;
};
