// The generator itself: the same bytes on every run whatever the number of threads, nothing
// redone when the pack is current, only the damage repaired when it is not, and a partial
// run that makes only what it was asked for.
#include "tests/assetgen/PackFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using namespace packtest;
namespace fs = std::filesystem;

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string()[0] != '.')
            names.insert(e.path().filename().string());
    return names;
}

TEST(AssetgenGenerator, SameBytesOnEveryRun) {
    // One of each kind: a battlefield, a sprite file and its image, speech, a synthesised
    // sound, music, an atlas with its page, a bitmap font with its page.
    const std::string only = "--only bg_3.jpg --only npc2.sprite --only say_1.mp3 --only fire_2.mp3 "
                             "--only music_1.mp3 --only game_ui.plist --only futura-48.fnt";
    TempDir first("first"), second("second");
    std::string output;
    ASSERT_EQ(runGenerator("--out '" + first.path().string() + "' --jobs 1 " + only, &output), 0) << output;
    ASSERT_EQ(runGenerator("--out '" + second.path().string() + "' --jobs 4 " + only, &output), 0) << output;
    const std::set<std::string> expected = {"bg_3.jpg",
                                            "npc2.sprite",
                                            "npc2.png",
                                            "say_1.mp3",
                                            "fire_2.mp3",
                                            "music_1.mp3",
                                            "game_ui.plist",
                                            "game_ui.png",
                                            "game_ui_scope_0.png",
                                            "game_ui_scope_1.png",
                                            "game_ui_scope_2.png",
                                            "futura-48.fnt",
                                            "futura-48.png"};
    EXPECT_EQ(filesIn(first.path()), expected);
    EXPECT_EQ(filesIn(second.path()), expected);
    for (const std::string& name : expected)
        EXPECT_EQ(readBytes(first.path() / name), readBytes(second.path() / name))
            << name << " differs between runs";
    // And the same bytes as the pack the build made.
    for (const std::string& name : expected)
        EXPECT_EQ(readBytes(first.path() / name), readBytes(packDir() / name))
            << name << " differs from the pack";
}

TEST(AssetgenGenerator, ACurrentPackIsLeftAloneAndADamagedOneRepaired) {
    TempDir dir("full");
    std::string output;
    ASSERT_EQ(runGenerator("--out '" + dir.path().string() + "'", &output), 0) << output;
    // Every file of the listing is there, and nothing else.
    std::set<std::string> listed;
    for (const Listed& l : listing())
        if (l.where == "file")
            listed.insert(l.name);
    EXPECT_EQ(filesIn(dir.path()), listed);

    const fs::path kept = dir.path() / "menu_bg.jpg", damaged = dir.path() / "outTwo.png";
    const fs::file_time_type keptTime = fs::last_write_time(kept);
    ASSERT_EQ(runGenerator("--out '" + dir.path().string() + "'", &output), 0) << output;
    EXPECT_NE(output.find("up to date"), std::string::npos) << output;
    EXPECT_EQ(fs::last_write_time(kept), keptTime);

    const std::vector<uint8_t> original = readBytes(damaged);
    fs::remove(damaged);
    ASSERT_EQ(runGenerator("--out '" + dir.path().string() + "'", &output), 0) << output;
    EXPECT_EQ(readBytes(damaged), original) << "the missing page was not made again";
    EXPECT_EQ(fs::last_write_time(kept), keptTime) << "an unchanged file was rewritten";
}

TEST(AssetgenGenerator, APartialRunMakesOnlyWhatWasAsked) {
    TempDir dir("partial");
    std::string output;
    ASSERT_EQ(runGenerator("--out '" + dir.path().string() + "' --only lin.png --only button_0.mp3", &output),
              0)
        << output;
    // A frame brings its whole atlas, every page of it.
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"outFram.plist", "outFram.png", "outFram_hub.png",
                                                          "outFram_menu.png", "button_0.mp3"}));
}

TEST(AssetgenGenerator, RejectsBadArguments) {
    TempDir dir("bad");
    const std::string out = "--out '" + dir.path().string() + "'";
    const std::string cases[] = {"--frobnicate", "--out", "", out + " --only no_such_picture.png",
                                 out + " --only"};
    for (const std::string& arguments : cases)
        EXPECT_NE(runGenerator(arguments), 0) << "assetgen " << arguments;
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

} // namespace
