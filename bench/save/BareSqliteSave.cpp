/*
 * Holds one connection and one prepared upsert for the object's life. A failed setup step leaves
 * the upsert null, which is what isOpen() reports, so check that before calling write().
 */
#include "BareSqliteSave.h"

#include <sqlite3.h>

BareSqliteSave::BareSqliteSave(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
        return;
    // With automatic checkpoints off, no commit pays for copying the log back; the log grows until
    // readAllAndStartTheLogOver() or the close.
    const char* setUp = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
                        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)";
    if (sqlite3_exec(db_, setUp, nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    sqlite3_prepare_v2(db_,
                       "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value "
                       "= excluded.value",
                       -1, &upsert_, nullptr);
}

BareSqliteSave::~BareSqliteSave() {
    // The statement goes first, since sqlite3_close refuses a connection that still has one; both
    // calls accept null.
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool BareSqliteSave::write(const SaveEntries& entries) {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    bool ok = true;
    for (const auto& [key, value] : entries) {
        // SQLITE_STATIC makes no copy, so the key must outlive the step, as entries does.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int64_t* integer = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(upsert_, 2, *integer);
        else
            sqlite3_bind_double(upsert_, 2, std::get<double>(value));
        // The step comes before ok, so later rows still run after a failure, but one failure rolls
        // back all.
        ok = sqlite3_step(upsert_) == SQLITE_DONE && ok;
        sqlite3_reset(upsert_);
    }
    return sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

bool BareSqliteSave::readAllAndStartTheLogOver() {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM entries", -1, &rows, nullptr) != SQLITE_OK)
        return false;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
    }
    sqlite3_finalize(rows);
    return code == SQLITE_DONE && sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version=0",
                                               nullptr, nullptr, nullptr) == SQLITE_OK;
}
