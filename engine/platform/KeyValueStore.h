// The progress store: string keys to integers, floats and booleans in one SQLite file,
// table entries(key TEXT PRIMARY KEY, value). Writes are buffered in memory and committed in
// one transaction at flush(), so a save is all or nothing even when the process is killed. A
// commit appends to SQLite's write-ahead log without waiting for the disk; a thread of the
// store's own syncs the log (StoreLogSyncer; builds without threads sync as they commit). A file that is not
// a readable store is moved aside (never deleted) and the store starts empty. Problems are printed on
// standard error as they happen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class StoreLogSyncer;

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
    // before. A file that is not a readable store (not an SQLite file, damaged, a header or a
    // schema this SQLite cannot use, a folder, or an `entries` table without keys and values) is
    // renamed to "<path>.broken-<YYYYmmdd-HHMMSS>" (with "-2", "-3", ... added if that name is
    // taken), together with its journal, and a fresh store is created; the renamed path is
    // reported by movedAsidePath(). An SQLite file without the table is adopted: the table is
    // added, and an `entries` table of another shape (a constraint, a type, a collation of its
    // own) is rebuilt in the game's shape with every row that has a key. What the game did not
    // make (triggers, views, other tables and indexes) is dropped;
    // an index that disagrees with its table is rebuilt from the rows; a file holding more than
    // a store may (4 MiB, also the bound it may grow to) is moved aside. A store that is merely
    // busy or cannot be read for lack of rights is left alone. Returns false only when no store
    // can be made, and for an empty path, which would make a store that keeps nothing.
    bool open(const std::filesystem::path& path);
    // Opens a store held in memory from the bytes of a store file, through the same checks and
    // mending as open(); nothing reaches a disk. Bytes that are not a usable store leave an
    // empty store open and give false.
    bool openImage(std::span<const uint8_t> bytes);
    // The bytes of the open store as a file would hold them; empty when none is open.
    std::vector<uint8_t> image() const;
    // Closes the file. Writes that were not flushed are dropped, as a kill would drop them.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }
    // For a file that SQLite reads but whose content its owner cannot take as its own: moves it
    // aside as open() moves an unreadable one (byte for byte, never written to) and starts a
    // fresh store at the same path (a store held in memory is replaced by an empty one). Buffered writes are
    // dropped. False when no store is open or none can be made.
    bool moveAsideAndStartFresh(const std::string& reason);
    // Changes at every open and close, so that whoever remembers what the file holds knows when
    // to forget it.
    uint64_t openSerial() const { return openSerial_; }

    // Values are read by meaning: an integer row reads as a float and a whole-numbered REAL
    // row as an integer. Reads see buffered writes that are not flushed yet. A missing key, a
    // row that is not a number, a REAL with a fraction read as an integer, or an integer
    // outside the range of int gives the default value.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    // True when the key holds a number.
    bool contains(const std::string& key) const;
    // True when the file has a row for the key that is not a number (NULL, text or a blob), and
    // nothing was written to the key since.
    bool holdsNonNumber(const std::string& key) const;

    // Buffers the write; nothing reaches the file before flush(). SQLite has no NaN, so a NaN
    // float removes the key: from then on it reads as missing, before and after the flush.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    // Commits every buffered write in one transaction. Returns false (and keeps the buffer, so
    // that the next flush tries again) when no store is open or the commit fails; lastError()
    // then says why. Values equal to the committed ones are not written again. Inside a save
    // scope the commit waits for the end of the outermost scope, and flush() returns true.
    bool flush();
    bool hasUnflushedWrites() const { return !buffered_.empty(); }
    // Why the last commit failed; empty once one succeeds.
    const std::string& lastError() const { return lastError_; }

    // Save scopes nest; the flushes asked for inside them become one commit when the outermost
    // scope closes. closeScope() returns that commit's result (true when there was none).
    void openScope() { ++scopeDepth_; }
    bool closeScope();
    bool isInScope() const { return scopeDepth_ > 0; }

    // Called right after every commit that reached the file (to sync a file system that keeps
    // files in memory, or for tests that stop the process there). Empty: no call.
    void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }

    // Blocks until every commit so far is synced to the disk (for tests and benchmarks; the
    // game never waits for it).
    void settle();

    // Every committed and buffered entry, in key order (for state dumps and tests).
    std::map<std::string, Value> entries() const;

    // A host whose file system lives in memory (a browser page) copies the file to lasting
    // storage from the commit hook, and says here how that copy stands, for the game to tell the
    // player. NotRead: the lasting copy could not be read; HeldElsewhere: another running game
    // owns it. In both the store plays on in memory and nothing is copied over what is kept.
    enum class LastingCopy { Kept, NotRead, HeldElsewhere };
    void setLastingCopy(LastingCopy state) { lastingCopy_ = state; }
    LastingCopy lastingCopy() const { return lastingCopy_; }
    // The outcome of the latest copy: empty when it was written whole, else why not (what is kept
    // is then the last copy written whole, and the host copies again after the next commit).
    void noteCopyOutcome(std::string problem) {
        if (!problem.empty() && copyProblem_.empty())
            ++copyFailures_;
        copyProblem_ = std::move(problem);
    }
    const std::string& copyProblem() const { return copyProblem_; }
    // How often copying went from working to failing; each such turn is one trouble to tell.
    uint64_t copyFailures() const { return copyFailures_; }

private:
    enum class OpenResult { Ready, NotAStore, Failed };

    // Every key the store has met since it was opened, with what the file holds for it and what
    // was written to it since the last commit. A save writes the same keys again and again: each
    // is named once here, so that a write is one look-up and a commit a walk over the keys written.
    struct Slot {
        const std::string* key = nullptr; // the index's own copy, which never moves
        Value inFile{};                   // valid when held
        Value written{};                  // valid when dirty; NaN removes the key
        bool held = false;                // the file has a number for the key
        bool nonNumber = false;           // the file has a row for the key that is not a number
        bool dirty = false;               // written since the last commit
    };

    const Slot* find(const std::string& key) const;
    uint32_t intern(const std::string& key);
    void loadRow(const std::string& key, std::optional<Value> value);
    void forgetAll();
    std::optional<Value> lookup(const std::string& key) const;
    void set(const std::string& key, Value value);
    OpenResult openDatabase(const std::filesystem::path& path);
    OpenResult openMemoryDatabase(std::span<const uint8_t> image);
    OpenResult judge(int code);
    OpenResult checkAndLoad();
    OpenResult chooseJournal();
    void startSyncer();
    void dropSyncer();
    void closeDatabase();
    bool moveAside(const std::filesystem::path& path);
    bool replaceWithFreshStore(const std::string& reason);
    bool commit();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    std::string openProblem_;
    std::string lastError_;
    std::unordered_map<std::string, uint32_t> index_; // key to its place in slots_
    std::vector<Slot> slots_;
    std::vector<uint32_t> buffered_; // the dirty slots, in the order they were first written
    int scopeDepth_ = 0;
    bool flushDue_ = false;
    uint64_t openSerial_ = 0;
    std::function<void()> commitHook_;
    LastingCopy lastingCopy_ = LastingCopy::Kept;
    std::string copyProblem_;
    uint64_t copyFailures_ = 0;
    std::unique_ptr<StoreLogSyncer> logSyncer_;
    int syncerProcess_ = 0;
    bool committedSinceOpen_ = false;
};

} // namespace eng
