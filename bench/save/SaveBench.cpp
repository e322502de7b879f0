// What one saveData costs against a bare SQLite transaction writing the same keys. The files go
// into the temporary folder, or `--folder DIR`: on a disk every commit waits for it (fsync), on a
// tmpfs (/dev/shm) what is left is the software's own cost.
//
//   bench_save [--folder DIR] [Google Benchmark flags]
//
// By default each benchmark runs 5 times, the runs of all benchmarks shuffled together, so that
// a slow spell of the disk falls on all of them alike; the table uses the medians.
//
// - BareSqlite/EveryKey: every saved key in one transaction (BareSqliteSave.h), the floor for a
//   save that writes everything. It writes what the next one does, the same rows and values over
//   the same values, and in the same state: the file opened again and read whole, as at a launch,
//   before each save. A value whose stored size changes (0 becoming 7) moves its row, where one
//   rewritten to the same size stays in place, and a save right after a launch finds the
//   processor's caches full of the launch's work, not of the last save.
// - BareSqlite/OneRow: one key in one transaction, the floor for any save that commits.
// - SaveData/EveryKeyChanged: saveData when every saved value differs from the file's, so it
//   writes them all: the same work as the first, through the game's code and the store.
// - SaveData/OneKeyChanged: the usual save, after one value changed: saveData hands the store
//   only the values that changed since the last save, and the store commits that one row.
// - SaveData/NothingChanged: a save with nothing new (no transaction at all).
// The table at the end gives each against both bare transactions, and the syncs (fsync,
// fdatasync) SQLite asked for on the benchmark's own thread per save: the game's thread, where a
// sync would stall a frame. The store's own thread syncs its log; those are not counted.
#include "BareSqliteSave.h"
#include "tests/support/SyncCountingVfs.h"

#include "engine/platform/KeyValueStore.h"
#include "game/shell/Progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Syncs on this thread per iteration of the benchmark under way.
class MainThreadSyncs {
public:
    explicit MainThreadSyncs(benchmark::State& state)
        : state_(state), start_(sync_count::onInstallingThread()) {}
    ~MainThreadSyncs() {
        const auto iterations =
            static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
        state_.counters["main_syncs"] =
            static_cast<double>(sync_count::onInstallingThread() - start_) / iterations;
    }

private:
    benchmark::State& state_;
    uint64_t start_;
};

fs::path g_parent = fs::temp_directory_path();

fs::path folder() {
    static const fs::path path = [] {
        fs::path p = g_parent / ("bench-save-" + std::to_string(::getpid()));
        fs::remove_all(p);
        fs::create_directories(p);
        return p;
    }();
    return path;
}

// A store holding one full save of a new game, as after the first start.
void openFreshStore(const char* name) {
    fs::remove(folder() / name);
    eng::KeyValueStore::instance().open(folder() / name);
    resetProgressGlobals();
    saveData(savedProgress());
}

SaveEntries savedEntries() {
    SaveEntries entries;
    for (const auto& [key, value] : eng::KeyValueStore::instance().entries())
        entries.emplace_back(key, value);
    return entries;
}

void BM_BareSqlite_EveryKey(benchmark::State& state) {
    openFreshStore("for-keys.db");
    SaveEntries entries = savedEntries();
    eng::KeyValueStore::instance().close();
    fs::remove(folder() / "bare.db");
    auto bare = std::make_unique<BareSqliteSave>(folder() / "bare.db");
    if (!bare->isOpen()) {
        state.SkipWithError("cannot open the bare SQLite file");
        return;
    }
    // The rows and values SaveData/EveryKeyChanged writes: the game's own values over the ones
    // put in the file before each save, every one of them changed the same way.
    SaveEntries other = entries;
    for (auto& [key, value] : other)
        value = std::holds_alternative<int64_t>(value)
                    ? SaveValue(std::get<int64_t>(value) + 7)
                    : SaveValue(static_cast<double>(static_cast<float>(std::get<double>(value)) + 0.5f));
    uint64_t syncs = 0;
    for (auto _ : state) {
        // As SaveData/EveryKeyChanged does: the file is opened again and read whole, as at a
        // launch, between the two writes.
        state.PauseTiming();
        bool ready = bare->write(other);
        bare.reset();
        bare = std::make_unique<BareSqliteSave>(folder() / "bare.db");
        ready = ready && bare->readAllAndStartTheLogOver();
        state.ResumeTiming();
        const uint64_t before = sync_count::onInstallingThread();
        ready = ready && bare->write(entries);
        syncs += sync_count::onInstallingThread() - before;
        if (!ready) {
            state.SkipWithError("the bare transaction failed");
            return;
        }
    }
    state.counters["main_syncs"] =
        static_cast<double>(syncs) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["keys"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_BareSqlite_EveryKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSqlite_OneRow(benchmark::State& state) {
    fs::remove(folder() / "bare-one.db");
    BareSqliteSave bare(folder() / "bare-one.db");
    if (!bare.isOpen()) {
        state.SkipWithError("cannot open the bare SQLite file");
        return;
    }
    SaveEntries entries = {{"hit_zd", SaveValue(int64_t{0})}};
    int64_t round = 0;
    const MainThreadSyncs syncs(state);
    for (auto _ : state) {
        entries[0].second = SaveValue(++round);
        if (!bare.write(entries)) {
            state.SkipWithError("the bare transaction failed");
            return;
        }
    }
}
BENCHMARK(BM_BareSqlite_OneRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveData_EveryKeyChanged(benchmark::State& state) {
    openFreshStore("every.db");
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    const SaveEntries entries = savedEntries();
    uint64_t syncs = 0;
    for (auto _ : state) {
        // Puts other values in the file, so that saveData has every key to write back; the store
        // is opened again, as at a launch, so that saveData hands it everything.
        state.PauseTiming();
        for (const auto& [key, value] : entries) {
            if (std::holds_alternative<int64_t>(value))
                store.setInt(key, static_cast<int>(std::get<int64_t>(value)) + 7);
            else
                store.setFloat(key, static_cast<float>(std::get<double>(value)) + 0.5f);
        }
        store.flush();
        store.close();
        store.open(folder() / "every.db");
        state.ResumeTiming();
        // Only the save's own syncs: the open and close above are not part of it.
        const uint64_t before = sync_count::onInstallingThread();
        saveData(savedProgress());
        syncs += sync_count::onInstallingThread() - before;
    }
    state.counters["main_syncs"] =
        static_cast<double>(syncs) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["keys"] = static_cast<double>(entries.size());
    store.close();
}
BENCHMARK(BM_SaveData_EveryKeyChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveData_OneKeyChanged(benchmark::State& state) {
    openFreshStore("one.db");
    const MainThreadSyncs syncs(state);
    for (auto _ : state) {
        ++savedProgress().shotsFired;
        saveData(savedProgress());
    }
    eng::KeyValueStore::instance().close();
}
BENCHMARK(BM_SaveData_OneKeyChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveData_NothingChanged(benchmark::State& state) {
    openFreshStore("same.db");
    const MainThreadSyncs syncs(state);
    for (auto _ : state)
        saveData(savedProgress());
    eng::KeyValueStore::instance().close();
}
BENCHMARK(BM_SaveData_NothingChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps each benchmark's median time per save (or its only run's) while printing the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name)))
                continue;
            if (median)
                medians_.insert(name);
            msPerSave[name] =
                run.GetAdjustedRealTime() / (run.time_unit == benchmark::kMicrosecond ? 1000.0 : 1.0);
            if (auto it = run.counters.find("main_syncs"); it != run.counters.end())
                syncsPerSave[name] = it->second.value;
        }
    }
    std::map<std::string, double> msPerSave;
    std::map<std::string, double> syncsPerSave;

private:
    std::set<std::string> medians_;
};

} // namespace

int main(int argc, char** argv) {
    sync_count::install();
    // The defaults first: flags given on the command line come later and win.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=5"),
                            const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                            const_cast<char*>("--benchmark_report_aggregates_only=true")};
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--folder" && i + 1 < argc)
            g_parent = argv[++i];
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto bareAll = reporter.msPerSave.find("BM_BareSqlite_EveryKey/real_time");
    const auto bareOne = reporter.msPerSave.find("BM_BareSqlite_OneRow/real_time");
    if (bareAll != reporter.msPerSave.end() && bareOne != reporter.msPerSave.end() && bareAll->second > 0 &&
        bareOne->second > 0) {
        std::printf("\nfiles in %s\n%-38s %12s %16s %16s %14s\n", g_parent.c_str(), "save", "ms per save",
                    "x bare, all keys", "x bare, one row", "syncs, game's");
        double worstSyncs = 0;
        for (const auto& [name, ms] : reporter.msPerSave) {
            const double syncs = reporter.syncsPerSave[name];
            if (name.starts_with("BM_SaveData"))
                worstSyncs = std::max(worstSyncs, syncs);
            std::printf("%-38s %12.3f %16.2f %16.2f %14.2f\n", name.c_str(), ms, ms / bareAll->second,
                        ms / bareOne->second, syncs);
        }
        // For bench/targets/run.
        if (const auto every = reporter.msPerSave.find("BM_SaveData_EveryKeyChanged/real_time");
            every != reporter.msPerSave.end())
            std::printf("every key against the bare transaction: %.2f\n", every->second / bareAll->second);
        std::printf("syncs on the game's thread per save: %.2f\n", worstSyncs);
    }
    fs::remove_all(folder());
    return 0;
}
