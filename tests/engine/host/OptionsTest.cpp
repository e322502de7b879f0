/*
 * Checks how a command line, already cut into words, becomes either a filled Options or an
 * OptionError with a message. The tests write each line as one string and let split cut it up, so
 * no argument here can hold a space. A parse returns a variant, and each test asserts which side
 * it holds before reading it. The default save path depends on an environment variable, which its
 * test changes and then puts back.
 */
#include "engine/host/Options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace eng {
namespace {

// Runs of spaces and a trailing space give no empty words. For "--save " the first word ends at 6
// and start becomes 7, the length of the line, so the result is just "--save": an option whose
// value is absent, not empty.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos)
            end = line.size();
        if (end > start)
            out.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

TEST(Options, ParsesEveryOption) {
    auto parsed = parseOptions(
        split("--assets /a --save /s.db --date 2026-12-31 --seed 7 --headless --no-render "
              "--frames 120 --script - --autoplay --missions 3 --shots out --dump-at-exit end.json"));
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.assetDir, "/a");
    EXPECT_EQ(o.savePath, "/s.db");
    ASSERT_TRUE(o.date);
    EXPECT_EQ(o.date->year, 2026);
    EXPECT_EQ(o.date->month, 12);
    EXPECT_EQ(o.date->day, 31);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.noRender);
    EXPECT_EQ(o.frames, 120u);
    EXPECT_EQ(o.scriptPath, "-");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.missions, 3);
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_EQ(o.dumpAtExitPath, "end.json");
}

TEST(Options, RejectsBadCommandLines) {
    // Several lines are well formed and wrong only in meaning: February 30 is no day, and
    // --missions 2 comes without --autoplay. Where a second option is present, as in "--frames 12x
    // --headless", it leaves the bad value as the thing to refuse.
    const char* cases[] = {
        "--bogus",
        "--assets",
        "--save ",
        "--date 2026-02-30",
        "--date tomorrow",
        "--seed -1",
        "--frames 12x --headless",
        "--no-render",
        "--frames 10",
        "--screenshot out.png",
        "--missions 2",
        "--autoplay --missions 0",
        "--shots out",
        "--dump-at-exit",
    };
    for (const char* line : cases) {
        auto parsed = parseOptions(split(line));
        ASSERT_TRUE(std::holds_alternative<OptionError>(parsed)) << line;
        EXPECT_FALSE(std::get<OptionError>(parsed).message.empty()) << line;
    }
}

TEST(Options, DefaultSavePathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv and unsetenv may invalidate the pointer from getenv; afterwards old is
    // only tested for null.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(defaultSavePath(), "/tmp/xdg/sniper/progress.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_NE(defaultSavePath().find("/.local/share/sniper/progress.db"), std::string::npos);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = optionsHelp();
    for (const char* name :
         {"--assets", "--save", "--date", "--seed", "--headless", "--no-render", "--frames", "--script",
          "--screenshot", "--autoplay", "--missions", "--shots", "--help"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

} // namespace
} // namespace eng
