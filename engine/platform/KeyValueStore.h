// The progress store: string keys to integers, floats and booleans in one SQLite file,
// table entries(key TEXT PRIMARY KEY, value). Writes are buffered in memory and committed in
// one transaction at flush() with synchronous=FULL, so a save is all or nothing even when
// the process is killed. A file that is not a readable store is moved aside (never deleted)
// and the store starts empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

class KeyValueStore {
public:
    using Value = std::variant<int64_t, double>;

    // The store the game uses; open() must have been called by the host first.
    static KeyValueStore& instance();

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating folders and file as needed) the store at `path`. An unreadable file is
    // renamed to "<path>.broken-<YYYYmmdd-HHMMSS>" and a fresh store is created; the renamed
    // path is reported by movedAsidePath(). Returns false only when no store can be made.
    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }

    // Reads see buffered writes that are not flushed yet. A missing key (or one of another
    // type) gives the default value.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool contains(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Commits every buffered write in one transaction. Returns false (and keeps the buffer)
    // when the commit fails.
    bool flush();

    // Every committed and buffered entry, in key order (for state dumps and tests).
    std::map<std::string, Value> entries() const;

private:
    std::optional<Value> lookup(const std::string& key) const;
    bool openDatabase(const std::filesystem::path& path);

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    std::map<std::string, Value> pending_;
};

} // namespace eng
