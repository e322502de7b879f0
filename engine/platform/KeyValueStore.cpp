#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SqliteStatement.h"
#include "engine/platform/StoreLogSyncer.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;
using sql::execute;
using sql::Statement;

namespace {

constexpr int kBusyWaitMs = 10;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kLogWithAThread = false;
#else
constexpr bool kLogWithAThread = true;
#endif

// The journal files SQLite may keep beside a database. They belong to the file they were
// written for: left beside a fresh store, a hot journal would be played back into it.
constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

// Codes that say the bytes are not a usable database, as opposed to a file that is busy,
// locked or unreadable for now, which must never be moved aside. The statements run here are
// fixed, so a plain SQLITE_ERROR comes from the file: a header or schema this SQLite cannot
// use (an unknown schema format, a collation it does not have, a name clash with our table).
bool meansNotAStore(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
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

// The system's error behind a failed read or write, 0 when there is none. A commit's own writes
// go to the write-ahead log, whose error SQLite does not hand to the connection; the log file
// keeps it.
int systemError(sqlite3* db, int code) {
    const int primary = code & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL && primary != SQLITE_CANTOPEN)
        return 0;
    if (const int system = sqlite3_system_errno(db); system != 0)
        return system;
    sqlite3_file* log = nullptr;
    int system = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &system);
    if (system == 0)
        sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &system);
    return system;
}

// Runs a statement prepared once for the life of the connection.
int runPrepared(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool isNaN(const KeyValueStore::Value& value) {
    const double* number = std::get_if<double>(&value);
    return number && std::isnan(*number);
}

// The whole number a value stands for, whichever class it was stored in.
std::optional<int64_t> wholeNumber(const KeyValueStore::Value& value) {
    if (const int64_t* integer = std::get_if<int64_t>(&value))
        return *integer;
    const double number = std::get<double>(value);
    // Beyond ±2^62 a double no longer says which integer it was; no saved value comes near.
    constexpr double kLimit = 4.6e18;
    if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > kLimit)
        return std::nullopt;
    return static_cast<int64_t>(number);
}

double asDouble(const KeyValueStore::Value& value) {
    if (const int64_t* integer = std::get_if<int64_t>(&value))
        return static_cast<double>(*integer);
    return std::get<double>(value);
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
    if (path.empty()) {
        // SQLite would make a temporary store of it, one that keeps nothing.
        std::fprintf(stderr, "progress store: no path to keep it at\n");
        return false;
    }
    path_ = path;
    movedAside_.reset();
    ++openSerial_;

    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec); // a failure shows up as a failed open

    const OpenResult result = openDatabase(path);
    if (result == OpenResult::NotAStore) {
        closeDatabase();
        return replaceWithFreshStore(openProblem_);
    }
    if (result != OpenResult::Ready) {
        std::fprintf(stderr, "progress store %s cannot be opened: %s\n", path.c_str(), openProblem_.c_str());
        closeDatabase();
        return false;
    }
    return true;
}

bool KeyValueStore::openImage(std::span<const uint8_t> bytes) {
    close();
    path_.clear();
    movedAside_.reset();
    ++openSerial_;
    if (openMemoryDatabase(bytes) == OpenResult::Ready)
        return true;
    closeDatabase();
    if (openMemoryDatabase({}) != OpenResult::Ready)
        closeDatabase();
    return false;
}

KeyValueStore::OpenResult KeyValueStore::openMemoryDatabase(std::span<const uint8_t> image) {
    openProblem_.clear();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return judge(SQLITE_NOMEM);
    if (!image.empty()) {
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        if (!copy)
            return judge(SQLITE_NOMEM);
        std::memcpy(copy, image.data(), image.size());
        const auto size = static_cast<sqlite3_int64>(image.size());
        if (int code = sqlite3_deserialize(db_, "main", copy, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
            code != SQLITE_OK)
            return judge(code);
    }
    return checkAndLoad();
}

std::vector<uint8_t> KeyValueStore::image() const {
    if (!db_)
        return {};
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
    std::vector<uint8_t> copy(bytes, bytes + (bytes ? size : 0));
    sqlite3_free(bytes);
    return copy;
}

bool KeyValueStore::moveAsideAndStartFresh(const std::string& reason) {
    if (!db_)
        return false;
    const bool onlyTheRestart = logSyncer_ && !committedSinceOpen_;
    if (onlyTheRestart) {
        // Nothing but the no-op rewrite that started the log over is in the log: it is dropped
        // rather than copied into the file, so that the file goes aside as it was found.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    closeDatabase();
    if (onlyTheRestart) {
        std::error_code ec;
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(withSuffix(path_, suffix), ec);
    }
    flushDue_ = false;
    ++openSerial_;
    if (path_.empty()) {
        // A store in memory has no file to keep: the fresh one simply takes its place.
        std::fprintf(stderr, "progress store in memory cannot be used (%s); a new one started\n",
                     reason.c_str());
        if (openMemoryDatabase({}) == OpenResult::Ready)
            return true;
        closeDatabase();
        return false;
    }
    return replaceWithFreshStore(reason);
}

bool KeyValueStore::replaceWithFreshStore(const std::string& reason) {
    if (!moveAside(path_)) {
        std::fprintf(stderr, "progress store %s cannot be read (%s) and cannot be moved aside\n",
                     path_.c_str(), reason.c_str());
        return false;
    }
    std::fprintf(stderr,
                 "progress store %s cannot be read (%s); it was moved aside to %s and a new one started\n",
                 path_.c_str(), reason.c_str(), movedAside_->c_str());
    if (openDatabase(path_) != OpenResult::Ready) {
        std::fprintf(stderr, "progress store %s cannot be created: %s\n", path_.c_str(),
                     openProblem_.c_str());
        closeDatabase();
        return false;
    }
    return true;
}

void KeyValueStore::close() {
    closeDatabase();
    scopeDepth_ = 0;
    flushDue_ = false;
    ++openSerial_;
}

void KeyValueStore::closeDatabase() {
    committedSinceOpen_ = false;
    // The game's connection closes last, so that it copies the log into the file and removes
    // it: a store that is closed is one file again. The copy syncs the log first and the file
    // after, at the end of a run rather than in a frame.
    dropSyncer();
    if (db_)
        execute(db_, "PRAGMA synchronous=FULL");
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_finalize(remove_);
    remove_ = nullptr;
    sqlite3_finalize(begin_);
    begin_ = nullptr;
    sqlite3_finalize(commit_);
    commit_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    // Writes not committed go with the file they were meant for, as a kill would drop them.
    forgetAll();
}

KeyValueStore::OpenResult KeyValueStore::judge(int code) {
    openProblem_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return meansNotAStore(code) ? OpenResult::NotAStore : OpenResult::Failed;
}

KeyValueStore::OpenResult KeyValueStore::openDatabase(const fs::path& path) {
    openProblem_.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        openProblem_ = "not a file";
        return OpenResult::NotAStore;
    }
    // Bytes that are plainly not a database are judged before SQLite sees them: opening them
    // could play a journal lying beside them into the file, and the old file must be kept as
    // it was. An empty file is an empty database.
    if (fs::exists(status) && !mayBeDatabase(path)) {
        openProblem_ = "not an SQLite file";
        return OpenResult::NotAStore;
    }

    const int openCode =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openCode != SQLITE_OK)
        return judge(openCode);
    // A store another program holds is not waited for: the save fails at once, is told, and
    // the next save tries again, where a long wait would freeze the game every time.
    sqlite3_busy_timeout(db_, kBusyWaitMs);

    // The checks read the file in the journal mode it was left in; what they mend is synced
    // before it counts.
    if (int code = execute(db_, "PRAGMA synchronous=FULL"); code != SQLITE_OK)
        return judge(code);
    if (const OpenResult checked = checkAndLoad(); checked != OpenResult::Ready)
        return checked;
    return chooseJournal();
}

KeyValueStore::OpenResult KeyValueStore::chooseJournal() {
    if (kLogWithAThread) {
        // A commit appends to the write-ahead log and returns without a sync; the syncer thread
        // syncs the log a moment later. A kill at any point leaves the last whole commit (the
        // log's frames are checksummed, a half-written commit is ignored). A power cut can lose
        // the commits of the last moments, not yet synced, never the file: the database file
        // is written only when the log is copied into it, after the log is synced.
        std::string chosen;
        {
            Statement mode(db_, "PRAGMA journal_mode=WAL");
            chosen = mode.step() ? mode.text(0) : std::string(sqlite3_errmsg(db_));
        }
        if (chosen == "wal") {
            // The log of the last run goes into the file now, and the log starts over with the
            // rewrite of a header value: SQLite syncs a fresh log's header in the commit that
            // starts it, and this way that is not one of the game's.
            if (int code = execute(db_, "PRAGMA wal_autocheckpoint=0"); code != SQLITE_OK)
                return judge(code);
            // Both write; while another program holds the store they wait for the first save.
            const int64_t version = sql::queryInteger(db_, "PRAGMA user_version", 0);
            if (execute(db_, "PRAGMA main.wal_checkpoint(TRUNCATE)") != SQLITE_OK ||
                execute(db_, "PRAGMA user_version=" + std::to_string(version)) != SQLITE_OK)
                std::fprintf(stderr, "progress store %s: the log cannot start over now: %s\n", path_.c_str(),
                             sqlite3_errmsg(db_));
            if (int code = execute(db_, "PRAGMA synchronous=NORMAL"); code != SQLITE_OK)
                return judge(code);
            startSyncer();
            return OpenResult::Ready;
        }
        // No log can be made beside the file (a folder in its place, a file system without the
        // shared memory it needs): the rollback journal below still keeps every save whole.
        std::fprintf(stderr, "progress store %s: no write-ahead log here (%s); saves sync as they commit\n",
                     path_.c_str(), chosen.c_str());
    }
    // A rollback journal keeps the whole save in the one file between commits, so the file is
    // always the complete save. The browser's build has no threads; its file lives in memory
    // and reaches IndexedDB through the commit hook, so its syncs cost nothing.
    if (int code = execute(db_, "PRAGMA journal_mode=DELETE"); code != SQLITE_OK)
        return judge(code);
    return OpenResult::Ready;
}

void KeyValueStore::startSyncer() {
    logSyncer_ = std::make_unique<StoreLogSyncer>(path_);
    syncerProcess_ = getpid();
}

void KeyValueStore::dropSyncer() {
    // In a forked child the thread does not exist and its lock may be held for good: the object
    // is left alone there, never joined nor locked.
    if (logSyncer_ && syncerProcess_ != getpid())
        (void)logSyncer_.release();
    logSyncer_.reset();
}

void KeyValueStore::settle() {
    if (logSyncer_ && syncerProcess_ == getpid())
        logSyncer_->waitUntilIdle();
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

const KeyValueStore::Slot* KeyValueStore::find(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second];
}

uint32_t KeyValueStore::intern(const std::string& key) {
    const auto [it, added] = index_.try_emplace(key, static_cast<uint32_t>(slots_.size()));
    if (added)
        slots_.push_back(Slot{.key = &it->first});
    return it->second;
}

void KeyValueStore::loadRow(const std::string& key, std::optional<Value> value) {
    Slot& slot = slots_[intern(key)];
    if (value) {
        slot.held = true;
        slot.inFile = *value;
    } else {
        slot.nonNumber = true;
    }
}

void KeyValueStore::forgetAll() {
    buffered_.clear();
    slots_.clear();
    index_.clear();
}

std::optional<KeyValueStore::Value> KeyValueStore::lookup(const std::string& key) const {
    const Slot* slot = find(key);
    if (!slot)
        return std::nullopt;
    if (slot->dirty)
        return isNaN(slot->written) ? std::nullopt : std::optional<Value>(slot->written);
    return slot->held ? std::optional<Value>(slot->inFile) : std::nullopt;
}

bool KeyValueStore::contains(const std::string& key) const {
    return lookup(key).has_value();
}

bool KeyValueStore::holdsNonNumber(const std::string& key) const {
    const Slot* slot = find(key);
    return slot && !slot->dirty && slot->nonNumber;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    const std::optional<Value> value = lookup(key);
    return value ? asDouble(*value) != 0 : defaultValue;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    const std::optional<Value> value = lookup(key);
    const std::optional<int64_t> integer = value ? wholeNumber(*value) : std::nullopt;
    if (!integer || *integer < INT_MIN || *integer > INT_MAX)
        return defaultValue;
    return static_cast<int>(*integer);
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    const std::optional<Value> value = lookup(key);
    if (!value)
        return defaultValue;
    // A REAL beyond the range of float reads as the infinity it rounds to.
    const double number = asDouble(*value);
    if (std::fabs(number) > std::numeric_limits<float>::max())
        return number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(number);
}

void KeyValueStore::set(const std::string& key, Value value) {
    const uint32_t place = intern(key);
    Slot& slot = slots_[place];
    slot.written = value;
    if (!slot.dirty) {
        slot.dirty = true;
        buffered_.push_back(place);
    }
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
    if (scopeDepth_ > 0) {
        flushDue_ = true;
        return true;
    }
    return commit();
}

bool KeyValueStore::closeScope() {
    if (scopeDepth_ == 0)
        return true;
    if (--scopeDepth_ > 0 || !flushDue_)
        return true;
    flushDue_ = false;
    return commit();
}

// The one place a transaction is committed.
bool KeyValueStore::commit() {
    if (!db_) {
        lastError_ = "no store is open";
        std::fprintf(stderr, "progress store: the save failed: %s\n", lastError_.c_str());
        return false;
    }
    // A value the file already holds is not written again; a row that is not a number is.
    std::erase_if(buffered_, [this](uint32_t place) {
        Slot& slot = slots_[place];
        const bool same =
            !slot.nonNumber && (isNaN(slot.written) ? !slot.held : slot.held && slot.inFile == slot.written);
        slot.dirty = !same;
        return same;
    });
    if (buffered_.empty()) {
        lastError_.clear();
        return true;
    }

    auto abandon = [this](int code) {
        // The connection's message names the cause ("database or disk is full"); the code's
        // text is the fallback when a later call has already cleared it.
        lastError_ =
            (sqlite3_errcode(db_) & 0xff) == (code & 0xff) ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        // For a failed read or write the system's own error says more ("No space left on device").
        if (const int system = systemError(db_, code); system != 0)
            lastError_ += std::string(" (") + std::strerror(system) + ")";
        sqlite3_reset(upsert_);
        sqlite3_reset(remove_);
        if (!sqlite3_get_autocommit(db_))
            execute(db_, "ROLLBACK");
        std::fprintf(stderr,
                     "progress store %s: the save failed: %s; the progress stays in memory and the next "
                     "save tries again\n",
                     path_.c_str(), lastError_.c_str());
        return false;
    };

    if (int code = runPrepared(begin_); code != SQLITE_OK)
        return abandon(code);
    for (const uint32_t place : buffered_) {
        const Slot& slot = slots_[place];
        const bool removes = isNaN(slot.written);
        sqlite3_stmt* statement = removes ? remove_ : upsert_;
        // The key outlives the step: SQLite need not copy it.
        sqlite3_bind_text(statement, 1, slot.key->data(), static_cast<int>(slot.key->size()), SQLITE_STATIC);
        if (const int64_t* integer = std::get_if<int64_t>(&slot.written))
            sqlite3_bind_int64(upsert_, 2, *integer);
        else if (!removes)
            sqlite3_bind_double(upsert_, 2, std::get<double>(slot.written));
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE)
            return abandon(code);
    }
    sqlite3_clear_bindings(upsert_);
    sqlite3_clear_bindings(remove_);
    if (int code = runPrepared(commit_); code != SQLITE_OK)
        return abandon(code);

    for (const uint32_t place : buffered_) {
        Slot& slot = slots_[place];
        slot.held = !isNaN(slot.written);
        if (slot.held)
            slot.inFile = slot.written;
        slot.nonNumber = false;
        slot.dirty = false;
    }
    buffered_.clear();
    lastError_.clear();
    committedSinceOpen_ = true;
    if (logSyncer_) {
        // A child process forked from the game has the syncer's object but not its thread.
        if (syncerProcess_ != getpid()) {
            dropSyncer();
            startSyncer();
        }
        logSyncer_->request();
    }
    if (commitHook_)
        commitHook_();
    return true;
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::entries() const {
    std::map<std::string, Value> all;
    for (const Slot& slot : slots_) {
        if (slot.dirty && !isNaN(slot.written))
            all.emplace(*slot.key, slot.written);
        else if (!slot.dirty && slot.held)
            all.emplace(*slot.key, slot.inFile);
    }
    return all;
}

} // namespace eng
