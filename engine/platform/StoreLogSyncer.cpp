#include "engine/platform/StoreLogSyncer.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace eng {

StoreLogSyncer::StoreLogSyncer(std::filesystem::path store)
    : store_(std::move(store)), logPath_(store_.string() + "-wal") {
    // Opened here, on the game's thread: the syncer's own thread then only syncs, and takes none
    // of SQLite's locks, so that a process forked from the game never inherits one held.
    openLog();
    thread_ = std::thread([this] { run(); });
}

StoreLogSyncer::~StoreLogSyncer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreLogSyncer::request() {
    {
        std::lock_guard lock(mutex_);
        ++requested_;
    }
    wake_.notify_one();
}

void StoreLogSyncer::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return done_ >= requested_ || stopping_; });
}

void StoreLogSyncer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || done_ < requested_; });
        if (stopping_)
            break;
        const uint64_t upTo = requested_;
        lock.unlock();
        syncLog();
        lock.lock();
        done_ = upTo;
        idle_.notify_all();
    }
    lock.unlock();
    idle_.notify_all();
    if (log_) {
        log_->pMethods->xClose(log_);
        sqlite3_free(log_);
    }
    sqlite3_close_v2(copier_);
}

void StoreLogSyncer::openLog() {
    // The log opened anew through SQLite's own file system, so that a sync is done the way
    // SQLite would do it. SQLite takes no locks on a log file, so closing this one cannot
    // release any of the game's connection.
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    auto* file = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (!file)
        return;
    std::memset(file, 0, static_cast<size_t>(vfs->szOsFile));
    // SQLite hands its file systems names followed by two zero bytes.
    const std::string name = logPath_.string() + std::string(2, '\0');
    int flags = 0;
    if (vfs->xOpen(vfs, name.c_str(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_WAL, &flags) != SQLITE_OK) {
        if (file->pMethods)
            file->pMethods->xClose(file);
        sqlite3_free(file);
        return;
    }
    log_ = file;
}

void StoreLogSyncer::syncLog() {
    if (!log_)
        openLog();
    if (!log_) {
        std::fprintf(stderr, "progress store %s: the log cannot be opened to sync it\n", store_.c_str());
        return;
    }
    if (int code = log_->pMethods->xSync(log_, SQLITE_SYNC_NORMAL); code != SQLITE_OK) {
        std::fprintf(stderr, "progress store %s: the log cannot be synced: %s\n", store_.c_str(),
                     sqlite3_errstr(code));
        return;
    }
    sqlite3_int64 size = 0;
    if (log_->pMethods->xFileSize(log_, &size) == SQLITE_OK && size > kLogBound)
        copyLogIntoFile();
}

void StoreLogSyncer::copyLogIntoFile() {
    if (!copier_ && sqlite3_open_v2(store_.c_str(), &copier_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(copier_);
        copier_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(copier_, 1000);
    // A passive copy takes no lock the game's commits need.
    if (sqlite3_wal_checkpoint_v2(copier_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "progress store %s: the log was not copied into the file yet: %s\n",
                     store_.c_str(), sqlite3_errmsg(copier_));
}

} // namespace eng
