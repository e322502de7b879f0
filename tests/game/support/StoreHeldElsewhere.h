// Another program holding the progress store's write lock: every commit of the game fails at
// once until it lets go (release(), or the end of its life).
#pragma once

#include <sqlite3.h>

#include <filesystem>

class StoreHeldElsewhere {
public:
    explicit StoreHeldElsewhere(const std::filesystem::path& store) {
        sqlite3_open_v2(store.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreHeldElsewhere() {
        release();
        sqlite3_close_v2(db_);
    }
    StoreHeldElsewhere(const StoreHeldElsewhere&) = delete;
    StoreHeldElsewhere& operator=(const StoreHeldElsewhere&) = delete;

    bool held() const { return held_; }
    void release() {
        if (held_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};
