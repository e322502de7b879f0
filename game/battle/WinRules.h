// What a mission ended in success pays and records: the money and the ammunition, the mission's
// next star and the unlock of the one after it, the endless best score and the day's win. The
// success screen asks this once and shows what it returns.
#pragma once

struct RunSettings;
struct SavedProgress;

// The last mission of the campaign; the endless one comes after it.
inline constexpr int kLastCampaignLevel = 15;

struct MissionWin {
    int money = 0;        // paid
    int ammunition = 0;   // added to the carried weapon's rounds
    int starsBefore = 0;  // a campaign mission's stars before the win, the star row it was played at
    bool newBest = false; // an endless run's score beat the best, which it now is
    int bestBefore = 0;   // the endless best score before the run
};

// Pays and records the win of `run.level`, all of it saved in one commit. A campaign mission pays
// 150 a soldier of its star row while it has fewer than three stars (and earns the next one), and
// two rounds a soldier; the endless run pays 75 and two rounds a kill. A mission with a star
// unlocks the next.
MissionWin recordMissionWin(SavedProgress& progress, const RunSettings& run);
