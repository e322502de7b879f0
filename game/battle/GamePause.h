// Freezing and thawing a running mission: the battlefield's enemies, the battlefield, the HUD
// and the scope view stop (or restart) their schedules and actions, while pop-ups above them
// (result screens, dialogs, the revive offer's buttons) keep running.
#pragma once

class Battlefield;

// The mission of `battlefield`: it, its enemies and the HUD and scope view it is linked to (a
// layer already gone is left out).
void pauseMission(Battlefield& battlefield);
void resumeMission(Battlefield& battlefield);
