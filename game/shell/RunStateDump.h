// The run-time globals for the runner's state dump, apart from RunState.h so that the screens
// that use them do not compile the JSON library.
#pragma once

#include "engine/host/Json.h"

// The run-time globals with their values.
eng::Json runtimeStateEntries();
