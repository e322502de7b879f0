/*
 * Builds the one settings object on first call; callers share it.
 */
#include "game/shell/RunSettings.h"

RunSettings& runSettings() {
    static RunSettings settings;
    return settings;
}
