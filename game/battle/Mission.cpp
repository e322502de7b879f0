#include "game/battle/Mission.h"

eng::RefPtr<Mission> Mission::make() {
    eng::RefPtr<Mission> mission(new Mission);
    // The pointer's own reference is the only one.
    mission->release();
    return mission;
}
