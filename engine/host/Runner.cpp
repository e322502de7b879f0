/*
 * Runs one whole game session from parsed options and turns its outcome into an exit status.
 * runGame checks what the caller handed in, then brings up assets, calendar, random numbers,
 * store, graphics, director, host bridge and audio, and only then makes the game's application.
 * Frames run in runHeadless, under simulated time, or in the desktop loop, and both poll the same
 * stop condition. Teardown order matters: game objects go first, then cached assets, the GPU
 * context, the bridge, audio and finally the store. Status 2 means an unusable argument, 1 a
 * failed start.
 */
#include "engine/host/Runner.h"

#include "engine/assets/AssetCaches.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/AppScriptHost.h"
#include "engine/host/DesktopLoop.h"
#include "engine/host/FrameTimes.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/host/StateDump.h"
#include "engine/host/StopSignals.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;

namespace eng {

namespace {

// Also the frame size the director is given when a run has no graphics to ask for a drawable size.
constexpr Size kWindowSize{800, 480};

// Linux keeps a link to the running program at /proc/self/exe, so the folder is right whatever
// directory the program was started from. If the link cannot be read, the current directory is
// used instead.
fs::path executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// The host's side of the game's host calls: "QuitGame" ends the run at the next frame, as a
// phone's host finishes its activity; the game is still whole until then, so a dump at exit
// shows the screen that asked.
class RunnerBridge final : public HostBridge {
public:
    // Only the method name decides; the other arguments are ignored. False is returned for every
    // call but "QuitGame".
    bool callStaticVoidInt(const std::string&, const std::string& method, const std::string&, int) override {
        if (method != "QuitGame")
            return false;
        quitRequested_ = true;
        return true;
    }
    bool quitRequested() const { return quitRequested_; }

private:
    // Never goes back to false: once asked for, the quit stands until the frame loop polls it.
    bool quitRequested_ = false;
};

// The script's text, or a message saying why it cannot be had.
std::variant<std::string, std::string> readScript(const std::string& path) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are strings, so only the index tells them apart: 0 is the script's text, 1
    // the message. Callers must check index() and use std::get by index.
    auto failure = [&](const std::string& why) { return Result(std::in_place_index<1>, why); };
    std::error_code ec;
    // Opening a folder as a file can succeed on Linux and fail only at the first read, so it is
    // caught here, where the message can name the cause.
    if (path != "-" && std::filesystem::is_directory(path, ec))
        return failure("cannot read script " + path + ": it is a folder");
    // The iterators below read the stream's buffer directly, so a read error may arrive as an
    // exception instead of a stream flag. The catch turns it into an ordinary failure message.
    try {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (path != "-") {
            file.open(path, std::ios::binary);
            if (!file)
                return failure("cannot read script " + path + ": " + std::strerror(errno));
            in = &file;
        }
        std::string text{std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()};
        if (in->bad())
            return failure("cannot read script " + path);
        return Result(std::in_place_index<0>, std::move(text));
    } catch (const std::exception& e) {
        return failure("cannot read script " + path + ": " + e.what());
    }
}

// The store's file must be one the runner can make: a folder on the way that cannot be made or a
// folder that refuses new files is the caller's mistake, told before anything starts. A file that
// is already there is the store's to judge.
std::optional<std::string> whyStoreCannotBeCreated(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec))
        return std::nullopt;
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        // Folders made here stay, even when the probe below then fails.
        fs::create_directories(folder, ec);
        if (ec)
            return "cannot make the folder " + folder.string() + ": " + ec.message();
    }
    // Really creating the file is the test, since it also finds a read-only file system. O_EXCL
    // makes the open fail if the file has appeared meanwhile, so the unlink removes only a file
    // this call made.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(path.c_str());
    return std::nullopt;
}

// Returns 1 if the game refuses to launch, otherwise 0, whatever ended the loop. `graphics`,
// `script` and `autoplayer` may each be null.
int runHeadless(const Options& options, Application& app, HostGraphics* graphics, ScriptPlayer* script,
                AutoPlayer* autoplayer, const std::function<bool()>& stopRequested, FrameTimes& times) {
    // This clock lives on the stack while the rest of the program reaches it through a global
    // pointer, so each return below must first set that pointer back to null.
    SimulatedClock clock;
    setCurrentClock(&clock);
    Director& director = Director::instance();
    bool quit = false;
    AppScriptHost host(app, graphics, quit);
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "sniper: the game did not start\n");
        setCurrentClock(nullptr);
        return 1;
    }
    // Read once, after launch, so an interval the game sets while launching counts. A later change
    // does not alter the step passed to mainLoop.
    const float dt = static_cast<float>(director.animationInterval());
    uint64_t framesRun = 0;
    // Asked again after the script and after the player, since either may end the run; without
    // that, one more frame would run after a quit.
    auto ending = [&] { return quit || director.hasEnded() || stopRequested(); };
    while (!ending()) {
        // Checked before the frame: with a limit of 3, frames run at counts 0, 1 and 2 and the
        // loop leaves at 3. A limit of 0 runs none.
        if (options.frames && framesRun >= *options.frames)
            break;
        times.frameStarts();
        if (script) {
            script->beforeFrame(host);
            if (ending())
                break;
            // A finished script ends the run only when nothing else sets its length. With a frame
            // limit or a player, the game goes on without further commands.
            if (script->finished() && !options.frames && !autoplayer)
                break;
        }
        if (autoplayer) {
            autoplayer->beforeFrame(host);
            if (autoplayer->finished() || ending())
                break;
        }
        // Comes after the script and the player, so input they gave for this frame is already held
        // when the bindings report.
        host.bindings().beforeFrame(false);
        // Time moves before the game's frame, so code run by mainLoop sees this frame's time and
        // not the last one's.
        clock.advanceFrame();
        director.mainLoop(dt);
        if (graphics)
            graphics->present();
        times.frameEnds(director.frameCount());
        ++framesRun;
        if (script)
            script->afterFrame();
    }
    // Taken after the loop, however it ended. Without graphics the shot is skipped with a message,
    // and the status stays 0.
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
    // Normalising drops the ".." by text alone: from /usr/bin this gives /usr/share/sniper/assets.
    const fs::path installed = (exeDir / ".." / "share" / "sniper" / "assets").lexically_normal();
    return fs::is_directory(installed) ? installed : built;
}

int runGame(const Options& options, const ApplicationFactory& makeApplication,
            const AutoPlayerFactory& makeAutoPlayer) {
    if (options.autoplay && !makeAutoPlayer) {
        std::fprintf(stderr, "sniper: this build has no built-in player for --autoplay\n");
        return 2;
    }
    // From here on a stop signal ends the run between two frames.
    StopSignals stopSignals;
    // The whole script is checked before anything starts, so a bad line changes nothing.
    std::optional<ScriptPlayer> script;
    if (!options.scriptPath.empty()) {
        auto read = readScript(options.scriptPath);
        if (read.index() == 1) {
            std::fprintf(stderr, "sniper: %s\n", std::get<1>(read).c_str());
            return 2;
        }
        // Parsed in full here, but the commands run only later, frame by frame.
        auto parsed = parseScript(std::get<0>(read));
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
    // Without a seed, the time is mixed with the process id, so two runs started at the same
    // instant still differ.
    seedRandom(options.seed ? static_cast<long>(*options.seed)
                            : static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count() ^
                                                ::getpid()));
    const std::string savePath = options.savePath.empty() ? defaultSavePath() : options.savePath;
    if (auto why = whyStoreCannotBeCreated(savePath)) {
        std::fprintf(stderr, "sniper: cannot create the progress store %s: %s\n", savePath.c_str(),
                     why->c_str());
        // A path the caller chose is a bad argument (2); a failing default path is a failed start
        // (1).
        return options.savePath.empty() ? 1 : 2;
    }
    if (!KeyValueStore::instance().open(savePath)) {
        std::fprintf(stderr, "sniper: cannot open the progress store %s\n", savePath.c_str());
        return 1;
    }

    std::unique_ptr<HostGraphics> graphics;
    // Graphics are left out only when both options are set: headless alone still draws, and
    // noRender alone still opens the window.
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
    // Declared outside the block below so that it outlives the game, which may call it until its
    // last object is gone.
    RunnerBridge bridge;
    setHostBridge(&bridge);
    if (options.headless)
        AudioEngine::instance().startRecording();
    else
        AudioEngine::instance().startWithDevice();

    int status = 0;
    {
        // The game and the player live only in this block, so both are destroyed before the
        // assets, graphics and store they may use.
        std::unique_ptr<Application> app = makeApplication();
        std::unique_ptr<AutoPlayer> autoplayer = options.autoplay ? makeAutoPlayer(options) : nullptr;
        auto stopRequested = [&] { return bridge.quitRequested() || StopSignals::received() != 0; };
        // The desktop branch may dereference `graphics`: a run that is not headless has made it or
        // already returned.
        if (options.headless)
            status = runHeadless(options, *app, graphics.get(), script ? &*script : nullptr, autoplayer.get(),
                                 stopRequested, times);
        else
            status = runDesktopLoop(*app, *graphics, fs::path(savePath).parent_path(),
                                    script ? &*script : nullptr, autoplayer.get(), stopRequested, &times);
        if (const int signal = StopSignals::received())
            std::fprintf(stderr, "sniper: stopped by signal %d (%s)\n", signal, strsignal(signal));
        // Written before the game is torn down, so it shows the screen the run ended on.
        if (!options.dumpAtExitPath.empty())
            writeStateDump(options.dumpAtExitPath);
        director.reset();
        // Drained after the reset, so objects the reset left to the pool are freed while the GPU
        // context still exists.
        AutoreleasePool::current().drain();
    }
    // Everything on the GPU goes while its context is still there.
    releaseCachedAssets();
    // The renderer belongs to `graphics`, so the director must let go of it before the next line
    // destroys it.
    director.setRenderer(nullptr);
    graphics.reset();
    setHostBridge(nullptr);
    AudioEngine::instance().shutdown();
    // Whatever the game wrote and did not commit yet is saved before the store closes.
    KeyValueStore& store = KeyValueStore::instance();
    // A failed save is reported but does not change the exit status.
    if (store.hasUnflushedWrites() && !store.flush())
        std::fprintf(stderr, "sniper: the last progress could not be saved in %s\n", savePath.c_str());
    store.close();
    return status;
}

} // namespace eng
