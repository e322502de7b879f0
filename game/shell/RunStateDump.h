// The run-time globals for the runner's state dump, apart from RunState.h so that the screens
// that use them do not compile the JSON library.
#pragma once

#include "engine/host/Json.h"

struct RunSettings;
struct SavedProgress;

// The run-time values with their values: the run's settings and what of the progress the
// dump has always shown beside them.
eng::Json runtimeStateEntries(const SavedProgress& progress, const RunSettings& settings);
