/*
 * Puts a thin layer in front of SQLite's default file system that passes each file operation on
 * and tallies the syncs on the way. install() copies the default VFS and replaces its open; from
 * then on an opened file is a CountingFile, whose method table forwards to the real file stored
 * right behind it. The two counters are shared by the whole process and are not reset here.
 * install() has to run before the databases to be counted are opened, on the thread whose syncs
 * are to be told apart.
 */
#include "SyncCountingVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace sync_count {

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_counting;
std::thread::id g_installer;
std::atomic<uint64_t> g_onInstaller{0};
std::atomic<uint64_t> g_elsewhere{0};

// base must stay the first member: SQLite holds only a sqlite3_file pointer, and real() casts it
// back to this type.
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<CountingFile*>(file)->real;
}

int countedSync(sqlite3_file* file, int flags) {
    (std::this_thread::get_id() == g_installer ? g_onInstaller : g_elsewhere)++;
    return real(file)->pMethods->xSync(real(file), flags);
}

const sqlite3_io_methods g_methods = {
    3,
    [](sqlite3_file* f) {
        const int code = real(f)->pMethods->xClose(real(f));
        real(f)->pMethods = nullptr;
        return code;
    },
    [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), p, n, o);
    },
    [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xWrite(real(f), p, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
    countedSync,
    [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
        return real(f)->pMethods->xFetch(real(f), o, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
};

int countingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counting = reinterpret_cast<CountingFile*>(file);
    // SQLite allocates szOsFile bytes for a file, which install() sets to this header plus the
    // real file's own size.
    counting->real = reinterpret_cast<sqlite3_file*>(counting + 1);
    const int code = g_real->xOpen(g_real, name, counting->real, flags, outFlags);
    // SQLite calls xClose whenever the method table is set, even after a failed open, so the table
    // is set exactly when the real open set its own.
    file->pMethods = counting->real->pMethods ? &g_methods : nullptr;
    return code;
}

} // namespace

void install() {
    if (g_real)
        return;
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real)
        std::abort();
    g_installer = std::this_thread::get_id();
    // The copy keeps the real VFS's other functions, so deletes, access checks and the like go to
    // them directly.
    g_counting = *g_real;
    g_counting.zName = "sync-counting";
    g_counting.szOsFile = static_cast<int>(sizeof(CountingFile)) + g_real->szOsFile;
    g_counting.xOpen = countingOpen;
    g_counting.pNext = nullptr;
    sqlite3_vfs_register(&g_counting, 1);
}

uint64_t onInstallingThread() {
    return g_onInstaller.load();
}

uint64_t onOtherThreads() {
    return g_elsewhere.load();
}

} // namespace sync_count
