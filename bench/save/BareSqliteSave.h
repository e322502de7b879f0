// The least a save can do in SQLite: one prepared upsert (INSERT ... ON CONFLICT DO UPDATE, which
// rewrites the value in place) per key inside one
// transaction, on a file with the progress store's own settings (one table
// entries(key TEXT PRIMARY KEY, value), write-ahead log, synchronous=NORMAL, the log copied into
// the file only at the end).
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

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};
