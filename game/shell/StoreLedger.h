// What this process has told the progress store, and what of the store's trouble it has told the
// player: never saved, and one for the process, since the store is one. The save code
// (Progress.cpp) and the store notices keep it.
#pragma once

#include <cstdint>
#include <vector>

struct StoreLedger {
    // What the last saves handed to the store, entry by entry, and which opening of the store they
    // were handed to: a store opened since holds what its file holds, so it is handed everything.
    std::vector<uint32_t> handed;
    uint64_t handedToOpening = 0;

    // A failed commit is told once, until a commit succeeds again.
    enum class Telling { Nothing, Due, Told };
    Telling saveFailure = Telling::Nothing;
    // The opening of the store whose moved-aside file was told.
    uint64_t movedAsideToldFor = 0;
    // What of the lasting copy's trouble was told: the count of failing turns, and the opening
    // of the store whose standing was.
    uint64_t copyFailuresTold = 0;
    uint64_t lastingCopyToldFor = 0;
};

StoreLedger& storeLedger();
