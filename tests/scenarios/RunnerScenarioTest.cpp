#include "SniperRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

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
        {{"--headless", "--frame-times"}, "", "--frame-times"},
        {{"--headless", "--frame-times", "no/such/folder/t.txt"}, "", "no/such/folder/t.txt"},
    };
    for (const Case& c : cases) {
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

TEST(RunnerScenario, HeadlessScriptRunsExactFramesAndDumps) {
    SniperRun sniper;
    const RunResult r =
        sniper.run({"--headless", "--no-render", "--date", "2026-12-22", "--seed", "1", "--script", "-"},
                   "wait 5\ndump a.json\nwait 7\ndump b.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    auto a = sniper.dump("a.json");
    auto b = sniper.dump("b.json");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a->find("frame")->asInt(), 5);
    EXPECT_EQ(*b->find("frame")->asInt(), 12);
    for (const char* key : {"progress", "state", "scene", "sounds", "music", "missing_assets", "host_calls"})
        EXPECT_NE(b->find(key), nullptr) << key;
    ASSERT_NE(b->find("scene")->find("type"), nullptr);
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
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, tab), std::to_string(lines));
        EXPECT_GE(std::stod(line.substr(tab + 1)), 0.0) << line;
    }
    EXPECT_EQ(lines, 33);
    auto dump = sniper.dump("intro.json");
    ASSERT_TRUE(dump);
    const eng::Json* textures = dump->find("textures");
    ASSERT_NE(textures, nullptr);
    EXPECT_GT(*textures->find("count")->asInt(), 0);
    int64_t byFormat = 0;
    for (const char* format : {"rgba8888", "rgb565", "la88"})
        byFormat += *textures->find(format)->asInt();
    EXPECT_EQ(*textures->find("bytes")->asInt(), byFormat);
    EXPECT_EQ(*textures->find("rgb565")->asInt(), 800 * 480 * 2); // the logo, opaque
}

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
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

} // namespace

namespace {

int64_t progressValue(const eng::Json& dump, const char* key) {
    const eng::Json* v = dump.find("progress")->find(key);
    return v && v->asInt() ? *v->asInt() : -1;
}

TEST(RunnerScenario, TheDateOptionDrivesTheDailyRollOverAcrossRuns) {
    SniperRun sniper;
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
    EXPECT_EQ(progressValue(*dump, "g_SaveEverySum1"), 270101);
}

} // namespace

namespace {

// The desktop host on a real X display: window, event loop, presentation and read-back.
TEST(RunnerScenario, TheDesktopWindowPlaysAScript) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    SniperRun sniper;
    // The display server runs without the sanitizer preloads of the test; the game gets them back.
    const char* preload = std::getenv("LD_PRELOAD");
    const std::string gamePreload = std::string("LD_PRELOAD=") + (preload ? preload : "");
    const RunResult r = sniper.runWrapped(
        {"env", "-u", "LD_PRELOAD", "xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "env", gamePreload,
         "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
        {"--script", "-"}, "wait 10\ntap 400 240\nshot window.png\ndump window.json\nquit\n");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_TRUE(fs::exists(sniper.dir() / "window.png"));
    auto dump = sniper.dump("window.json");
    ASSERT_TRUE(dump);
    EXPECT_GE(*dump->find("frame")->asInt(), 10);
}

} // namespace
