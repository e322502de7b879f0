// Progress stores from untrusted bytes: the store takes them through the same open check and
// mending as a file (held in memory, so that each input costs no disk), then the game's own
// load and save run on it (readData, every key read, saveData). Whatever the bytes, a store is
// open afterwards, it takes the save, and what the save commits is a store that reads back the
// same.
#include "engine/platform/KeyValueStore.h"
#include "game/shell/Progress.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    resetProgressGlobals();
    store.openImage(std::span<const uint8_t>(data, size));
    // Bytes the store does not take leave an empty store: the game starts either way.
    if (!store.isOpen())
        __builtin_trap();
    readData();
    for (const auto& [key, value] : store.entries()) {
        (void)store.getInt(key);
        (void)store.getFloat(key);
        (void)store.getBool(key);
    }
    saveData();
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

    resetProgressGlobals();
    if (!store.openImage(image))
        __builtin_trap();
    if (store.entries() != saved)
        __builtin_trap();
    store.close();
    return 0;
}
