// The spawn points of the sixteen battlefield maps: fifteen per map, each a kind of figure, a
// place and a size. Kinds below 100 are standing soldiers; 111, 222, 333 are soldiers in their
// second posture, used on the high and distant points.
#pragma once

struct SpawnPoint {
    float kind;
    float x;
    float y; // measured down from the top edge of the 600-point picture
    float scalePercent;
};

inline constexpr int kMapCount = 16;
inline constexpr int kSpawnSlots = 15;

extern const SpawnPoint g_spawnPoints[kMapCount][kSpawnSlots];
