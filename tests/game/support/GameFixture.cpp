/*
 * Runs one copy of the game inside the test process and moves it forward only when a test asks.
 * launch() puts the process-wide state in order first (globals, store, clock, director) and starts
 * the application on top of it; from then on step() advances the simulated clock and the
 * director's loop together. The input methods hand events straight to the dispatchers or the
 * application and, except for tap(), run no frame themselves. launch() has to come before
 * stepping, since the clock and the application don't exist until then.
 */
#include "GameFixture.h"

#include "engine/assets/AssetCaches.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/shell/FrontEndScene.h"
#include "game/shell/Progress.h"
#include "game/shell/RunState.h"

#include <ctime>
#include <unistd.h>

namespace {
constexpr int kTouchId = 0;

// CPU time of the calling thread alone, so sleeping and the work of other threads don't count. 2 s
// and 500000 ns give 2000.5.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}
} // namespace

// The process id and the test's full name make the folder unique, so test processes running side
// by side don't share a store.
GameFixture::GameFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("game-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // An earlier process may have had the same id and left its folder behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (const char* path = std::getenv("SNIPER_FRAME_CPU_FILE"))
        frameCpu_ = std::fopen(path, "a");
}

// The store is closed by shutDown() before its folder is deleted.
GameFixture::~GameFixture() {
    shutDown();
    if (frameCpu_)
        std::fclose(frameCpu_);
    // The calendar is shared by the whole process: a date left fixed would reach the next test.
    eng::Calendar::instance().useSystemDate();
    std::error_code ec;
    // The error_code form doesn't throw on a failed removal; an exception leaving a destructor
    // would end the process.
    std::filesystem::remove_all(folder_, ec);
}

// A failed ASSERT leaves only this function, and the test body carries on.
void GameFixture::launch() {
    // A new process: program-start globals, whatever earlier tests left.
    resetProgressGlobals();
    resetRunState();
    eng::FileUtils::instance().setSearchPaths({SNIPER_ASSET_DIR});
    eng::MissingAssets::instance().clear();
    eng::clearHostCallLog();
    eng::Calendar::instance().setFixedDate(date);
    eng::seedRandom(seed);
    ASSERT_TRUE(eng::KeyValueStore::instance().open(storePath()));
    clock_ = std::make_unique<eng::SimulatedClock>();
    eng::setCurrentClock(clock_.get());
    eng::Director& director = eng::Director::instance();
    director.reset();
    if (withGraphics) {
        std::string error;
        graphics_ = eng::createHostGraphics(true, {800, 480}, "test", error);
        ASSERT_TRUE(graphics_) << error;
        director.setFrameSize(graphics_->drawableSize());
        director.setRenderer(&graphics_->renderer());
    } else {
        director.setFrameSize({800, 480});
        director.setRenderer(nullptr);
    }
    eng::AudioEngine::instance().startRecording();
    app_ = game::createApplication();
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    // With a frame file open, step() tests the old count and prints the new one: the frame below
    // is skipped and the next is written as 2.
    framesRun_ = 0;
    step();
}

// A scene of another class, or none at all, gives null through the cast.
FrontEndScene* GameFixture::frontEndHost() {
    const eng::Director& director = eng::Director::instance();
    return dynamic_cast<FrontEndScene*>(director.nextScene() ? director.nextScene()
                                                             : director.runningScene());
}

// folder_ stays as it is, so launch() reopens the same progress.db.
void GameFixture::relaunch() {
    shutDown();
    launch();
}

// Users go before what they use: scenes, application and cached assets while the graphics still
// exist, and the director's renderer and the current clock are unset before their owners are
// freed. Also runs when launch() never did.
void GameFixture::shutDown() {
    eng::Director& director = eng::Director::instance();
    director.reset();
    app_.reset();
    eng::AutoreleasePool::current().drain();
    eng::releaseCachedAssets();
    director.setRenderer(nullptr);
    graphics_.reset();
    eng::setCurrentClock(nullptr);
    clock_.reset();
    eng::KeyValueStore::instance().close();
}

void GameFixture::step(int frames) {
    eng::Director& director = eng::Director::instance();
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame sees its own time.
        clock_->advanceFrame();
        const double before = frameCpu_ ? threadCpuMs() : 0;
        director.mainLoop(static_cast<float>(director.animationInterval()));
        // The launch's first frame is the start, not a frame of play.
        if (frameCpu_ && framesRun_++ > 0)
            std::fprintf(frameCpu_, "%llu\t%.3f\n", static_cast<unsigned long long>(framesRun_),
                         threadCpuMs() - before);
    }
}

void GameFixture::touchDown(eng::Vec2 at) {
    eng::Director::instance().touchDispatcher().touchesBegan({{kTouchId, at}});
}

void GameFixture::touchMove(eng::Vec2 to) {
    eng::Director::instance().touchDispatcher().touchesMoved({{kTouchId, to}});
}

void GameFixture::touchUp(eng::Vec2 at) {
    eng::Director::instance().touchDispatcher().touchesEnded({{kTouchId, at}});
}

void GameFixture::tap(eng::Vec2 at) {
    touchDown(at);
    step();
    touchUp(at);
    step();
}

// Stamped with simulated time, in step with the frames run.
void GameFixture::tilt(float x, float y, float z) {
    eng::Director::instance().accelerometerDispatcher().deliver({x, y, z, eng::currentClock().nowSeconds()});
}

void GameFixture::pressBack() {
    eng::Director::instance().keypadDispatcher().deliverBack();
}

void GameFixture::goToBackground() {
    app_->applicationDidEnterBackground();
}

void GameFixture::comeToForeground() {
    app_->applicationWillEnterForeground();
}

eng::Node* GameFixture::runningScene() const {
    return eng::Director::instance().runningScene();
}

// A copy, so a later launch() clearing the names doesn't change it.
std::vector<std::string> GameFixture::missingAssets() const {
    const auto& names = eng::MissingAssets::instance().names();
    return {names.begin(), names.end()};
}

bool GameFixture::screenshot(const std::string& file) {
    return graphics_ && graphics_->writeScreenshot(file);
}
