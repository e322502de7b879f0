/*
 * Assigns over the shared object, so references to it stay valid.
 */
#include "game/shell/RunState.h"

#include "game/shell/RunSettings.h"

void resetRunState() {
    runSettings() = RunSettings{};
}
