// How many sprites each renderer draws per frame at 60 frames per second, headless on the same
// GL driver (Mesa's llvmpipe where there is no GPU): ours, SDL2's SDL_Renderer and SFML, each
// drawing the same frames of the game's mission atlas at the same places (SpriteWorkload.h).
//
// First Google Benchmark's table of one frame's time at fixed counts, then the table of the
// largest count whose frame (median of 60, including glFinish) still fits in 1/60 s.
//
//   bench_sprites [--assets DIR] [--no-capacity] [Google Benchmark flags]
#include "SpriteWorkload.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace spritebench;

namespace {

constexpr const char* kAtlas = "game_ui";
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::string g_assetDir = SNIPER_ASSET_DIR;
const Atlas* g_atlas = nullptr;

void BM_Frame(benchmark::State& state, const RendererKind& kind) {
    auto renderer = kind.make();
    std::string why;
    if (!renderer->build(*g_atlas, static_cast<int>(state.range(0)), why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    int tick = 0;
    for (int i = 0; i < 5; ++i)
        renderer->drawFrame(tick++);
    for (auto _ : state)
        renderer->drawFrame(tick++);
    state.counters["draw_calls"] = renderer->drawCalls();
    state.counters["sprites_per_s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                         benchmark::Counter::kIsIterationInvariantRate);
}

// The median wall time of one frame of `count` sprites, in milliseconds; negative when the
// renderer cannot run here.
double medianFrameMs(const RendererKind& kind, int count, std::string& why, Renderer** keep = nullptr) {
    static std::unique_ptr<Renderer> last;
    last = kind.make();
    if (!last->build(*g_atlas, count, why))
        return -1;
    int tick = 0;
    for (int i = 0; i < 10; ++i)
        last->drawFrame(tick++);
    std::vector<double> ms;
    for (int i = 0; i < 60; ++i) {
        const auto start = std::chrono::steady_clock::now();
        last->drawFrame(tick++);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 30, ms.end());
    if (keep)
        *keep = last.get();
    return ms[30];
}

struct Capacity {
    int sprites = 0;
    double msAt10000 = 0;
    int drawCalls = -1;
    std::string device;
    std::string problem;
};

// Doubles the count until a frame is over budget, then halves the gap down to 2 %.
Capacity measureCapacity(const RendererKind& kind) {
    Capacity c;
    Renderer* renderer = nullptr;
    c.msAt10000 = medianFrameMs(kind, 10000, c.problem, &renderer);
    if (c.msAt10000 < 0)
        return c;
    c.drawCalls = renderer->drawCalls();
    c.device = renderer->device();
    int low = 0, high = 1000;
    while (true) {
        const double ms = medianFrameMs(kind, high, c.problem);
        if (ms > kFrameBudgetMs)
            break;
        low = high;
        high *= 2;
        if (high > 4'000'000)
            break;
    }
    while (high - low > std::max(50, low / 50)) {
        const int mid = (low + high) / 2;
        (medianFrameMs(kind, mid, c.problem) <= kFrameBudgetMs ? low : high) = mid;
    }
    c.sprites = low;
    return c;
}

void printCapacityTable() {
    std::printf("\nSprites per frame at 60 fps (largest count whose median frame, glFinish included, fits in "
                "%.2f ms)\natlas %s, %zu frames, each sprite shown 48 points large, 800 x 480 frame\n\n",
                kFrameBudgetMs, kAtlas, g_atlas->frames.size());
    std::printf("%-18s %12s %14s %18s  %s\n", "renderer", "sprites@60fps", "ms@10000", "draw calls@10000",
                "device");
    std::vector<std::pair<std::string, int>> results;
    for (const RendererKind& kind : rendererKinds()) {
        const Capacity c = measureCapacity(kind);
        if (!c.problem.empty() && c.sprites == 0) {
            std::printf("%-18s %12s %14s %18s  skipped: %s\n", kind.name, "-", "-", "-", c.problem.c_str());
            continue;
        }
        const std::string calls = c.drawCalls < 0 ? std::string("?") : std::to_string(c.drawCalls);
        std::printf("%-18s %12d %14.2f %18s  %s\n", kind.name, c.sprites, c.msAt10000, calls.c_str(),
                    c.device.c_str());
        std::fflush(stdout);
        results.emplace_back(kind.name, c.sprites);
    }
    if (results.size() > 1) {
        const auto best = std::max_element(results.begin() + 1, results.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        std::printf("\nours / best peer (%s): %.2f\n", best->first.c_str(),
                    best->second ? static_cast<double>(results.front().second) / best->second : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    bool capacity = true;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            g_assetDir = argv[++i];
        else if (std::strcmp(argv[i], "--no-capacity") == 0)
            capacity = false;
        else
            rest.push_back(argv[i]);
    }
    const std::unique_ptr<Atlas> atlas = loadAtlas(g_assetDir, kAtlas);
    if (!atlas) {
        std::fprintf(stderr, "bench_sprites: no %s atlas in %s (build the asset pack, or give --assets)\n",
                     kAtlas, g_assetDir.c_str());
        return 1;
    }
    g_atlas = atlas.get();
    for (const RendererKind& kind : rendererKinds())
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + kind.name).c_str(), BM_Frame, kind)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (capacity)
        printCapacityTable();
    return 0;
}
