// What the heaviest battle frame costs: eight soldiers and a hostage on the battlefield, the
// scope open at 3.4 over them, a shot every 45 frames (tracer, cartridge case, blood, markers in
// flight), and the HUD on top, drawn through offscreen GLES2. The time is the CPU time of one
// frame's update and draw submission (the GL driver's own threads are not counted); the counters
// give the draw calls of a frame and the distinct textures on screen, which bound them.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostGraphics.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "game/battle/BattleState.h"
#include "game/battle/Battlefield.h"
#include "game/battle/Enemy.h"
#include "game/battle/Hud.h"
#include "game/battle/MissionLayers.h"
#include "game/battle/Scope.h"
#include "game/shell/MissionScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"
#include "game/spx/SPX_Sprite.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

// One context for the whole run: textures the game caches belong to the context they were made in.
eng::HostGraphics* graphics() {
    static std::unique_ptr<eng::HostGraphics> instance = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        auto made = eng::createHostGraphics(true, {800, 480}, "bench", error);
        if (!made)
            std::fprintf(stderr, "bench_battle: no GLES2 context: %s\n", error.c_str());
        return made;
    }();
    return instance.get();
}

class Mission {
public:
    Mission() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder_ = std::filesystem::temp_directory_path() / ("bench-battle-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        eng::FileUtils::instance().setSearchPaths({SNIPER_ASSET_DIR});
        eng::Calendar::instance().setFixedDate({2026, 12, 22});
        eng::seedRandom(1);
        eng::KeyValueStore::instance().open(folder_ / "progress.db");
        eng::setCurrentClock(&clock_);
        eng::Director& director = eng::Director::instance();
        director.reset();
        graphics_ = graphics();
        if (graphics_) {
            director.setFrameSize(graphics_->drawableSize());
            director.setRenderer(&graphics_->renderer());
        }
        eng::AudioEngine::instance().startRecording();
        app_ = game::createApplication();
        app_->applicationDidFinishLaunching();
        frame();

        // Mission 5 at its third star row: 35 soldiers of 16 hit points, damage 10 %.
        runSettings().level = 5;
        savedProgress().levelStars[5] = 2;
        savedProgress().aimMode = 0;
        director.replaceScene(MissionScene::create(savedProgress(), runSettings()));
        frame();
        Battlefield* field = runningBattlefield();
        field->mission().alerted = true;
        while (field->mission().liveEnemies < 8)
            field->spawnNext();
        if (field->mission().hostages == 0)
            for (const auto& e : field->enemyList())
                if (!e->isHostage() && e->posture == 0) {
                    Enemy* hostage =
                        Enemy::createEnemy(*field, Enemy::kHostageKind,
                                           e->sprite->position() - eng::Vec2{0, 1}, e->scale, e->slot);
                    field->addChild(hostage);
                    field->enemyList().emplace_back(hostage);
                    field->sortEnemies();
                    field->sortByDepth();
                    field->mission().hostages = 1;
                    break;
                }
        // Nobody dies and the player never falls: the frame stays this heavy.
        for (const auto& e : field->enemyList())
            e->hitPoints = e->isHostage() ? 1 : 1000000;
        const eng::Rect head = field->enemyList().front()->sprite->GetFrameCollideFromIndex(0);
        field->raiseScope({head.midX() * 0.8f, head.midY() * 0.8f});
        for (int i = 0; i < 15; ++i)
            frame();
    }
    ~Mission() {
        eng::Director& director = eng::Director::instance();
        director.reset();
        app_.reset();
        eng::AutoreleasePool::current().drain();
        director.setRenderer(nullptr);
        eng::setCurrentClock(nullptr);
        eng::KeyValueStore::instance().close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    bool hasGraphics() const { return graphics_ != nullptr; }
    // The last frame, to look at what is measured.
    void screenshot(const std::string& file) { graphics_->writeScreenshot(file); }

    // One frame of play: health topped up, a shot now and then, away from the hostage.
    void playFrame() {
        ++frames_;
        if (Hud* hud = runningBattlefield()->hud())
            hud->mission().health = 1.0f;
        savedProgress().bullets[savedProgress().carriedGun] = 100;
        savedProgress().gunCondition[savedProgress().carriedGun] = 1.0f;
        if (frames_ % 45 == 0) {
            Battlefield* field = runningBattlefield();
            for (const auto& e : field->enemyList())
                if (!e->isHostage()) {
                    const eng::Rect head = e->sprite->GetFrameCollideFromIndex(0);
                    field->setPosition(400 - head.midX() * 3.4f, 240 - head.midY() * 3.4f);
                    break;
                }
            runningBattlefield()->scope()->pressFire();
        }
        frame();
    }

    eng::FrameStats stats() const {
        return graphics_ ? graphics_->renderer().lastFrameStats() : eng::FrameStats{};
    }

    // Distinct textures of the sprites that are drawn (everything visible in the scene).
    static size_t texturesOnScreen() {
        std::set<const void*> textures;
        countTextures(eng::Director::instance().runningScene(), textures);
        return textures.size();
    }

private:
    static void countTextures(const eng::Node* node, std::set<const void*>& textures) {
        if (!node || !node->isVisible())
            return;
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node))
            if (sprite->texture())
                textures.insert(sprite->texture());
        for (const eng::Node* child : node->children())
            countTextures(child, textures);
    }
    void frame() {
        clock_.advanceFrame();
        eng::Director::instance().mainLoop(1.0f / 60.0f);
        // Hands the frame to the driver, as the headless runner does; unflushed frames pile up.
        if (graphics_)
            graphics_->present();
    }

    std::filesystem::path folder_;
    eng::SimulatedClock clock_;
    eng::HostGraphics* graphics_ = nullptr;
    std::unique_ptr<eng::Application> app_;
    long frames_ = 0;
};

void BM_HeaviestBattleFrame(benchmark::State& state) {
    Mission mission;
    if (!mission.hasGraphics()) {
        state.SkipWithError("no GLES2 context");
        return;
    }
    unsigned maxCalls = 0;
    for (auto _ : state) {
        mission.playFrame();
        maxCalls = std::max(maxCalls, mission.stats().drawCalls);
    }
    const eng::FrameStats last = mission.stats();
    if (const char* shot = std::getenv("BATTLE_BENCH_SHOT"))
        mission.screenshot(shot);
    state.counters["draw_calls"] = last.drawCalls;
    state.counters["max_draw_calls"] = maxCalls;
    state.counters["quads"] = last.quads;
    state.counters["textures"] = static_cast<double>(Mission::texturesOnScreen());
    state.counters["enemies"] = static_cast<double>(runningBattlefield()->enemyList().size());
}
BENCHMARK(BM_HeaviestBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
