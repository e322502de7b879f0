// What the player's own supplies do in a mission: a med kit, a pack of bullets bought on the
// spot and the health the raised shield gives back. The HUD asks these and shows what follows;
// nothing here draws.
#pragma once

#include "game/shell/GameTables.h"

class Mission;
struct SavedProgress;

// The rounds a pack bought in a mission adds.
inline constexpr int kMissionAmmoPack = 20;
// The health the raised shield gives back at each of its steps, of the full bar's 1.0.
inline constexpr float kShieldRegenStep = 0.15f;

// One med kit: health back to full, one kit fewer, and today's task counts it. Without a kit, or
// at full health, nothing changes and the answer is false.
bool useMedKit(Mission& mission, SavedProgress& progress);
// What buying a pack of bullets in the mission did.
struct AmmoPurchase {
    bool bought = false;
    int price = 0; // paid
};
// A pack of bullets for the carried weapon at missionPackPrice, paid and saved at once. Without
// the money nothing changes.
AmmoPurchase buyMissionAmmoPack(SavedProgress& progress);
// One step of the shield's regeneration, up to full health. True while the player is still below
// full after it.
bool regainHealthBehindShield(Mission& mission);

// What the revive offer costs, and the seconds it adds to the clock.
inline constexpr int kRevivePrice = 5000;
inline constexpr int kReviveSeconds = 30;
// What buying a revive did.
struct Revival {
    bool revived = false;
    int price = 0; // paid
};
// A revive bought at kRevivePrice: full health and kReviveSeconds more on the clock, paid and
// saved at once. Without the money nothing changes.
Revival buyRevive(Mission& mission, SavedProgress& progress);

// The weapon offered on the revive panel, at four fifths of its price. Bought, it is carried at
// once, new, and opens the endless mission; the payment saves it. False, and nothing changes,
// without the money.
inline constexpr int kOfferedGun = kEndlessGun;
int offeredGunPrice();
bool buyOfferedGun(SavedProgress& progress);
