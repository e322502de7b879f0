// How many sprites each renderer draws per frame at 60 frames per second, headless on the same
// GL driver (Mesa's llvmpipe where there is no GPU): ours, SDL2's SDL_Renderer and SFML, each
// drawing the same frames of the game's mission atlas at the same places (SpriteWorkload.h).
//
// First Google Benchmark's table of one frame's time at fixed counts, then the table of the
// largest count whose frame (median of 60, including glFinish) still fits in 1/60 s, then the
// CPU each sprite costs with llvmpipe rasterising on the calling thread (LP_NUM_THREADS=0), so
// that the driver's work is counted as well and no idle core flatters anyone: the slope of the
// median CPU time per frame between two counts. Both run in rounds, each round taking the
// renderers in another order (a rotation, reversed every other round), and each renderer's
// figure is the median of its rounds, so a burst of other work on the machine falls on no
// renderer alone and no renderer keeps a lucky round. Draw calls are counted at the driver
// (Mesa's trace of every draw it is handed), the same way for every renderer.
//
// Each renderer runs in a process of its own (forked before any GL context exists): SFML's GLX
// contexts and the EGL ones of SDL cannot take turns on one thread.
//
//   bench_sprites [--assets DIR] [--size POINTS] [--rounds N] [--no-capacity] [--per-sprite]
//                 [--curve N,N,...] [Google Benchmark flags]
//   bench_sprites [--size POINTS] --frames-of RENDERER COUNT FRAMES
//   bench_sprites --list
//
// --curve prints, instead of the search, each renderer's median frame time at the counts given;
// --per-sprite prints only the CPU per sprite, and last a line "per sprite: OURS PEER NAME" (µs)
// with the best peer, for bench/targets. --frames-of draws FRAMES frames of one renderer in this
// process, inside spritebench_measured_frames, for an instruction counter to measure
// (bench/sprites/instructions runs it under callgrind); --list names the renderers.
#include "SpriteWorkload.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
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
constexpr int kPerSpriteLow = 500, kPerSpriteHigh = 2500;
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
        close(fds[1]);
        // A traced driver writes the end of its trace from exit handlers.
        if (std::getenv("GALLIUM_TRACE"))
            std::exit(0);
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

// Round `round` takes the renderers in this order: rotated by the round, reversed every other.
std::vector<size_t> roundOrder(int round, size_t count) {
    std::vector<size_t> order;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = (i + static_cast<size_t>(round)) % count;
        order.push_back(round % 2 == 0 ? at : count - 1 - at);
    }
    return order;
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Draws the driver is handed per frame of `count` sprites: Mesa's trace of two runs, one frame
// apart, in processes of their own; -1 when the driver gives no trace.
int tracedDrawCalls(const RendererKind& kind, int count) {
    auto drawsOver = [&](int frames) -> long {
        char path[] = "/tmp/bench_sprites_trace_XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0)
            return -1;
        close(fd);
        const auto ran = inChild([&] {
            setenv("GALLIUM_TRACE", path, 1);
            auto renderer = kind.make();
            std::string why;
            if (!renderer->build(*g_atlas, count, why))
                return std::string("no");
            for (int tick = 0; tick < frames; ++tick)
                renderer->drawFrame(tick);
            renderer.reset();
            return std::string("ok");
        });
        std::ifstream in(path, std::ios::binary);
        const std::string trace{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        unlink(path);
        if (!ran || *ran != "ok")
            return -1;
        long draws = 0;
        for (size_t at = 0; (at = trace.find("method='draw_vbo'", at)) != std::string::npos; ++at)
            ++draws;
        return draws;
    };
    const long one = drawsOver(2), two = drawsOver(3);
    if (one <= 0 || two <= one)
        return -1;
    return static_cast<int>(two - one);
}

void printCapacityTable() {
    std::printf(
        "\nSprites per frame at 60 fps (largest count whose median frame, glFinish included, fits in "
        "%.2f ms;\nmedian of %d interleaved rounds) atlas %s, %zu frames, each sprite shown %g points large, "
        "800 x 480 frame\n\n",
        kFrameBudgetMs, g_rounds, kAtlas, g_atlas->frames.size(), static_cast<double>(shownSize()));
    const auto& kinds = rendererKinds();
    std::vector<std::vector<Capacity>> rounds(kinds.size());
    for (int round = 0; round < g_rounds; ++round)
        for (size_t k : roundOrder(round, kinds.size())) {
            if (round > 0 && rounds[k].back().sprites == 0)
                continue; // it cannot run here
            rounds[k].push_back(measureCapacityApart(kinds[k]));
        }
    std::printf("%-20s %14s %14s %10s %18s  %s\n", "renderer", "sprites@60fps", "(min - max)", "ms@10000",
                "draw calls@10000", "device");
    std::vector<int> sprites(kinds.size(), 0);
    for (size_t k = 0; k < kinds.size(); ++k) {
        const Capacity& first = rounds[k].front();
        if (first.sprites == 0) {
            std::printf("%-20s %14s %14s %10s %18s  skipped: %s\n", kinds[k].name, "-", "-", "-", "-",
                        first.problem.c_str());
            continue;
        }
        std::vector<int> counts;
        std::vector<double> ms;
        for (const Capacity& c : rounds[k]) {
            counts.push_back(c.sprites);
            ms.push_back(c.msAt10000);
        }
        sprites[k] = median(counts);
        // The renderer's own count (marked *) only where the driver gives no trace.
        const int traced = tracedDrawCalls(kinds[k], 10000);
        const std::string callText = traced >= 0            ? std::to_string(traced)
                                     : first.drawCalls >= 0 ? std::to_string(first.drawCalls) + "*"
                                                            : std::string("?");
        const std::string range = "(" + std::to_string(*std::min_element(counts.begin(), counts.end())) +
                                  " - " + std::to_string(*std::max_element(counts.begin(), counts.end())) +
                                  ")";
        std::printf("%-20s %14d %14s %10.2f %18s  %s\n", kinds[k].name, sprites[k], range.c_str(), median(ms),
                    callText.c_str(), first.device.c_str());
    }
    size_t bestPeer = 0;
    for (size_t k = 1; k < kinds.size(); ++k)
        if (sprites[k] > 0 && (bestPeer == 0 || sprites[k] > sprites[bestPeer]))
            bestPeer = k;
    if (bestPeer != 0 && sprites[0] > 0)
        std::printf("\nours / best peer (%s): %.2f\n", kinds[bestPeer].name,
                    static_cast<double>(sprites[0]) / sprites[bestPeer]);
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The median CPU time of one frame of `count` sprites, glFinish included; negative when the
// renderer cannot run here.
double medianCpuFrameMs(const RendererKind& kind, int count, std::string& why) {
    auto renderer = kind.make();
    if (!renderer->build(*g_atlas, count, why))
        return -1;
    int tick = 0;
    for (int i = 0; i < 5; ++i)
        renderer->drawFrame(tick++);
    std::vector<double> ms;
    for (int i = 0; i < 31; ++i) {
        const double start = cpuMs();
        renderer->drawFrame(tick++);
        ms.push_back(cpuMs() - start);
    }
    return median(ms);
}

// Microseconds of CPU per sprite with the rasteriser on this thread, "µs\n" or "-why\n".
std::string perSpriteInChild(const RendererKind& kind) {
    const auto text = inChild([&] {
        setenv("LP_NUM_THREADS", "0", 1);
        std::string why;
        const double low = medianCpuFrameMs(kind, kPerSpriteLow, why);
        const double high = low < 0 ? -1 : medianCpuFrameMs(kind, kPerSpriteHigh, why);
        if (high < 0)
            return "-" + why + "\n";
        return std::to_string((high - low) * 1000.0 / (kPerSpriteHigh - kPerSpriteLow)) + "\n";
    });
    return text ? *text : std::string("-the measuring process crashed\n");
}

void printPerSpriteTable() {
    std::printf("\nCPU per sprite with llvmpipe on the drawing thread (LP_NUM_THREADS=0): the slope of the "
                "median\nCPU time per frame between %d and %d sprites, %g points large; median of %d "
                "interleaved rounds\n\n",
                kPerSpriteLow, kPerSpriteHigh, static_cast<double>(shownSize()), g_rounds);
    const auto& kinds = rendererKinds();
    std::vector<std::vector<double>> rounds(kinds.size());
    std::vector<std::string> problems(kinds.size());
    for (int round = 0; round < g_rounds; ++round)
        for (size_t k : roundOrder(round, kinds.size())) {
            if (!problems[k].empty())
                continue;
            const std::string text = perSpriteInChild(kinds[k]);
            if (text[0] == '-')
                problems[k] = text.substr(1, text.size() - 2);
            else
                rounds[k].push_back(std::atof(text.c_str()));
        }
    std::printf("%-20s %14s %18s %10s\n", "renderer", "µs per sprite", "(min - max)", "× ours");
    std::vector<double> perSprite(kinds.size(), -1);
    for (size_t k = 0; k < kinds.size(); ++k)
        if (problems[k].empty() && !rounds[k].empty())
            perSprite[k] = median(rounds[k]);
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (perSprite[k] < 0) {
            std::printf("%-20s %14s %18s %10s  skipped: %s\n", kinds[k].name, "-", "-", "-",
                        problems[k].c_str());
            continue;
        }
        char range[64];
        std::snprintf(range, sizeof range, "(%.3f - %.3f)",
                      *std::min_element(rounds[k].begin(), rounds[k].end()),
                      *std::max_element(rounds[k].begin(), rounds[k].end()));
        std::printf("%-20s %14.3f %18s %10.2f\n", kinds[k].name, perSprite[k], range,
                    perSprite[0] > 0 ? perSprite[k] / perSprite[0] : 0.0);
    }
    size_t bestPeer = 0;
    for (size_t k = 1; k < kinds.size(); ++k)
        if (perSprite[k] > 0 && (bestPeer == 0 || perSprite[k] < perSprite[bestPeer]))
            bestPeer = k;
    if (bestPeer != 0 && perSprite[0] > 0)
        std::printf("\nper sprite: %.3f %.3f %s\n", perSprite[0], perSprite[bestPeer], kinds[bestPeer].name);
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

// What bench/sprites/instructions has callgrind count: the frames only, not the set-up.
extern "C" __attribute__((noinline)) void spritebench_measured_frames(Renderer* renderer, int firstTick,
                                                                      int frames) {
    for (int tick = firstTick; tick < firstTick + frames; ++tick)
        renderer->drawFrame(tick);
}

namespace {

int drawFramesOf(const std::string& name, int count, int frames) {
    for (const RendererKind& kind : rendererKinds()) {
        if (name != kind.name)
            continue;
        auto renderer = kind.make();
        std::string why;
        if (!renderer->build(*g_atlas, count, why)) {
            std::fprintf(stderr, "bench_sprites: %s cannot run here: %s\n", kind.name, why.c_str());
            return 3;
        }
        // Shaders are compiled and the first buffers made in the first frames.
        for (int tick = 0; tick < 3; ++tick)
            renderer->drawFrame(tick);
        spritebench_measured_frames(renderer.get(), 3, frames);
        return 0;
    }
    std::fprintf(stderr, "bench_sprites: no renderer %s\n", name.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool capacity = true;
    bool perSpriteOnly = false;
    std::string framesOf;
    int framesOfCount = 0, framesOfFrames = 0;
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
        else if (std::strcmp(argv[i], "--per-sprite") == 0)
            perSpriteOnly = true;
        else if (std::strcmp(argv[i], "--frames-of") == 0 && i + 3 < argc) {
            framesOf = argv[++i];
            framesOfCount = std::max(1, std::atoi(argv[++i]));
            framesOfFrames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--list") == 0) {
            for (const RendererKind& kind : rendererKinds())
                std::printf("%s\n", kind.name);
            return 0;
        } else if (std::strcmp(argv[i], "--curve") == 0 && i + 1 < argc)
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
    if (!framesOf.empty())
        return drawFramesOf(framesOf, framesOfCount, framesOfFrames);
    if (perSpriteOnly) {
        printPerSpriteTable();
        return 0;
    }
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
    if (!curve.empty()) {
        printCurve(curve);
    } else if (capacity) {
        printCapacityTable();
        printPerSpriteTable();
    }
    return 0;
}
