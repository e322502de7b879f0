/*
 * Keeps a kill streak going with a frame countdown that every kill refills.
 */
#include "game/shell/Combo.h"

int countComboKill(Combo& combo) {
    ++combo.count;
    if (combo.count > kComboLimit)
        combo.count = 1;
    combo.framesLeft = kComboFrames;
    return combo.count;
}

void stepCombo(Combo& combo) {
    // With no combo running, the count goes from 0 to -1 and is put back to 0.
    if (--combo.framesLeft < 1) {
        combo.count = 0;
        combo.framesLeft = 0;
    }
}
