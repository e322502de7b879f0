// Freezing and thawing a running mission: the battlefield's enemies, the battlefield, the HUD
// and the scope view stop (or restart) their schedules and actions, while pop-ups above them
// (result screens, dialogs, the revive offer's buttons) keep running.
#pragma once

void pauseGameLayer();
void resumeGameLayer();
