// Counts the syncs (fsync, fdatasync) SQLite asks of the files it opens, split by thread: the
// thread that installed the count (the game's) and all the others. Installed once per process as
// SQLite's default file system, in front of the one that was the default.
#pragma once

#include <cstdint>

namespace sync_count {

void install();
uint64_t onInstallingThread();
uint64_t onOtherThreads();

} // namespace sync_count
