#include "engine/host/Runner.h"

#include "engine/assets/AssetCaches.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/HostBridge.h"
#include "engine/host/AppScriptHost.h"
#include "engine/host/DesktopLoop.h"
#include "engine/host/FrameTimes.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/host/StateDump.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

namespace {

constexpr Size kWindowSize{800, 480};

fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// The host's side of the game's host calls: "QuitGame" ends the run.
class RunnerBridge final : public HostBridge {
public:
    bool callStaticVoidInt(const std::string&, const std::string& method, const std::string&, int) override {
        if (method != "QuitGame")
            return false;
        Director::instance().end();
        return true;
    }
};

bool readScript(const std::string& path, std::string& text) {
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int runHeadless(const Options& options, Application& app, HostGraphics* graphics, ScriptPlayer* script,
                AutoPlayer* autoplayer, FrameTimes& times) {
    SimulatedClock clock;
    setCurrentClock(&clock);
    Director& director = Director::instance();
    bool quit = false;
    AppScriptHost host(app, graphics, quit);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "sniper: the game did not start\n");
        return 1;
    }
    const float dt = static_cast<float>(director.animationInterval());
    uint64_t framesRun = 0;
    while (!quit && !director.hasEnded()) {
        if (options.frames && framesRun >= *options.frames)
            break;
        times.frameStarts();
        if (script) {
            script->beforeFrame(host);
            if (quit || director.hasEnded())
                break;
            if (script->finished() && !options.frames && !autoplayer)
                break;
        }
        if (autoplayer) {
            autoplayer->beforeFrame(host);
            if (autoplayer->finished() || quit || director.hasEnded())
                break;
        }
        clock.advanceFrame();
        director.mainLoop(dt);
        if (graphics)
            graphics->present();
        times.frameEnds(director.frameCount());
        ++framesRun;
        if (script)
            script->afterFrame();
    }
    if (!options.screenshotPath.empty()) {
        if (graphics)
            host.writeShot(options.screenshotPath);
        else
            std::fprintf(stderr, "sniper: --screenshot skipped: drawing is off\n");
    }
    setCurrentClock(nullptr);
    return 0;
}

} // namespace

fs::path defaultAssetDir(const fs::path& exeDir) {
    const fs::path built = exeDir / "assets";
    if (fs::is_directory(built))
        return built;
    const fs::path installed = (exeDir / ".." / "share" / "sniper" / "assets").lexically_normal();
    return fs::is_directory(installed) ? installed : built;
}

int runGame(const Options& options, const ApplicationFactory& makeApplication,
            const AutoPlayerFactory& makeAutoPlayer) {
    if (options.autoplay && !makeAutoPlayer) {
        std::fprintf(stderr, "sniper: this build has no built-in player for --autoplay\n");
        return 2;
    }
    // The whole script is checked before anything starts, so a bad line changes nothing.
    std::optional<ScriptPlayer> script;
    if (!options.scriptPath.empty()) {
        std::string text;
        if (!readScript(options.scriptPath, text)) {
            std::fprintf(stderr, "sniper: cannot read script %s\n", options.scriptPath.c_str());
            return 2;
        }
        auto parsed = parseScript(text);
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            std::fprintf(stderr, "sniper: %s:%d: %s\n", options.scriptPath.c_str(), error->line,
                         error->message.c_str());
            return 2;
        }
        script.emplace(std::move(std::get<std::vector<ScriptCommand>>(parsed)));
    }

    FrameTimes times(options.frameTimesPath);
    if (!times.ok()) {
        std::fprintf(stderr, "sniper: cannot write frame times to %s\n", options.frameTimesPath.c_str());
        return 2;
    }

    const fs::path assets =
        options.assetDir.empty() ? defaultAssetDir(executableDir()) : fs::path(options.assetDir);
    if (!fs::is_directory(assets)) {
        std::fprintf(stderr, "sniper: no asset pack at %s\n", assets.c_str());
        return 2;
    }
    FileUtils::instance().setSearchPaths({assets});
    if (options.date)
        Calendar::instance().setFixedDate(*options.date);
    seedRandom(options.seed ? static_cast<long>(*options.seed)
                            : static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() ^
                                                ::getpid()));
    const std::string savePath = options.savePath.empty() ? defaultSavePath() : options.savePath;
    if (!KeyValueStore::instance().open(savePath)) {
        std::fprintf(stderr, "sniper: cannot open the progress store %s\n", savePath.c_str());
        return 1;
    }

    std::unique_ptr<HostGraphics> graphics;
    if (!options.headless || !options.noRender) {
        std::string error;
        graphics = createHostGraphics(options.headless, kWindowSize, "狙击手", error);
        if (!graphics) {
            std::fprintf(stderr, "sniper: no OpenGL ES 2.0: %s\n", error.c_str());
            return 1;
        }
    }
    Director& director = Director::instance();
    director.setDesignResolution({800, 480});
    director.setFrameSize(graphics ? graphics->drawableSize() : kWindowSize);
    director.setRenderer(graphics ? &graphics->renderer() : nullptr);
    RunnerBridge bridge;
    setHostBridge(&bridge);
    if (options.headless)
        AudioEngine::instance().startRecording();
    else
        AudioEngine::instance().startWithDevice();

    int status = 0;
    {
        std::unique_ptr<Application> app = makeApplication();
        std::unique_ptr<AutoPlayer> autoplayer = options.autoplay ? makeAutoPlayer(options) : nullptr;
        if (options.headless)
            status = runHeadless(options, *app, graphics.get(), script ? &*script : nullptr, autoplayer.get(),
                                 times);
        else
            status = runDesktopLoop(*app, *graphics, fs::path(savePath).parent_path(),
                                    script ? &*script : nullptr, autoplayer.get(), &times);
        director.reset();
        AutoreleasePool::current().drain();
    }
    // Everything on the GPU goes while its context is still there.
    releaseCachedAssets();
    director.setRenderer(nullptr);
    graphics.reset();
    setHostBridge(nullptr);
    AudioEngine::instance().shutdown();
    KeyValueStore::instance().close();
    return status;
}

} // namespace eng
