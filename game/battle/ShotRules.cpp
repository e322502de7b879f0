/*
 * Applies a shot in two steps: fireShot once per trigger pull, then hitFigure for each figure
 * struck.
 */
#include "game/battle/ShotRules.h"

#include "game/battle/Mission.h"
#include "game/shell/Feats.h"
#include "game/shell/GameTables.h"
#include "game/shell/SavedProgress.h"
#include "game/shell/Wear.h"

ShotFired fireShot(Mission& mission, SavedProgress& progress, int gun) {
    ShotFired shot;
    if (!wearGunByShot(progress, gun))
        return shot;
    shot.fired = true;
    // Read before the flag is set, so only the shot that breaks the quiet reports the alert.
    shot.alertedNow = !mission.alerted;
    mission.alerted = true;
    ++progress.shotsFired;
    --progress.bullets[gun];
    return shot;
}

FigureHit hitFigure(Mission& mission, SavedProgress& progress, int gun, HitBox box, bool hostage,
                    int& hitPoints) {
    FigureHit hit;
    const bool head = box == HitBox::Head;
    hitPoints -= g_GunTable[gun][head ? GUN_HEAD_DAMAGE : GUN_BODY_DAMAGE];
    if (hitPoints < 1 && !hostage) {
        hit.killed = true;
        hit.headShot = head;
        if (head)
            countHeadShot(progress);
        hit.combo = countComboKill(mission.combo);
    }
    // The medal check comes last so that it sees the head shot just counted.
    hit.medalsRaised = awardMedals(progress);
    return hit;
}
