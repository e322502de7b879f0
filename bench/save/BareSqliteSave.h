// The least a save can do in SQLite: one prepared upsert (INSERT ... ON CONFLICT DO UPDATE, which
// rewrites the value in place) per key inside one
// transaction, on a file with the progress store's own settings (one table
// entries(key TEXT PRIMARY KEY, value), write-ahead log, synchronous=NORMAL, the log copied into
// the file when it is opened, and a log started over then).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

using SaveValue = std::variant<int64_t, double>;
using SaveEntries = std::vector<std::pair<std::string, SaveValue>>;

class BareSqliteSave {
public:
    explicit BareSqliteSave(const std::filesystem::path& file);
    ~BareSqliteSave();
    BareSqliteSave(const BareSqliteSave&) = delete;
    BareSqliteSave& operator=(const BareSqliteSave&) = delete;

    bool isOpen() const { return upsert_ != nullptr; }
    // One transaction writing every entry; false if SQLite refused any step.
    bool write(const SaveEntries& entries);
    // What a launch does before its first save: reads every row, then copies the log into the
    // file and starts it over with a rewrite of a header value, so that the first save appends to
    // a log whose header is already on the disk. False if SQLite refused.
    bool readAllAndStartTheLogOver();

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};
