// Run-time globals that carry state between screens within one run and are never saved, and
// the player's settings (aiming mode, mutes), which are saved with the progress (Progress.cpp)
// so that a restart keeps them.
#pragma once

#include <string>

extern int g_SaveStarSum;         // total stars, recomputed by the mission hub
extern int g_OperMode;            // saved; aiming: 0 = tilt the phone, 1 = slide on the touch area
extern unsigned char MOUNT_MUSIC; // saved; 1 = music muted
extern unsigned char MOUNT_SOUND; // saved; 1 = sound effects muted

// Puts every run-time global and the run's settings back to their values at program start.
void resetRunState();
