// Progress stores from untrusted bytes: the store takes them through the same open check and
// mending as a file (held in memory, so that each input costs no disk), then the game's own
// load and save run on it (readData, every key read, saveData). Whatever the bytes, a store is
// open afterwards, it takes the save, and what the save commits is a whole store that reads
// back the same.
#include "engine/platform/KeyValueStore.h"
#include "game/shell/Progress.h"
#include "game/shell/ProgressDump.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

// Every input makes fresh stores, so SQLite asks for its page buffers and small blocks anew
// each time; from buffers of the target's own they cost next to nothing, under the
// sanitizers above all. Set before SQLite starts, once.
const bool g_sqliteConfigured = [] {
    constexpr int kSlot = 4096 + 512; // a page of the common size with SQLite's header
    constexpr int kSlots = 512;
    static std::vector<char> pages(static_cast<size_t>(kSlot) * kSlots);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), kSlot, kSlots);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();

// Whether SQLite itself finds the bytes a whole database: every index agrees with its table.
bool isWhole(const std::vector<uint8_t>& image) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    bool whole = false;
    if (copy) {
        std::memcpy(copy, image.data(), image.size());
        const auto size = static_cast<sqlite3_int64>(image.size());
        sqlite3_stmt* check = nullptr;
        whole =
            sqlite3_deserialize(db, "main", copy, size, size, SQLITE_DESERIALIZE_FREEONCLOSE) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok" &&
            sqlite3_step(check) == SQLITE_DONE;
        sqlite3_finalize(check);
    }
    sqlite3_close_v2(db);
    return whole;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    resetProgressGlobals();
    store.openImage(std::span<const uint8_t>(data, size));
    // Bytes the store does not take leave an empty store: the game starts either way.
    if (!store.isOpen())
        __builtin_trap();
    readData(savedProgress());
    for (const auto& [key, value] : store.entries()) {
        (void)store.getInt(key);
        (void)store.getFloat(key);
        (void)store.getBool(key);
    }
    saveData(savedProgress());
    if (store.hasUnflushedWrites()) {
        // A store the check let through takes every save, unless it is at its size bound.
        if (store.lastError().find("full") == std::string::npos)
            __builtin_trap();
        store.close();
        return 0;
    }
    const auto saved = store.entries();
    const std::vector<uint8_t> image = store.image();
    store.close();
    // What a save leaves is a whole store, whatever the store was given.
    if (!isWhole(image))
        __builtin_trap();

    resetProgressGlobals();
    if (!store.openImage(image))
        __builtin_trap();
    if (store.entries() != saved)
        __builtin_trap();
    store.close();
    return 0;
}
