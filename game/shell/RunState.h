// The reset of what carries between screens within one run and is never saved: the run's
// settings (RunSettings.h). The player's settings (aiming mode, mutes) are saved with the
// progress (SavedProgress.h).
#pragma once

// Puts the run's settings back to their values at program start.
void resetRunState();
