// What the dialog's confirm button does, by the dialog's id (DialogId, GameIds.h): buy a
// weapon or a piece of equipment and show it on the shop or the gear check under the dialog, buy
// the mission's weapon offer, repair the carried weapon, open the weapon shop at the endless
// mission's weapon. It knows the screens it acts on, so it lives above them.
#pragma once

class Dialog;
struct RunSettings;
struct SavedProgress;

void runDialogConfirm(Dialog& dialog, SavedProgress& progress, RunSettings& settings);
