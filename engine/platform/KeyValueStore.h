// The progress store: string keys to integers, floats and booleans in one SQLite file,
// table entries(key TEXT PRIMARY KEY, value). Writes are buffered in memory and committed in
// one transaction at flush() with synchronous=FULL, so a save is all or nothing even when
// the process is killed. A file that is not a readable store is moved aside (never deleted)
// and the store starts empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class KeyValueStore {
public:
    // Integers and booleans are INTEGER rows (booleans 0 or 1), floats are REAL rows.
    using Value = std::variant<int64_t, double>;

    // The store the game uses; the host opens it with the save path before the game starts.
    static KeyValueStore& instance();

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating folders and file as needed) the store at `path`, closing any store open
    // before. A file that is not a readable store (not an SQLite file, damaged, a folder, or an
    // `entries` table of another shape) is renamed to "<path>.broken-<YYYYmmdd-HHMMSS>" (with
    // "-2", "-3", ... added if that name is taken), together with its journal, and a fresh store
    // is created; the renamed path is reported by movedAsidePath(). An SQLite file without the
    // table is adopted: the table is added. A store that is merely busy or cannot be read for
    // lack of rights is left alone. Returns false only when no store can be made.
    bool open(const std::filesystem::path& path);
    // Closes the file. Writes that were not flushed are dropped, as a kill would drop them.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }

    // Reads see buffered writes that are not flushed yet. A missing key, one of another type,
    // or an integer outside the range of int gives the default value.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool contains(const std::string& key) const;

    // Buffers the write; nothing reaches the file before flush(). SQLite has no NaN, so a NaN
    // float removes the key: from then on it reads as missing, before and after the flush.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Commits every buffered write in one transaction. Returns false (and keeps the buffer)
    // when no store is open or the commit fails. Values equal to the committed ones are not
    // written again.
    bool flush();
    bool hasUnflushedWrites() const { return !pending_.empty(); }
    // Runs after every commit that wrote something: a host whose files live in memory (the
    // browser's) copies them to lasting storage there.
    void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }

    // Every committed and buffered entry, in key order (for state dumps and tests).
    std::map<std::string, Value> entries() const;

private:
    enum class OpenResult { Ready, NotAStore, Failed };

    std::optional<Value> lookup(const std::string& key) const;
    void set(const std::string& key, Value value);
    OpenResult openDatabase(const std::filesystem::path& path);
    void closeDatabase();
    bool moveAside(const std::filesystem::path& path);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    std::map<std::string, Value> committed_;
    std::map<std::string, Value> pending_;
    std::function<void()> commitHook_;
};

} // namespace eng
