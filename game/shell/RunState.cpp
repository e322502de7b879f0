#include "game/shell/RunState.h"

#include "game/shell/RunSettings.h"

int g_SaveStarSum;
int g_OperMode = 1;
unsigned char MOUNT_MUSIC;
unsigned char MOUNT_SOUND;

void resetRunState() {
    g_SaveStarSum = 0;
    g_OperMode = 1;
    MOUNT_MUSIC = 0;
    MOUNT_SOUND = 0;
    runSettings() = RunSettings{};
}
