/*
 * Runs the game executable as a separate process under many command lines and judges it by its
 * exit status, its output and the files it leaves behind. In most tests a SniperRun provides the
 * folder and the store path, a script on standard input waits, taps and writes JSON dumps, and the
 * test then reads those dumps back. Runs made through the same SniperRun share one store, which is
 * how progress across days is checked. Signals need a process that is still alive, so
 * BackgroundRun starts one, polls for a file that shows it is ready, and reaps it at the end.
 * Cases that need an X display are left out when xvfb-run is not installed.
 */
#include "SniperRun.h"

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each case must end with status 2, name the offending part on standard error and leave no store
// file. In the script case, ":3:" is the line of the unknown command "jump": the two valid lines
// before it must not start the game either.
TEST(RunnerScenario, BadCommandLinesStopBeforeTheStoreIsTouched) {
    struct Case {
        std::vector<std::string> args;
        std::string script;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "", "--bogus"},
        {{"--headless", "--frames", "ten"}, "", "--frames"},
        {{"--no-render"}, "", "--no-render"},
        {{"--headless", "--script", "-"}, "wait 1\ntap 1 2\njump\n", ":3:"},
        {{"--headless", "--script", "missing.script"}, "", "missing.script"},
        {{"--headless", "--no-render", "--script", "."}, "", "folder"},
        {{"--headless", "--no-render", "--frames", "1", "--save", "stdin.txt/progress.db"}, "", "stdin.txt"},
        {{"--headless", "--frame-times"}, "", "--frame-times"},
        {{"--headless", "--frame-times", "no/such/folder/t.txt"}, "", "no/such/folder/t.txt"},
    };
    for (const Case& c : cases) {
        // A new run for each case, so a store left by one case cannot be mistaken for the work of
        // the next.
        SniperRun sniper;
        const RunResult r = sniper.run(c.args, c.script);
        EXPECT_EQ(r.exitStatus, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(sniper.savePath())) << c.message;
    }
}

TEST(RunnerScenario, HelpListsTheOptions) {
    SniperRun sniper;
    const RunResult r = sniper.run({"--help"});
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
    EXPECT_NE(r.out.find("--script"), std::string::npos);
}

// Only waits advance the frame counter: the dumps fall on frames 5 and 5 + 7 = 12, and writing the
// first one costs no frame.
TEST(RunnerScenario, HeadlessScriptRunsExactFramesAndDumps) {
    SniperRun sniper;
    const RunResult r =
        sniper.run({"--headless", "--no-render", "--date", "2026-12-22", "--seed", "1", "--script", "-"},
                   "wait 5\ndump a.json\nwait 7\ndump b.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto a = sniper.dump("a.json");
    auto b = sniper.dump("b.json");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(eng::member(*a, "frame")->get<int64_t>(), 5);
    EXPECT_EQ(eng::member(*b, "frame")->get<int64_t>(), 12);
    // Only the presence of these sections is checked, not their contents; other tests rely on
    // finding them.
    for (const char* key : {"progress", "state", "scene", "sounds", "music", "missing_assets", "host_calls"})
        EXPECT_NE(eng::member(*b, key), nullptr) << key;
    ASSERT_NE(eng::member(*eng::member(*b, "scene"), "type"), nullptr);
    // The counterpart of the bad command lines above: a valid run does create the store.
    EXPECT_TRUE(fs::exists(sniper.savePath()));
}

TEST(RunnerScenario, FrameTimesGiveEveryFrameItsMillisecondsAndTheDumpItsTextures) {
    SniperRun sniper;
    const RunResult r = sniper.run(
        {"--headless", "--date", "2026-12-22", "--seed", "1", "--frame-times", "times.txt", "--script", "-"},
        "wait 30\ndump intro.json\nwait 3\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::ifstream in(sniper.dir() / "times.txt");
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
        // Each line holds the frame number, a tab and the milliseconds. The numbers start at 1 and
        // have no gaps, so they must match the count of lines read so far.
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, tab), std::to_string(lines));
        EXPECT_GE(std::stod(line.substr(tab + 1)), 0.0) << line;
    }
    // 30 + 3 waited frames; the dump between them adds no line.
    EXPECT_EQ(lines, 33);
    auto dump = sniper.dump("intro.json");
    ASSERT_TRUE(dump);
    const eng::Json* textures = eng::member(*dump, "textures");
    ASSERT_NE(textures, nullptr);
    EXPECT_GT(textures->at("count").get<int64_t>(), 0);
    // The total must equal the sum of these four formats, so bytes counted under any other format
    // would show up as a difference.
    int64_t byFormat = 0;
    for (const char* format : {"rgba8888", "rgb565", "la88", "rgba4444"})
        byFormat += textures->at(format).get<int64_t>();
    EXPECT_EQ(textures->at("bytes").get<int64_t>(), byFormat);
    // Two textures of 800 x 480 pixels at 2 bytes each: 2 x 768000 = 1536000 bytes.
    EXPECT_EQ(textures->at("rgb565").get<int64_t>(), 2 * 800 * 480 * 2); // the logo and the stage, opaque
}

// With no script to run out, the frame count is what ends this run.
TEST(RunnerScenario, FramesBoundARunWithoutScript) {
    SniperRun sniper;
    const RunResult r = sniper.run({"--headless", "--no-render", "--frames", "30"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
}

TEST(RunnerScenario, ScreenshotIsAPng) {
    SniperRun sniper;
    const RunResult r = sniper.run({"--headless", "--frames", "3", "--screenshot", "last.png"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    std::ifstream png(sniper.dir() / "last.png", std::ios::binary);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are the letters
    // PNG. The zeroed buffer makes a missing or short file fail the comparison instead of reading
    // uninitialised memory.
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

} // namespace

namespace {

// An absent or non-integer value reads as -1, which none of the expected dates can equal.
int64_t progressValue(const eng::Json& dump, const char* key) {
    const eng::Json* v = eng::member(*eng::member(dump, "progress"), key);
    return v && v->is_number_integer() ? v->get<int64_t>() : -1;
}

TEST(RunnerScenario, TheDateOptionDrivesTheDailyRollOverAcrossRuns) {
    SniperRun sniper;
    // Both runs use the same store, and the second overwrites day.json, so the dump read below is
    // that of the new year. Crossing the year end changes year, month and day together.
    for (const char* date : {"2026-12-31", "2027-01-01"}) {
        const RunResult r = sniper.run({"--headless", "--no-render", "--date", date, "--script", "-"},
                                       "wait 2\ndump day.json\n");
        ASSERT_EQ(r.exitStatus, 0) << r.err;
    }
    auto dump = sniper.dump("day.json");
    ASSERT_TRUE(dump);
    EXPECT_EQ(progressValue(*dump, "GameDay0"), 2027);
    EXPECT_EQ(progressValue(*dump, "GameDay1"), 1);
    EXPECT_EQ(progressValue(*dump, "GameDay2"), 1);
    // Both days are in the ring of visited days, in order.
    EXPECT_EQ(progressValue(*dump, "g_SaveEverySum0"), 261231);
    // A visited day is kept as two digits each of year, month and day: 2027-01-01 becomes 27 x
    // 10000 + 1 x 100 + 1 = 270101.
    EXPECT_EQ(progressValue(*dump, "g_SaveEverySum1"), 270101);
}

} // namespace

namespace {

// The desktop host on a real X display: window, event loop, presentation and read-back.
TEST(RunnerScenario, TheDesktopWindowPlaysAScript) {
    // The shell returns 0 only if it finds the command; without it the test is skipped, not
    // failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    SniperRun sniper;
    // The display server runs without the sanitizer preloads of the test; the game gets them back.
    const char* preload = std::getenv("LD_PRELOAD");
    // getenv returns null for an unset variable, and a string must not be built from null, hence
    // the fallback.
    const std::string gamePreload = std::string("LD_PRELOAD=") + (preload ? preload : "");
    // The outer env removes the preload for xvfb-run and the inner one restores it for the game
    // alone. The -a option picks a free display number, so that runs side by side do not collide,
    // and the dummy audio driver removes the need for a sound device.
    const RunResult r = sniper.runWrapped(
        {"env", "-u", "LD_PRELOAD", "xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "env", gamePreload,
         "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
        {"--script", "-"}, "wait 10\ntap 400 240\nshot window.png\ndump window.json\nquit\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(fs::exists(sniper.dir() / "window.png"));
    auto dump = sniper.dump("window.json");
    ASSERT_TRUE(dump);
    // A lower bound only, unlike the exact frame numbers expected of the headless runs.
    EXPECT_GE(eng::member(*dump, "frame")->get<int64_t>(), 10);
}

} // namespace

namespace {

// Prefix and suffix are matched separately, so "npc" with ".sprite" accepts any such file. An
// entry counts only if it also gives a reason that is not empty.
bool hasUnusable(const eng::Json& dump, const std::string& prefix, const std::string& suffix) {
    for (const eng::Json& entry :
         *eng::member(dump, "unusable_assets")->get_ptr<const eng::Json::array_t*>()) {
        const std::string* name = eng::member(entry, "name")->get_ptr<const std::string*>();
        const std::string* reason = eng::member(entry, "reason")->get_ptr<const std::string*>();
        if (name && reason && !reason->empty() && name->starts_with(prefix) && name->ends_with(suffix))
            return true;
    }
    return false;
}

TEST(RunnerScenario, ARelativeAssetFolderIsFoundOnce) {
    SniperRun sniper;
    // The path is worked out from the run's folder, because that is where the game is started. If
    // it were joined to its base a second time it would lead elsewhere, and the assets would be
    // listed as missing.
    const fs::path relative = fs::relative(SNIPER_ASSET_DIR, sniper.dir());
    // fs::relative can return an empty path when no relative route exists; the test would then not
    // exercise a relative folder at all.
    ASSERT_FALSE(relative.empty() || relative.is_absolute());
    const RunResult r =
        sniper.run({"--headless", "--assets", relative.string(), "--script", "-"}, "wait 30\ndump a.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto dump = sniper.dump("a.json");
    ASSERT_TRUE(dump);
    EXPECT_TRUE(eng::member(*dump, "missing_assets")->get_ptr<const eng::Json::array_t*>()->empty())
        << eng::member(*dump, "missing_assets")->dump();
}

// However the run ends, --dump-at-exit writes the dump of the moment it ended: the back key on
// the main menu asks the host to quit, and the dump shows that call and the menu that made it.
TEST(RunnerScenario, TheDumpAtExitIsWrittenHoweverTheRunEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        int64_t frame;
    } cases[] = {
        {"script_ends", {"--script", "-"}, "wait 5\n", 5},
        {"quit_command", {"--script", "-"}, "wait 3\nquit\nwait 10\n", 3},
        {"frames", {"--frames", "7"}, "", 7},
        {"back_on_the_main_menu", {"--script", "-"}, "wait 800\nback\nwait 100\n", 800},
    };
    // The expected frame shows where each run stopped: "wait 3, quit, wait 10" ends at 3 and the
    // back key at 800, so the waits that follow are never played out.
    for (const Case& c : cases) {
        SniperRun sniper;
        std::vector<std::string> args = {"--headless", "--no-render", "--date",         "2026-12-22",
                                         "--seed",     "3",           "--dump-at-exit", "out/end.json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunResult r = sniper.run(args, c.script);
        ASSERT_EQ(r.exitStatus, 0) << c.name << r.err;
        auto dump = sniper.dump("out/end.json");
        ASSERT_TRUE(dump) << c.name;
        EXPECT_EQ(eng::member(*dump, "frame")->get<int64_t>(), c.frame) << c.name;
        const auto& calls = *eng::member(*dump, "host_calls")->get_ptr<const eng::Json::array_t*>();
        // The name is a char pointer; wrapping it in a string compares the text and not the
        // addresses.
        if (std::string(c.name) == "back_on_the_main_menu") {
            // Only the back key goes through the game to the host, and exactly once. The script's
            // own quit, the end of the script and the frame limit must leave the list of calls
            // empty.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(*calls[0].get_ptr<const std::string*>(), "QuitGame(0)");
            // Searching the scene's serialised text finds the menu at whatever depth it sits.
            EXPECT_NE(eng::member(*dump, "scene")->dump().find("MainMenu"), std::string::npos);
        } else {
            EXPECT_TRUE(calls.empty()) << c.name;
        }
    }
}

// A pack whose sprite files and number font are cut short: the mission still starts, and the
// dump and standard error name each file the game could not use and why.
TEST(RunnerScenario, DamagedSpriteFilesAndFontsAreReported) {
    SniperRun sniper;
    // The damaged pack is built inside the run's own folder, so the real assets stay as they are.
    const fs::path pack = sniper.dir() / "pack";
    fs::create_directories(pack);
    for (const auto& entry : fs::directory_iterator(SNIPER_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".sprite") || name == "arial-unicode-26.fnt") {
            std::ifstream in(entry.path(), std::ios::binary);
            // The braces matter: with round brackets this line would declare a function instead of
            // reading the file.
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Keeps the first half, rounded down, so 1001 bytes become 500. The file still begins
            // as a valid one and then breaks off.
            std::ofstream(pack / name, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        } else {
            // Intact files are linked, not copied. A link stores its target as given, so
            // SNIPER_ASSET_DIR has to be an absolute path for these to resolve.
            fs::create_symlink(entry.path(), pack / name);
        }
    }
    const RunResult r = sniper.run({"--headless", "--no-render", "--date", "2026-12-22", "--seed", "7",
                                    "--assets", pack.string(), "--script", "-"},
                                   kIntoTheFirstMission + R"(wait 120
dump mission.json
)");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto dump = sniper.dump("mission.json");
    ASSERT_TRUE(dump);
    EXPECT_EQ(*eng::member(*eng::member(*dump, "scene"), "type")->get_ptr<const std::string*>(),
              "MissionScene");
    EXPECT_TRUE(hasUnusable(*dump, "npc", ".sprite")) << eng::member(*dump, "unusable_assets")->dump();
    EXPECT_TRUE(hasUnusable(*dump, "arial-unicode-26", ".fnt"))
        << eng::member(*dump, "unusable_assets")->dump();
    // Standard error must name the same files as the dump, since the two reports are checked
    // independently.
    EXPECT_NE(r.err.find("cannot use the asset npc"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cannot use the asset arial-unicode-26.fnt"), std::string::npos) << r.err;
}

// A run started in the background, so that a signal can be sent to the real process.
class BackgroundRun {
public:
    // Without a wrapper, pid_ is the game itself; with one it is the wrapper's process, and the
    // game has to be looked up. The SniperRun is held by reference and must outlive this object,
    // so declare it first.
    BackgroundRun(SniperRun& sniper, const std::vector<std::string>& wrapper, std::vector<std::string> args,
                  const std::string& script)
        : sniper_(sniper), wrapped_(!wrapper.empty()) {
        pid_ = sniper.start(wrapper, std::move(args), script);
    }
    // A run that did not end is killed; behind a wrapper the game goes first, so that the wrapper
    // can clean up after it (a display server, say).
    ~BackgroundRun() {
        // Once the process has been reaped, pid_ is -1. Stopping here matters because kill with -1
        // would signal every process the user may signal.
        if (pid_ <= 0)
            return;
        if (const pid_t game = sniperPid(); game > 0)
            ::kill(game, SIGKILL);
        // -2 means the process outlasted the whole wait. It is then killed and reaped with a
        // blocking wait, so no zombie is left behind.
        if (waitForExit() == -2) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Waits for the file to appear while the run lives.
    bool waitForFile(const std::string& file) {
        // Gives up after 3000 polls of 20 ms, or as soon as the run ends.
        for (int i = 0; i < kPolls; ++i) {
            if (fs::exists(sniper_.dir() / file))
                return true;
            // With WNOHANG, waitpid returns 0 while the process runs and its pid once it has
            // ended, which also reaps it. The pid is cleared so that nothing waits for it or
            // signals it again; the exit status is dropped here, and a later waitForExit returns
            // -2.
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return false;
    }
    // The sniper process itself: the one started, or, behind a wrapper, the one running in the
    // run's folder.
    pid_t sniperPid() const {
        if (!wrapped_)
            return pid_;
        // The exe link in /proc holds the resolved path, so the path compared with it must be
        // resolved too.
        const fs::path exe = fs::canonical(SNIPER_EXE);
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::error_code ec;
            const std::string name = entry.path().filename().string();
            // Only names made up entirely of digits are processes. This passes over entries such
            // as "self" and keeps the stoi below from meeting other text.
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // The executable alone would also match a game started by another test, so the working
            // folder must match as well. Processes may vanish or deny access during the scan; the
            // error_code overloads turn that into a mismatch instead of an exception.
            if (fs::read_symlink(entry.path() / "exe", ec) == exe && !ec &&
                fs::read_symlink(entry.path() / "cwd", ec) == fs::canonical(sniper_.dir()) && !ec)
                return std::stoi(name);
        }
        return -1;
    }
    // The exit status once the run ends (-1 for a signal), or -2 if it does not end.
    int waitForExit() {
        // Returns -2 at once if the process was already reaped, since there is no status left to
        // collect.
        for (int i = 0; i < kPolls && pid_ > 0; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return -2;
    }

private:
    // Shared by both waits, and each call starts again with the full number of polls.
    static constexpr auto kPoll = std::chrono::milliseconds(20);
    static constexpr int kPolls = 3000; // a minute: long enough for the sanitizer build
    SniperRun& sniper_;
    bool wrapped_;
    pid_t pid_ = -1;
};

// A file that cannot be opened reads as empty text, so this can be used freely in failure
// messages.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SIGTERM and SIGINT end every host's run as its own end does: the loop stops between frames,
// the dump at exit is written and the store is closed whole.
TEST(RunnerScenario, StopSignalsEndEveryHostsRunCleanly) {
    // A machine without a display still runs the four headless cases; only the desktop ones are
    // passed over in the loop.
    const bool haveDisplay = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    const char* preload = std::getenv("LD_PRELOAD");
    const std::vector<std::string> desktop = {"env",
                                              "-u",
                                              "LD_PRELOAD",
                                              "xvfb-run",
                                              "-a",
                                              "-s",
                                              "-screen 0 1024x768x24",
                                              "env",
                                              std::string("LD_PRELOAD=") + (preload ? preload : ""),
                                              "SDL_VIDEODRIVER=x11",
                                              "SDL_AUDIODRIVER=dummy"};
    struct Case {
        const char* name;
        std::vector<std::string> wrapper;
        std::vector<std::string> args;
        int signal;
    } cases[] = {
        {"headless_drawn_term", {}, {"--headless"}, SIGTERM},
        {"headless_drawn_int", {}, {"--headless"}, SIGINT},
        {"headless_not_drawn_term", {}, {"--headless", "--no-render"}, SIGTERM},
        {"headless_not_drawn_int", {}, {"--headless", "--no-render"}, SIGINT},
        {"desktop_term", desktop, {}, SIGTERM},
        {"desktop_int", desktop, {}, SIGINT},
    };
    for (const Case& c : cases) {
        if (!c.wrapper.empty() && !haveDisplay)
            continue;
        SniperRun sniper;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--dump-at-exit", "end.json", "--script", "-"});
        // ready.json appears at frame 20 and proves the loop is running. The huge wait after it
        // keeps the script from ending the run, so a clean exit can only come from the signal.
        BackgroundRun run(sniper, c.wrapper, args, "wait 20\ndump ready.json\nwait 100000000\n");
        ASSERT_TRUE(run.waitForFile("ready.json")) << c.name << readText(sniper.dir() / "stderr.txt");
        // The signal must reach the game and not the wrapper. waitForExit then waits for the
        // process that was started; xvfb-run passes on the exit status of its command, so 0 still
        // speaks for the game.
        const pid_t pid = run.sniperPid();
        ASSERT_GT(pid, 0) << c.name;
        ASSERT_EQ(::kill(pid, c.signal), 0) << c.name;
        // A process killed outright by the signal would give -1 here, so 0 shows that the game
        // caught it and ended by itself.
        EXPECT_EQ(run.waitForExit(), 0) << c.name << readText(sniper.dir() / "stderr.txt");
        EXPECT_NE(readText(sniper.dir() / "stderr.txt").find("stopped by signal"), std::string::npos)
            << c.name;
        auto dump = sniper.dump("end.json");
        ASSERT_TRUE(dump) << c.name;
        // The signal lands at some unknown frame after the ready dump, so only a lower bound
        // holds.
        EXPECT_GE(eng::member(*dump, "frame")->get<int64_t>(), 20) << c.name;
        // Opened only after the game has exited. An empty movedAsidePath shows that the file was
        // accepted as it stood, and the key shows that it holds the game's data and is not a new,
        // empty store.
        eng::KeyValueStore store;
        ASSERT_TRUE(store.open(sniper.savePath())) << c.name;
        EXPECT_FALSE(store.movedAsidePath()) << c.name;
        EXPECT_TRUE(store.contains("daydayjj")) << c.name;
    }
}

} // namespace
