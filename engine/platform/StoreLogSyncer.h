// Syncs the progress store's write-ahead log to the disk on a thread of its own. A commit of the
// game only appends to the log and returns; this thread makes it durable a moment later, so no
// frame of the game waits for the disk.
//
// The log is copied into the database file when the store opens and closes, not during a run:
// after a copy SQLite starts the log over at the next commit and syncs its header in that
// commit, on the game's thread. Only a log past kLogBound (thousands of saves in one run) is
// copied during the run, here, and that costs the next commit its one sync.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_file;

namespace eng {

class StoreLogSyncer {
public:
    static constexpr int64_t kLogBound = 8 << 20;

    explicit StoreLogSyncer(std::filesystem::path store);
    // Stops after the sync under way; what is left unsynced is synced by the close of the store.
    ~StoreLogSyncer();
    StoreLogSyncer(const StoreLogSyncer&) = delete;
    StoreLogSyncer& operator=(const StoreLogSyncer&) = delete;

    // After a commit: sync the log soon. Never waits.
    void request();
    // Blocks until every sync asked for so far is done (for tests and benchmarks).
    void waitUntilIdle();

private:
    void run();
    void openLog();
    void syncLog();
    void copyLogIntoFile();

    const std::filesystem::path store_;
    const std::filesystem::path logPath_;
    sqlite3_file* log_ = nullptr;
    sqlite3* copier_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    uint64_t requested_ = 0;
    uint64_t done_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace eng
