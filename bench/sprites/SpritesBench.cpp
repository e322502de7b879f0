// How many sprites each renderer draws per frame at 60 frames per second, headless on the same
// GL driver (Mesa's llvmpipe where there is no GPU): ours, SDL2's SDL_Renderer and SFML, each
// drawing the same frames of the game's mission atlas at the same places (SpriteWorkload.h).
//
// First Google Benchmark's table of one frame's time at fixed counts, then the table of the
// largest count whose frame (median of 60, including glFinish) still fits in 1/60 s. The search
// runs in rounds that take the renderers in turn, and each renderer keeps its best round, so
// that a burst of other work on the machine does not fall on one renderer only.
//
// Each renderer runs in a process of its own (forked before any GL context exists): SFML's GLX
// contexts and the EGL ones of SDL cannot take turns on one thread.
//
//   bench_sprites [--assets DIR] [--size POINTS] [--rounds N] [--no-capacity] [--curve N,N,...]
//                 [Google Benchmark flags]
//
// --curve prints, instead of the search, each renderer's median frame time at the counts given.
#include "SpriteWorkload.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace spritebench;

namespace {

constexpr const char* kAtlas = "game_ui";
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::string g_assetDir = SNIPER_ASSET_DIR;
int g_rounds = 3;
const Atlas* g_atlas = nullptr;

// Runs `work` in a forked child and gives back the text it returned; nothing if the child died.
template <class Work> std::optional<std::string> inChild(Work work) {
    std::fflush(stdout);
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        close(fds[0]);
        const std::string result = work();
        std::fflush(stdout);
        std::fflush(stderr);
        for (size_t done = 0; done < result.size();) {
            const ssize_t n = write(fds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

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

std::string encode(const Capacity& c) {
    return std::to_string(c.sprites) + "\n" + std::to_string(c.msAt10000) + "\n" +
           std::to_string(c.drawCalls) + "\n" + c.device + "\n" + c.problem + "\n";
}

Capacity decode(const std::string& text) {
    Capacity c;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (lines.size() < 5) {
        c.problem = "the measuring process gave no result";
        return c;
    }
    c.sprites = std::atoi(lines[0].c_str());
    c.msAt10000 = std::atof(lines[1].c_str());
    c.drawCalls = std::atoi(lines[2].c_str());
    c.device = lines[3];
    c.problem = lines[4];
    return c;
}

Capacity measureCapacityApart(const RendererKind& kind) {
    const std::optional<std::string> text = inChild([&] { return encode(measureCapacity(kind)); });
    if (!text) {
        Capacity c;
        c.problem = "the measuring process crashed";
        return c;
    }
    return decode(*text);
}

void printCapacityTable() {
    std::printf(
        "\nSprites per frame at 60 fps (largest count whose median frame, glFinish included, fits in "
        "%.2f ms;\nbest of %d rounds) atlas %s, %zu frames, each sprite shown %g points large, 800 x 480 "
        "frame\n\n",
        kFrameBudgetMs, g_rounds, kAtlas, g_atlas->frames.size(), static_cast<double>(shownSize()));
    const auto& kinds = rendererKinds();
    std::vector<Capacity> best(kinds.size());
    for (int round = 0; round < g_rounds; ++round)
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (round > 0 && best[k].sprites == 0)
                continue;
            Capacity c = measureCapacityApart(kinds[k]);
            if (c.sprites > best[k].sprites || (round == 0 && c.sprites == 0))
                best[k] = c;
            else if (c.msAt10000 > 0 && c.msAt10000 < best[k].msAt10000)
                best[k].msAt10000 = c.msAt10000;
        }
    std::printf("%-18s %14s %10s %18s  %s\n", "renderer", "sprites@60fps", "ms@10000", "draw calls@10000",
                "device");
    for (size_t k = 0; k < kinds.size(); ++k) {
        const Capacity& c = best[k];
        if (c.sprites == 0) {
            std::printf("%-18s %14s %10s %18s  skipped: %s\n", kinds[k].name, "-", "-", "-",
                        c.problem.c_str());
            continue;
        }
        const std::string calls = c.drawCalls < 0 ? std::string("?") : std::to_string(c.drawCalls);
        std::printf("%-18s %14d %10.2f %18s  %s\n", kinds[k].name, c.sprites, c.msAt10000, calls.c_str(),
                    c.device.c_str());
    }
    size_t bestPeer = 0;
    for (size_t k = 1; k < kinds.size(); ++k)
        if (best[k].sprites > 0 && (bestPeer == 0 || best[k].sprites > best[bestPeer].sprites))
            bestPeer = k;
    if (bestPeer != 0 && best[0].sprites > 0)
        std::printf("\nours / best peer (%s): %.2f\n", kinds[bestPeer].name,
                    static_cast<double>(best[0].sprites) / best[bestPeer].sprites);
}

void printCurve(const std::vector<int>& counts) {
    std::printf(
        "\nMedian frame time in ms (glFinish included) by sprite count, sprites %g points large\n%-18s",
        static_cast<double>(shownSize()), "renderer");
    for (int n : counts)
        std::printf(" %8d", n);
    std::printf("\n");
    for (const RendererKind& kind : rendererKinds()) {
        std::printf("%-18s", kind.name);
        inChild([&] {
            std::string why;
            for (int n : counts) {
                const double ms = medianFrameMs(kind, n, why);
                if (ms < 0)
                    std::printf(" %8s", "-");
                else
                    std::printf(" %8.2f", ms);
                std::fflush(stdout);
            }
            std::printf(why.empty() ? "\n" : "  (%s)\n", why.c_str());
            return std::string();
        });
    }
}

std::vector<int> parseCounts(const char* text) {
    std::vector<int> counts;
    for (const char* p = text; *p;) {
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p || n <= 0)
            break;
        counts.push_back(static_cast<int>(n));
        p = *end == ',' ? end + 1 : end;
    }
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    bool capacity = true;
    std::vector<int> curve;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            g_assetDir = argv[++i];
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            setShownSize(std::clamp(static_cast<float>(std::atof(argv[++i])), 1.0f, 480.0f));
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            g_rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-capacity") == 0)
            capacity = false;
        else if (std::strcmp(argv[i], "--curve") == 0 && i + 1 < argc)
            curve = parseCounts(argv[++i]);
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
    // Google Benchmark's table, one renderer per process; each reads the same flags.
    for (const RendererKind& kind : rendererKinds()) {
        const auto ran = inChild([&] {
            benchmark::RegisterBenchmark((std::string("BM_Frame/") + kind.name).c_str(), BM_Frame, kind)
                ->Arg(1000)
                ->Arg(10000)
                ->Unit(benchmark::kMillisecond);
            std::vector<char*> args = rest;
            int count = static_cast<int>(args.size());
            benchmark::Initialize(&count, args.data());
            if (benchmark::ReportUnrecognizedArguments(count, args.data()))
                return std::string("bad flags");
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            return std::string();
        });
        if (ran && *ran == "bad flags")
            return 2;
    }
    if (!curve.empty())
        printCurve(curve);
    else if (capacity)
        printCapacityTable();
    return 0;
}
