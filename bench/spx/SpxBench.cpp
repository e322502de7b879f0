// How long a typical sprite file takes to load (a few hundred frames, from memory and from a
// file), and what one frame of twenty playing sprites costs: the timing update and the tile
// quads sent to a renderer that counts them.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "game/spx/SPX_Data.h"
#include "game/spx/SPX_Sprite.h"
#include "tests/game/spx/SpxFileBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace spxtest;

namespace {

// 300 frames of 6 tiles and 4 boxes each, 24 actions of 12 items: about the size of a soldier.
SpriteFile TypicalFigure() {
    SpriteFile f;
    f.bitmaps = {{0, 0, 0}};
    // Forty tiles of 8 x 16 in rows of 32: tile 31 spans x 248 to 256 at y 0, and tile 32 wraps to
    // x 0, y 16. Both rows fit the 256 x 32 picture that the playing benchmark supplies.
    TileSetRec set{2, 0, {}, {}};
    for (int i = 0; i < 40; ++i)
        set.tiles.push_back({i * 8 % 256, i / 32 * 16, i * 8 % 256 + 8, i / 32 * 16 + 16});
    f.tileSets = {set};
    // Neighbouring frames share five of their six tile numbers, shifted by one; the modulo keeps
    // them within the 40 tiles, so frame 39 takes 39, 0, 1, 2, 3, 4.
    for (int k = 0; k < 300; ++k) {
        FrameRec frame{k, {-20, -80, 20, 0}, {}, {}};
        for (int e = 0; e < 6; ++e)
            frame.elements.push_back({1, 0, 0, (k + e) % 40, (k + e) % 8, -10 + e, -70 + 10 * e});
        frame.boxes = {{-6, -80, 6, -68}, {-10, -68, 10, -40}, {-10, -40, 10, -20}, {-10, -20, 10, 0}};
        f.frames.push_back(frame);
    }
    // Each action takes the next 12 frames: action 0 has frames 0 to 11, action 23 has 276 to 287.
    for (int a = 0; a < 24; ++a) {
        ActionRec action{"action" + std::to_string(a), 1, {-20, -80, 20, 0}, {}};
        for (int i = 0; i < 12; ++i)
            action.items.push_back({(a * 12 + i) % 300, 100});
        f.actions.push_back(action);
    }
    return f;
}

void BM_ReadTypicalSpriteFromMemory(benchmark::State& state) {
    // Encoded once outside the loop, so only reading is timed.
    const std::vector<uint8_t> bytes = TypicalFigure().Encode();
    for (auto _ : state) {
        eng::RefPtr<SPX_Data> data = SPX_Data::create();
        benchmark::DoNotOptimize(data->ReadBuffer(bytes.data(), int(bytes.size())));
        // Dropping the reference and draining the pool inside the loop keeps autoreleased objects
        // from piling up over the iterations; the time this takes is part of the result.
        data.reset();
        eng::AutoreleasePool::current().drain();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadTypicalSpriteFromMemory);

void BM_ReadTypicalSpriteFromFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "bench_spx";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> bytes = TypicalFigure().Encode();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first read.
    std::ofstream(folder / "typical.sprite", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    eng::FileUtils::instance().setSearchPaths({folder});
    for (auto _ : state) {
        eng::RefPtr<SPX_Data> data = SPX_Data::create();
        benchmark::DoNotOptimize(data->ReadData("typical.sprite"));
        data.reset();
        eng::AutoreleasePool::current().drain();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadTypicalSpriteFromFile);

// Brackets each frame with the base class's counting, whose result is read through
// lastFrameStats().
class CountingRenderer : public eng::Renderer {
public:
    void beginFrame(eng::Size) override { startCounting(); }
    void endFrame() override { finishCounting(); }
};

void BM_FrameOfTwentyPlayingSprites(benchmark::State& state) {
    // Time moves only when the loop advances this clock, so the run doesn't depend on how fast the
    // machine is.
    eng::SimulatedClock clock;
    eng::setCurrentClock(&clock);
    CountingRenderer renderer;
    eng::Director& director = eng::Director::instance();
    director.reset();
    director.setRenderer(&renderer);
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);

    const std::vector<uint8_t> bytes = TypicalFigure().Encode();
    eng::RefPtr<SPX_Data> data = SPX_Data::create();
    data->ReadBuffer(bytes.data(), int(bytes.size()));
    eng::Image pixels;
    pixels.width = 256;
    pixels.height = 32;
    // Four bytes per pixel, all 255: opaque white.
    pixels.pixels.assign(256 * 32 * 4, 255);
    data->bitmaps[0].texture = eng::Texture2D::createFromPixels(pixels);
    // Twenty different actions, 0 to 19, with every second sprite given transform 2.
    for (int i = 0; i < 20; ++i) {
        SPX_Sprite* sprite = SPX_Sprite::createWithData(data.get());
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(float(40 * i), float(100 + 5 * i));
        sprite->SetAction(i % 24);
        sprite->SetDelay(80);
        sprite->SetTransform(i % 2 ? 2 : 0);
        scene->addChild(sprite);
    }
    // One frame before timing starts keeps first-frame work out of the measurement.
    director.mainLoop(1.0f / 60.0f);
    for (auto _ : state) {
        clock.advanceFrame();
        director.mainLoop(1.0f / 60.0f);
    }
    // Quads of the last frame alone, not an average.
    state.counters["quads_per_frame"] = double(renderer.lastFrameStats().quads);
    // The renderer and clock live on this stack while the director and the engine hold pointers to
    // them, so both are unset before returning.
    director.reset();
    director.setRenderer(nullptr);
    data.reset();
    eng::AutoreleasePool::current().drain();
    eng::setCurrentClock(nullptr);
}
BENCHMARK(BM_FrameOfTwentyPlayingSprites);

} // namespace

BENCHMARK_MAIN();
