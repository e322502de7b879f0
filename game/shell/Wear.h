// What use does to the carried weapon and the worn armour, and the armour's renewal on the spot.
#pragma once

struct SavedProgress;

// A shot's wear: 500 shots take a weapon from new to broken.
inline constexpr float kWearPerShot = 0.002f;

// A repair's price: what the weapon or armour has lost of its condition, times its repair cost,
// truncated.
int gunRepairPrice(const SavedProgress& progress, int gun);
int equipRepairPrice(const SavedProgress& progress, int equip);

// Wears `gun` by one shot; its condition stops at 0. True while it still works after the shot.
bool wearGunByShot(SavedProgress& progress, int gun);

// What an enemy's hit did, for the battle to show.
struct ArmourHit {
    float healthLost = 0; // of the full health bar's 1.0
    bool renewed = false; // worn-out armour was paid for and renewed, and took the hit whole
    int paid = 0;         // what the renewal cost
};
// An enemy's hit of `damage` (a share of the health bar). Armour with condition left wears by its
// rate and lets its share of the damage through; worn-out armour is renewed on the spot when the
// player can pay its repair (the payment and the renewal saved together), and takes the hit; with
// no armour, or none and no money, the whole damage goes through.
ArmourHit takeArmourHit(SavedProgress& progress, float damage);
