// Kills in a row within a mission: the count, 1 to 8, and the frames left before it lapses.
#pragma once

struct Combo {
    int count = 0;
    int framesLeft = 0;
};

// A combo counts kills in a row from 1 to 8 and starts again at 1 after the eighth; each kill
// keeps it alive for another kComboFrames frames.
inline constexpr int kComboLimit = 8;
inline constexpr int kComboFrames = 280;

// One more kill in a row. Returns the count after it.
int countComboKill(Combo& combo);
// One frame of the mission without a kill: the combo lapses when its frames run out.
void stepCombo(Combo& combo);
