#include "engine/host/web/WebHost.h"

#include "engine/assets/AssetCaches.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Calendar.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DesktopEvents.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/InputBindings.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/host/StateDump.h"
#include "engine/host/web/PageHands.h"
#include "engine/input/InputReceivers.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/KeyValueStore.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

namespace {

constexpr Size kCanvasSize{800, 480};
// The page loads this folder from IndexedDB before the module starts and writes it back after
// each commit (store.js).
constexpr const char* kSavePath = "/persist/progress.db";
// The asset pack and the font, preloaded into the module's memory file system.
constexpr const char* kAssetDir = "/assets";
constexpr const char* kFontDir = "/fonts";
constexpr double kStandardGravity = 9.80665;
// A frame callback that comes late (a tab in the background, a slow phone) counts as this long.
constexpr double kMaxFrameSeconds = 0.1;
// With the built-in player the run is the headless one's, in simulated time; as many frames as
// this run in one callback while the player waits for nothing, unless the page asks it to play
// at a player's pace (one frame per animation frame, as a bench measures a mission).
constexpr int kPlayerFramesPerTick = 3;
// A frame whose work (the game's update and drawing, up to handing the picture to the browser)
// takes longer than this cannot be on time at 60 fps whatever the page does.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

int playerFramesPerTick() {
    return EM_ASM_INT({ return Module.sniperPlayerPaced ? 1 : 0; }) ? 1 : kPlayerFramesPerTick;
}

// "QuitGame" (the back key on the main menu) ends the run; the page says so and offers a restart.
class PageBridge final : public HostBridge {
public:
    bool callStaticVoidInt(const std::string&, const std::string& method, const std::string&, int) override {
        if (method != "QuitGame")
            return false;
        Director::instance().end();
        return true;
    }
};

// Fullscreen is the page's button (browsers grant it only inside a gesture); F12 shots go to
// the page as a download.
class PageControls final : public DesktopControls {
public:
    void toggleFullscreen() override {
        EM_ASM({ Module.sniperToggleFullscreen&& Module.sniperToggleFullscreen(); });
    }
    void writeScreenshot() override {}
};

class WebRun;
WebRun* g_run = nullptr;

// What the built-in player asks of the host: background and foreground go to the application,
// a shot to the page (which takes it while no frame runs), quit ends the run. The player is one
// of three reasons the game can be away; the browser's window (hidden or minimised) and the page
// (a phone held upright, or the page hidden before the next frame could tell) are the others.
// The game is in the background while any holds, so one coming back does not wake it early.
class PageScriptHost final : public ScriptHost {
public:
    enum Away : unsigned { kPlayer = 1, kWindow = 2, kPage = 4 };

    explicit PageScriptHost(Application& app) : app_(app) {}

    void setAway(Away reason, bool away) {
        const unsigned before = away_;
        away_ = away ? (away_ | reason) : (away_ & ~static_cast<unsigned>(reason));
        if (before == 0 && away_ != 0)
            app_.applicationDidEnterBackground();
        else if (before != 0 && away_ == 0)
            app_.applicationWillEnterForeground();
    }
    void enterBackground() override { setAway(kPlayer, true); }
    void enterForeground() override { setAway(kPlayer, false); }
    void writeShot(const std::string& file) override {
        awaitingShot_ = true;
        const std::string name = std::filesystem::path(file).stem().string();
        EM_ASM({ Module.sniperShot(UTF8ToString($0)); }, name.c_str());
    }
    void writeDump(const std::string&) override {}
    void quit() override { quit_ = true; }

    bool inBackground() const { return away_ != 0; }
    bool quitAsked() const { return quit_; }
    bool awaitingShot() const { return awaitingShot_; }
    void shotTaken() { awaitingShot_ = false; }

private:
    Application& app_;
    unsigned away_ = 0;
    bool quit_ = false;
    bool awaitingShot_ = false;
};

class WebRun {
public:
    WebRun(std::unique_ptr<HostGraphics> graphics, std::unique_ptr<Application> app,
           std::unique_ptr<AutoPlayer> player)
        : graphics_(std::move(graphics)), app_(std::move(app)), player_(std::move(player)), host_(*app_),
          events_(*graphics_, host_, controls_, bindings_), playerFramesPerTick_(playerFramesPerTick()) {
        if (player_) {
            setCurrentClock(&simulated_);
            setPlayerHands(&hands_);
        }
    }

    ~WebRun() {
        setPlayerHands(nullptr);
        if (player_)
            setCurrentClock(nullptr);
    }

    bool launch() { return app_->applicationDidFinishLaunching(); }

    void tick() {
        pump();
        Director& director = Director::instance();
        if (host_.quitAsked() || director.hasEnded()) {
            stop();
            return;
        }
        if (host_.inBackground() || host_.awaitingShot())
            return;
        // The built-in player plays the whole game in simulated time: it starts once the pack
        // is whole, as its every move would have to wait for it anyway.
        if (player_ && !packWhole_) {
            askForTheRest();
            return;
        }
        if (!player_) {
            runFrame(realFrameSeconds());
            return;
        }
        for (int i = 0; i < playerFramesPerTick_; ++i) {
            if (!playerActed_) {
                player_->beforeFrame(host_);
                playerActed_ = true;
                if (player_->finished() && !playerDone_) {
                    playerDone_ = true;
                    EM_ASM({ Module.sniperPlayerFinished&& Module.sniperPlayerFinished(); });
                }
            }
            if (hands_.waiting()) {
                hands_.waitedOneTick();
                return;
            }
            if (host_.awaitingShot() || host_.quitAsked() || director.hasEnded())
                return;
            simulated_.advanceFrame();
            runFrame(director.animationInterval());
            playerActed_ = playerDone_;
        }
    }

    void back() {
        if (!packWhole_) {
            ++heldBacks_;
            if (heldBacks_ == 1 && held_.empty())
                EM_ASM({ Module.sniperInputWaits&& Module.sniperInputWaits(); });
            return;
        }
        Director::instance().keypadDispatcher().deliverBack();
        ++backKeys_;
        hands_.backArrived();
    }

    void motion(const EmscriptenDeviceMotionEvent& e) {
        // Device axes to the screen's: the page may be turned against the phone's natural
        // orientation. Signs as on the other hosts: flat and face up reads z = -1.
        const double angle =
            EM_ASM_DOUBLE(
                { return (screen.orientation && screen.orientation.angle) || window.orientation || 0; }) *
            M_PI / 180.0;
        const double dx = -e.accelerationIncludingGravityX / kStandardGravity;
        const double dy = -e.accelerationIncludingGravityY / kStandardGravity;
        const double dz = -e.accelerationIncludingGravityZ / kStandardGravity;
        const double x = dx * std::cos(angle) + dy * std::sin(angle);
        const double y = -dx * std::sin(angle) + dy * std::cos(angle);
        motionSeen_ = true;
        ++motionReadings_;
        Director::instance().accelerometerDispatcher().deliver({x, y, dz, currentClock().nowSeconds()});
        hands_.tiltArrived();
    }

    void shotTaken() { host_.shotTaken(); }
    void packArrived() {
        if (packWhole_)
            return;
        packWhole_ = true;
        for (; heldBacks_ > 0; --heldBacks_)
            back();
    }
    void handDropped() { hands_.dropped(); }
    // The page cannot be played (held upright, or hidden): told at once, as no frame may come
    // to read the window's events while the page is hidden.
    void pageAway(bool away) { host_.setAway(PageScriptHost::kPage, away); }

    // The page's view of the run, for a test: frames, the player's input and the state dump.
    std::string describe() {
        Json j = buildStateDump();
        Json web = Json::object();
        web["frames"] = static_cast<double>(frames_);
        // The game's own share of the frames, apart from the page's: a bench takes the
        // difference of two readings.
        Json work = Json::object();
        work["frames"] = static_cast<double>(frames_);
        work["totalMs"] = workTotalMs_;
        work["maxMs"] = workMaxMs_;
        work["overBudget"] = static_cast<double>(workOverBudget_);
        work["playerFramesPerTick"] = playerFramesPerTick_;
        web["frameWork"] = std::move(work);
        web["handsPerformed"] = hands_.performed();
        web["handsLost"] = hands_.lost();
        web["browserTouches"] = browserTouches_;
        web["motionReadings"] = motionReadings_;
        web["backKeys"] = backKeys_;
        // SDL_mixer plays a track only once its decoder has read it (Ogg Vorbis through stb_vorbis).
        web["musicPlaying"] = Mix_PlayingMusic() != 0;
        web["musicPaused"] = Mix_PausedMusic() != 0;
        web["background"] = host_.inBackground();
        web["packWhole"] = packWhole_;
        web["heldInputs"] = static_cast<int>(held_.size()) + heldBacks_;
        web["playerFinished"] = playerDone_;
        web["store"] = describeLastingCopy();
        j["web"] = std::move(web);
        return dumpJson(j, 0);
    }

private:
    static Json describeLastingCopy() {
        const KeyValueStore& store = KeyValueStore::instance();
        Json json = Json::object();
        switch (store.lastingCopy()) {
        case KeyValueStore::LastingCopy::Kept:
            json["lastingCopy"] = "kept";
            break;
        case KeyValueStore::LastingCopy::NotRead:
            json["lastingCopy"] = "notRead";
            break;
        case KeyValueStore::LastingCopy::HeldElsewhere:
            json["lastingCopy"] = "heldElsewhere";
            break;
        }
        json["copyProblem"] = store.copyProblem();
        json["copyFailures"] = static_cast<double>(store.copyFailures());
        return json;
    }

    void pump() {
        if (packWhole_ && !held_.empty()) {
            // The pack is whole: what the player did while it came goes to the game, in order.
            std::vector<SDL_Event> held;
            held.swap(held_);
            for (const SDL_Event& e : held)
                handle(e);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!packWhole_ && isPlayerInput(e)) {
                holdInput(e);
                continue;
            }
            handle(e);
        }
    }

    // Until the page has every piece of the pack, the game shows only the intro and the menu,
    // which the first piece holds; the player's input waits, since any screen it leads to may
    // need a file still on its way. The page shows its progress bar meanwhile.
    void holdInput(const SDL_Event& e) {
        if (held_.empty())
            EM_ASM({ Module.sniperInputWaits&& Module.sniperInputWaits(); });
        held_.push_back(e);
    }

    static bool isPlayerInput(const SDL_Event& e) {
        switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYAXISMOTION:
        case SDL_JOYHATMOTION:
            return true;
        default:
            return false;
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_WINDOWEVENT:
            // Only a hidden page counts as the app in the background: a desktop browser's
            // window losing the focus still shows the game.
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                host_.setAway(PageScriptHost::kWindow, true);
            else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                host_.setAway(PageScriptHost::kWindow, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            events_.handle(e);
            ++browserTouches_;
            hands_.touchArrived();
            break;
        case SDL_KEYDOWN:
            events_.handle(e);
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)) {
                ++backKeys_;
                hands_.backArrived();
            }
            break;
        default:
            events_.handle(e);
            break;
        }
    }

    double realFrameSeconds() {
        const auto now = std::chrono::steady_clock::now();
        const double dt = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
        started_ = true;
        last_ = now;
        return std::min(dt, kMaxFrameSeconds);
    }

    void runFrame(double dt) {
        Director& director = Director::instance();
        director.setFrameSize(graphics_->drawableSize());
        // Arrow keys tip a phone that has no motion sensor (a desktop browser); the focus follows
        // the screen's buttons for a gamepad.
        bindings_.beforeFrame(!player_ && !motionSeen_);
        const auto begun = std::chrono::steady_clock::now();
        director.mainLoop(static_cast<float>(dt));
        graphics_->present();
        noteWork(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        // The page's density judge leaves out a new screen's first frames (its pictures upload).
        if (director.runningScene() != shownScene_) {
            shownScene_ = director.runningScene();
            EM_ASM({ Module.sniperScreenChanged&& Module.sniperScreenChanged(); });
        }
        if (++frames_ == 1) {
            EM_ASM({ Module.sniperFirstFrame&& Module.sniperFirstFrame(); });
            askForTheRest();
        }
    }

    void noteWork(double ms) {
        workTotalMs_ += ms;
        workMaxMs_ = std::max(workMaxMs_, ms);
        if (ms > kFrameBudgetMs)
            ++workOverBudget_;
    }

    // The rest of the pack comes behind the first frame, so nothing the first frame needs
    // shares the network with it; the built-in player, which waits for the whole pack, asks at once.
    void askForTheRest() {
        if (restAsked_)
            return;
        restAsked_ = true;
        EM_ASM({ Module.sniperFetchRest&& Module.sniperFetchRest(); });
    }

    void stop();

    const Scene* shownScene_ = nullptr;
    std::unique_ptr<HostGraphics> graphics_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<AutoPlayer> player_;
    PageScriptHost host_;
    PageControls controls_;
    InputBindings bindings_;
    DesktopEvents events_;
    PageHands hands_;
    SimulatedClock simulated_;
    bool packWhole_ = false;
    bool restAsked_ = false;
    std::vector<SDL_Event> held_;
    int heldBacks_ = 0;
    bool playerActed_ = false;
    bool playerDone_ = false;
    bool motionSeen_ = false;
    int motionReadings_ = 0;
    int browserTouches_ = 0;
    int backKeys_ = 0;
    uint64_t frames_ = 0;
    double workTotalMs_ = 0.0;
    double workMaxMs_ = 0.0;
    uint64_t workOverBudget_ = 0;
    int playerFramesPerTick_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

PageBridge g_bridge;
std::unique_ptr<WebRun> g_ownedRun;

void WebRun::stop() {
    emscripten_cancel_main_loop();
    Director::instance().reset();
    AutoreleasePool::current().drain();
    releaseCachedAssets();
    Director::instance().setRenderer(nullptr);
    AudioEngine::instance().shutdown();
    KeyValueStore::instance().close();
    EM_ASM({ Module.sniperQuit&& Module.sniperQuit(); });
    // Destroyed after this callback returns, like the desktop's window after its loop.
    emscripten_async_call(
        [](void*) {
            g_ownedRun.reset();
            g_run = nullptr;
        },
        nullptr, 0);
}

void tickRun() {
    if (g_run)
        g_run->tick();
}

// What the page found when it loaded the store (store.js: 0 loaded or shown empty, 1 unreadable,
// 2 another tab holds it).
KeyValueStore::LastingCopy lastingCopyOfThePage() {
    switch (EM_ASM_INT({ return Module.sniperStoreStanding ? Module.sniperStoreStanding() : 1; })) {
    case 0:
        return KeyValueStore::LastingCopy::Kept;
    case 2:
        std::fprintf(stderr, "sniper: the game is open in another tab; this one keeps no progress\n");
        return KeyValueStore::LastingCopy::HeldElsewhere;
    default:
        std::fprintf(stderr, "sniper: the saved progress could not be read; this tab keeps no progress\n");
        return KeyValueStore::LastingCopy::NotRead;
    }
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
    if (g_run && e)
        g_run->motion(*e);
    return EM_FALSE;
}

} // namespace

int startWebGame(const Options& options, const ApplicationFactory& makeApplication,
                 const AutoPlayerFactory& makeAutoPlayer) {
    if (options.autoplay && !makeAutoPlayer) {
        std::fprintf(stderr, "sniper: this build has no built-in player for --autoplay\n");
        return 2;
    }
    FileUtils::instance().setSearchPaths({kAssetDir, kFontDir});
    if (options.date)
        Calendar::instance().setFixedDate(*options.date);
    seedRandom(options.seed ? static_cast<long>(*options.seed)
                            : static_cast<long>(std::chrono::system_clock::now().time_since_epoch().count()));
    KeyValueStore& store = KeyValueStore::instance();
    if (!store.open(kSavePath)) {
        std::fprintf(stderr, "sniper: cannot open the progress store %s\n", kSavePath);
        return 1;
    }
    // The store's file lives in the module's memory; the page copies the folder to IndexedDB
    // after each commit (a moved-aside damaged store with it) when it may, and reports each
    // copy's outcome through sniper_store_copied.
    store.setLastingCopy(lastingCopyOfThePage());
    const auto copyStore = [] { EM_ASM({ Module.sniperStoreCommitted&& Module.sniperStoreCommitted(); }); };
    store.setCommitHook(copyStore);
    copyStore();

    std::string error;
    std::unique_ptr<HostGraphics> graphics = createHostGraphics(false, kCanvasSize, "狙击手", error);
    if (!graphics) {
        std::fprintf(stderr, "sniper: no WebGL: %s\n", error.c_str());
        return 1;
    }
    Director& director = Director::instance();
    director.setDesignResolution({800, 480});
    director.setFrameSize(graphics->drawableSize());
    director.setRenderer(&graphics->renderer());
    setHostBridge(&g_bridge);
    AudioEngine::instance().startWithDevice();

    std::unique_ptr<Application> app = makeApplication();
    std::unique_ptr<AutoPlayer> player = options.autoplay ? makeAutoPlayer(options) : nullptr;
    g_ownedRun = std::make_unique<WebRun>(std::move(graphics), std::move(app), std::move(player));
    g_run = g_ownedRun.get();
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, onMotion);
    if (!g_run->launch()) {
        std::fprintf(stderr, "sniper: the game did not start\n");
        return 1;
    }
    emscripten_set_main_loop(tickRun, 0, EM_FALSE);
    return 0;
}

} // namespace eng

// Calls from the page.
extern "C" {

// The browser's back button.
EMSCRIPTEN_KEEPALIVE void sniper_back() {
    if (eng::g_run)
        eng::g_run->back();
}

// The page took the shot the built-in player asked for.
EMSCRIPTEN_KEEPALIVE void sniper_shot_taken() {
    if (eng::g_run)
        eng::g_run->shotTaken();
}

// The page could not perform one of the player's inputs.
EMSCRIPTEN_KEEPALIVE void sniper_hand_dropped() {
    if (eng::g_run)
        eng::g_run->handDropped();
}

// The page's copy of the store to IndexedDB ended: written whole (empty), or why not.
EMSCRIPTEN_KEEPALIVE void sniper_store_copied(const char* problem) {
    const std::string why = problem ? problem : "";
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (!why.empty() && store.copyProblem().empty())
        std::fprintf(stderr,
                     "sniper: the progress could not be written to the browser storage: %s; the next "
                     "save tries again\n",
                     why.c_str());
    store.noteCopyOutcome(why);
}

// Every piece of the asset pack is in the module's files.
EMSCRIPTEN_KEEPALIVE void sniper_pack_complete() {
    if (eng::g_run)
        eng::g_run->packArrived();
}

// The page can be played or not: the phone's orientation, the page's visibility.
EMSCRIPTEN_KEEPALIVE void sniper_page_away(int away) {
    if (eng::g_run)
        eng::g_run->pageAway(away != 0);
}

// The state dump with the web host's counters, as JSON.
EMSCRIPTEN_KEEPALIVE const char* sniper_state() {
    static std::string text;
    text = eng::g_run ? eng::g_run->describe() : std::string("{}");
    return text.c_str();
}
}
