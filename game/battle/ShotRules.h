// What the player's shot does to the mission and the saved progress: the round it spends, the
// wear, the alert, and for each figure it hits the damage, the kill, the head shot, the combo and
// the medals. The scope view asks these and shows what they return; nothing here draws or saves
// (the scope's save after a hit commits what they changed).
#pragma once

class Mission;
struct SavedProgress;

// What pulling the trigger did.
struct ShotFired {
    bool fired = false;      // false: the weapon was worn out and nothing was spent
    bool alertedNow = false; // this shot raised the battlefield's alert
};
// One round of `gun`: the shot wears the weapon; a weapon that still works after it spends the
// round, counts the shot and alerts the battlefield. Ammunition is the caller's to check first.
ShotFired fireShot(Mission& mission, SavedProgress& progress, int gun);

// The part of a figure a shot hit.
enum class HitBox { Head, Body };

// What one hit did to one figure.
struct FigureHit {
    bool killed = false;       // a soldier's hit points ran out: a kill marker shows
    bool headShot = false;     // the kill was by a head hit
    int combo = 0;             // the combo's count after the kill; 0 when nothing was killed
    unsigned medalsRaised = 0; // awardMedals' milestones met by the hit, bit i for milestone i
};
// A hit of `gun` on a figure with `hitPoints` left: takes the weapon's head or body damage off
// them. A soldier brought below 1 is a kill, counted into the combo, and a head hit's kill is a
// head shot for today's task, the statistics and the medals. A hostage is never a feat: its hit
// only takes the damage. Every hit ends with the medal check.
FigureHit hitFigure(Mission& mission, SavedProgress& progress, int gun, HitBox box, bool hostage,
                    int& hitPoints);
