// The saved keys for the runner's state dump, apart from Progress.h so that the screens that
// read and write progress do not compile the JSON library.
#pragma once

#include "engine/host/Json.h"

struct SavedProgress;

// Every saved key with its in-memory value, in save order.
eng::Json progressEntries(const SavedProgress& progress);
