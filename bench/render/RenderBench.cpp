// What a frame costs headless (offscreen GLES2, Mesa llvmpipe where there is no GPU), through the
// director as the game draws: N moving sprites from one atlas as N grows, and a typical screen (a
// background, 20 sprites from two atlases, 10 labels, a menu). Each frame ends with glFinish, so the
// wall time includes the drawing itself (CPU time is the engine's share). The counters give the draw calls
// and quads of one frame: one call per run of one texture, and a cost that grows with the quads.
#include "engine/assets/SpriteFrame.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace eng;

HostGraphics* graphics() {
    static std::unique_ptr<HostGraphics> instance = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        auto made = createHostGraphics(true, {800, 480}, "bench", error);
        if (!made)
            std::fprintf(stderr, "bench_render: no GLES2 context: %s\n", error.c_str());
        return made;
    }();
    return instance.get();
}

// A 256 x 256 atlas page of 16 frames of 64 x 64, each a differently coloured disc.
Texture2D* atlasPage(uint8_t hue) {
    Image image{256, 256, std::vector<uint8_t>(256 * 256 * 4)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int cell = (y / 64) * 4 + x / 64;
            const float d =
                std::hypot(static_cast<float>(x % 64) - 31.5f, static_cast<float>(y % 64) - 31.5f);
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(hue + cell * 12);
            p[1] = static_cast<uint8_t>(255 - cell * 10);
            p[2] = static_cast<uint8_t>(cell * 15);
            p[3] = d < 30 ? 255 : 0;
        }
    return Texture2D::createFromPixels(std::move(image));
}

Rect cellRect(int i) {
    return {static_cast<float>(i % 4 * 64), static_cast<float>(i / 4 % 4 * 64), 64, 64};
}

class Stage {
public:
    Stage() {
        Director& director = Director::instance();
        director.reset();
        director.setRenderer(&graphics()->renderer());
        scene_ = Scene::create();
        director.runWithScene(scene_);
        frame();
    }
    ~Stage() {
        Director::instance().reset();
        Director::instance().setRenderer(nullptr);
        AutoreleasePool::current().drain();
    }
    Scene* scene() const { return scene_; }
    static void frame() {
        Director::instance().mainLoop(1.0f / 60.0f);
        glFinish();
    }
    static FrameStats stats() { return graphics()->renderer().lastFrameStats(); }

private:
    Scene* scene_ = nullptr;
};

void BM_MovingSpritesFromOneAtlas(benchmark::State& state) {
    if (!graphics()) {
        state.SkipWithError("no GLES2 context");
        return;
    }
    Stage stage;
    RefPtr<Texture2D> page = atlasPage(40);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(page.get());
    std::vector<Sprite*> sprites;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithTexture(page.get(), cellRect(i));
        s->setScale(0.5f);
        batch->addChild(s);
        sprites.push_back(s);
    }
    stage.scene()->addChild(batch);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (int i = 0; i < count; ++i)
            sprites[static_cast<size_t>(i)]->setPosition(static_cast<float>((i * 37 + tick * 3) % 800),
                                                         static_cast<float>((i * 91 + tick * 2) % 480));
        Stage::frame();
    }
    state.counters["draw_calls"] = Stage::stats().drawCalls;
    state.counters["quads"] = Stage::stats().quads;
    state.counters["cpu_per_quad"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MovingSpritesFromOneAtlas)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_TypicalScreen(benchmark::State& state) {
    if (!graphics()) {
        state.SkipWithError("no GLES2 context");
        return;
    }
    Stage stage;
    Image backgroundPixels{800, 480, std::vector<uint8_t>(800 * 480 * 4, 200)};
    RefPtr<Texture2D> background = Texture2D::createFromPixels(std::move(backgroundPixels));
    RefPtr<Texture2D> ui = atlasPage(10);
    RefPtr<Texture2D> icons = atlasPage(120);
    Sprite* back = Sprite::createWithTexture(background.get());
    back->setAnchorPoint({0, 0});
    stage.scene()->addChild(back);
    // Ten pictures from each atlas, grouped by atlas as screens build them.
    for (int i = 0; i < 20; ++i) {
        Sprite* s = Sprite::createWithTexture(i < 10 ? ui.get() : icons.get(), cellRect(i));
        s->setPosition(60.0f + 70 * (i % 10), i < 10 ? 380.0f : 300.0f);
        stage.scene()->addChild(s);
    }
    for (int i = 0; i < 10; ++i) {
        LabelTTF* label = LabelTTF::create("当前得分 " + std::to_string(1000 * i), "Arial", 19, {300, 0},
                                           TextAlignment::Left);
        label->setPosition(200.0f + 400 * (i % 2), 220.0f - 30 * (i / 2));
        stage.scene()->addChild(label);
    }
    std::vector<MenuItem*> items;
    for (int i = 0; i < 4; ++i) {
        MenuItemSprite* item = MenuItemSprite::create(Sprite::createWithTexture(ui.get(), cellRect(i)),
                                                      Sprite::createWithTexture(ui.get(), cellRect(i + 4)));
        item->setPosition(100.0f + 200 * i, 50);
        items.push_back(item);
    }
    stage.scene()->addChild(Menu::createWithItems(items));
    for (auto _ : state)
        Stage::frame();
    state.counters["draw_calls"] = Stage::stats().drawCalls;
    state.counters["quads"] = Stage::stats().quads;
}
BENCHMARK(BM_TypicalScreen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
