// Progress stores from untrusted bytes, found where the game keeps its progress: the store opens
// them through the game's own load and save (readData, every key read, saveData), a file it does
// not keep is moved aside byte for byte, and what a save commits reads back the same.
#include "engine/platform/KeyValueStore.h"
#include "game/shell/Progress.h"
#include "game/shell/ProgressDump.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// One folder for the whole run, emptied before each input and removed at exit.
struct TempFolder {
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "sniper-fuzz-store-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const fs::path& folder() {
    static const TempFolder dir;
    return dir.path;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = folder();
    for (const auto& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
    const fs::path path = dir / "progress.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << bytes;

    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    resetProgressGlobals();
    // Whatever the bytes, the game starts: a file it cannot use is moved aside and a fresh store made.
    if (!store.open(path))
        __builtin_trap();
    // A store is never overwritten in place: a file that is not kept is kept aside, unchanged.
    if (const auto& aside = store.movedAsidePath(); aside && readFile(*aside) != bytes)
        __builtin_trap();
    readData();
    for (const auto& [key, value] : store.entries()) {
        (void)store.getInt(key);
        (void)store.getFloat(key);
        (void)store.getBool(key);
    }
    saveData();
    if (store.hasUnflushedWrites()) {
        // The commit was refused; nothing more can be said of what is on disk.
        store.close();
        return 0;
    }
    const std::string saved = progressEntries().dump();
    store.close();

    resetProgressGlobals();
    if (!store.open(path) || store.movedAsidePath())
        __builtin_trap();
    readData();
    if (progressEntries().dump() != saved)
        __builtin_trap();
    store.close();
    return 0;
}
