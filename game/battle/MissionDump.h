// The mission in progress as the runner's state dump shows it: the mission's shared state (as it starts,
// outside a mission) and, while a mission is on show, the HUD's values, the scope and every figure with the
// centre of its head box, so scripted runs can see where to aim.
#pragma once

#include "engine/host/Json.h"

eng::Json missionStateEntries();
