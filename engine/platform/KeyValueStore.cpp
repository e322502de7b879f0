#include "engine/platform/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The journal files SQLite may keep beside a database. They belong to the file they were
// written for: left beside a fresh store, a hot journal would be played back into it.
constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// Codes that say the bytes are not a usable database, as opposed to a file that is busy,
// locked or unreadable for now, which must never be moved aside.
bool meansNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isPrepared() const { return code_ == SQLITE_OK; }
    int code() const { return code_; }
    // True while a row is available; code() tells why it stopped.
    bool step() {
        if (!stmt_)
            return false;
        code_ = sqlite3_step(stmt_);
        return code_ == SQLITE_ROW;
    }
    bool finished() const { return code_ == SQLITE_DONE; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? std::string(chars, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// Runs a fixed statement to its end; returns the SQLite result code.
int execute(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    if (!statement.isPrepared())
        return statement.code();
    while (statement.step()) {
    }
    return statement.finished() ? SQLITE_OK : statement.code();
}

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// False only when the first bytes are readable and are not SQLite's; a file that cannot be
// read for now is left for SQLite to report, so that it is never taken for garbage.
bool mayBeDatabase(const fs::path& path) {
    static constexpr char kMagic[] = "SQLite format 3"; // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return true;
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0 && in.eof())
        return true;
    return in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0;
}

bool isNaN(const KeyValueStore::Value& value) {
    const double* number = std::get_if<double>(&value);
    return number && std::isnan(*number);
}

} // namespace

KeyValueStore& KeyValueStore::instance() {
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
    close();
}

bool KeyValueStore::open(const fs::path& path) {
    close();
    path_ = path;
    movedAside_.reset();

    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec); // a failure shows up as a failed open

    OpenResult result = openDatabase(path);
    if (result == OpenResult::NotAStore) {
        closeDatabase();
        if (!moveAside(path))
            return false;
        result = openDatabase(path);
    }
    if (result != OpenResult::Ready) {
        closeDatabase();
        return false;
    }
    return true;
}

void KeyValueStore::close() {
    closeDatabase();
    pending_.clear();
}

void KeyValueStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_finalize(remove_);
    remove_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    committed_.clear();
}

KeyValueStore::OpenResult KeyValueStore::openDatabase(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return OpenResult::NotAStore;
    // Bytes that are plainly not a database are judged before SQLite sees them: opening them
    // could play a journal lying beside them into the file, and the old file must be kept as
    // it was. An empty file is an empty database.
    if (fs::exists(status) && !mayBeDatabase(path))
        return OpenResult::NotAStore;

    const int openCode =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openCode != SQLITE_OK)
        return meansNotAStore(openCode) ? OpenResult::NotAStore : OpenResult::Failed;
    sqlite3_busy_timeout(db_, 2000);

    auto fail = [](int code) { return meansNotAStore(code) ? OpenResult::NotAStore : OpenResult::Failed; };

    // A rollback journal keeps the whole save in the one file between commits, so the file on
    // disk is always the complete save; the few extra syncs per commit do not matter at the
    // rate a game saves.
    if (int code = execute(db_, "PRAGMA journal_mode=DELETE"); code != SQLITE_OK)
        return fail(code);
    if (int code = execute(db_, "PRAGMA synchronous=FULL"); code != SQLITE_OK)
        return fail(code);

    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.isPrepared())
            return fail(check.code());
        int rows = 0;
        bool healthy = true;
        while (check.step()) {
            ++rows;
            healthy = healthy && check.text(0) == "ok";
        }
        if (!check.finished())
            return fail(check.code());
        if (rows != 1 || !healthy)
            return OpenResult::NotAStore;
    }

    {
        Statement kind(db_, "SELECT type FROM sqlite_master WHERE name = 'entries'");
        if (!kind.isPrepared())
            return fail(kind.code());
        if (kind.step()) {
            if (kind.text(0) != "table")
                return OpenResult::NotAStore;
        } else if (!kind.finished()) {
            return fail(kind.code());
        } else if (int code = execute(db_, "CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
                   code != SQLITE_OK) {
            return fail(code);
        }
    }

    {
        // Anything but exactly our two columns would change what is read back: a typed value
        // column converts floats to integers and the other way round.
        Statement columns(db_, "PRAGMA table_info(entries)");
        if (!columns.isPrepared())
            return fail(columns.code());
        int count = 0;
        bool shapeMatches = true;
        while (columns.step()) {
            const std::string name = columns.text(1);
            const std::string type = columns.text(2);
            const int notNull = sqlite3_column_int(columns.get(), 3);
            const int primaryKey = sqlite3_column_int(columns.get(), 5);
            ++count;
            if (name == "key")
                shapeMatches = shapeMatches && sqlite3_stricmp(type.c_str(), "TEXT") == 0 && primaryKey == 1;
            else if (name == "value")
                shapeMatches = shapeMatches && type.empty() && primaryKey == 0 && notNull == 0;
            else
                shapeMatches = false;
        }
        if (!columns.finished())
            return fail(columns.code());
        if (count != 2 || !shapeMatches)
            return OpenResult::NotAStore;
    }

    {
        Statement rows(db_, "SELECT key, value FROM entries");
        if (!rows.isPrepared())
            return fail(rows.code());
        while (rows.step()) {
            // A TEXT PRIMARY KEY column still admits NULL; such a row has no name to read by.
            if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL)
                continue;
            // Rows of other types were not written by this store; they read as missing.
            switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                committed_[rows.text(0)] = static_cast<int64_t>(sqlite3_column_int64(rows.get(), 1));
                break;
            case SQLITE_FLOAT:
                committed_[rows.text(0)] = sqlite3_column_double(rows.get(), 1);
                break;
            default:
                break;
            }
        }
        if (!rows.finished())
            return fail(rows.code());
    }

    if (int code = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)", -1,
                                      &upsert_, nullptr);
        code != SQLITE_OK)
        return fail(code);
    if (int code = sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &remove_, nullptr);
        code != SQLITE_OK)
        return fail(code);
    return OpenResult::Ready;
}

bool KeyValueStore::moveAside(const fs::path& path) {
    const std::string stamp = ".broken-" + localTimestamp();
    fs::path target = withSuffix(path, stamp);
    for (int attempt = 2; pathExists(target); ++attempt)
        target = withSuffix(path, stamp + "-" + std::to_string(attempt));

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec)
        return false;
    for (const char* suffix : kSideFileSuffixes) {
        const fs::path side = withSuffix(path, suffix);
        if (!pathExists(side))
            continue;
        fs::rename(side, withSuffix(target, suffix), ec);
        if (ec)
            return false;
    }
    movedAside_ = target;
    return true;
}

std::optional<KeyValueStore::Value> KeyValueStore::lookup(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end())
        return isNaN(it->second) ? std::nullopt : std::optional<Value>(it->second);
    if (auto it = committed_.find(key); it != committed_.end())
        return it->second;
    return std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const {
    return lookup(key).has_value();
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    const std::optional<Value> value = lookup(key);
    const int64_t* integer = value ? std::get_if<int64_t>(&*value) : nullptr;
    return integer ? *integer != 0 : defaultValue;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    const std::optional<Value> value = lookup(key);
    const int64_t* integer = value ? std::get_if<int64_t>(&*value) : nullptr;
    if (!integer || *integer < INT_MIN || *integer > INT_MAX)
        return defaultValue;
    return static_cast<int>(*integer);
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    const std::optional<Value> value = lookup(key);
    const double* number = value ? std::get_if<double>(&*value) : nullptr;
    return number ? static_cast<float>(*number) : defaultValue;
}

void KeyValueStore::set(const std::string& key, Value value) {
    pending_[key] = value;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    set(key, int64_t{value ? 1 : 0});
}

void KeyValueStore::setInt(const std::string& key, int value) {
    set(key, int64_t{value});
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    set(key, static_cast<double>(value));
}

bool KeyValueStore::flush() {
    if (!db_)
        return false;
    std::erase_if(pending_, [this](const auto& entry) {
        auto it = committed_.find(entry.first);
        if (isNaN(entry.second))
            return it == committed_.end();
        return it != committed_.end() && it->second == entry.second;
    });
    if (pending_.empty())
        return true;

    auto abandon = [this] {
        sqlite3_reset(upsert_);
        sqlite3_reset(remove_);
        if (!sqlite3_get_autocommit(db_))
            execute(db_, "ROLLBACK");
        return false;
    };

    if (execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK)
        return abandon();
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = isNaN(value) ? remove_ : upsert_;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int64_t* integer = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(upsert_, 2, *integer);
        else if (!isNaN(value))
            sqlite3_bind_double(upsert_, 2, std::get<double>(value));
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE)
            return abandon();
    }
    sqlite3_clear_bindings(upsert_);
    sqlite3_clear_bindings(remove_);
    if (execute(db_, "COMMIT") != SQLITE_OK)
        return abandon();

    for (auto& [key, value] : pending_) {
        if (isNaN(value))
            committed_.erase(key);
        else
            committed_[key] = value;
    }
    pending_.clear();
    if (commitHook_)
        commitHook_();
    return true;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::entries() const {
    std::map<std::string, Value> all = committed_;
    for (const auto& [key, value] : pending_) {
        if (isNaN(value))
            all.erase(key);
        else
            all[key] = value;
    }
    return all;
}

} // namespace eng
