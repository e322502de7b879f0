/*
 * Checks name lookup over an ordered pair of search folders, relative folders included, and the
 * record of missing and unusable assets. The fixture writes a small tree under the temporary
 * folder and sets the search paths anew before each of its tests. FileUtils and MissingAssets are
 * both shared instances, so the MissingAssets tests clear the record before and after use.
 */
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("fileutils-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "a" / "sub");
        fs::create_directories(root_ / "b");
        std::ofstream(root_ / "a" / "one.txt") << "from a";
        std::ofstream(root_ / "b" / "one.txt") << "from b";
        std::ofstream(root_ / "b" / "two.txt") << "only b";
        std::ofstream(root_ / "a" / "sub" / "deep.txt") << "deep";
        // Lies beside a and b, within reach of a name that climbs one level, so the escape test
        // has a real file to be refused.
        std::ofstream(root_ / "secret.txt") << "outside";
        eng::FileUtils::instance().setSearchPaths({root_ / "a", root_ / "b"});
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(FileUtilsTest, FirstSearchFolderWins) {
    auto& files = eng::FileUtils::instance();
    EXPECT_EQ(files.readText("one.txt"), "from a");
    EXPECT_EQ(files.readText("two.txt"), "only b");
    EXPECT_EQ(files.readText("sub/deep.txt"), "deep");
    EXPECT_FALSE(files.readText("three.txt"));
}

TEST_F(FileUtilsTest, NamesNeverEscapeTheSearchFolders) {
    auto& files = eng::FileUtils::instance();
    for (const char* name : {"../secret.txt", "sub/../../secret.txt", "/etc/passwd", "..\\secret.txt", ""})
        EXPECT_EQ(files.fullPathForName(name), "") << name;
}

// A pack named relative to the working folder is found once, not looked up again inside itself,
// and stays found when the working folder changes.
TEST_F(FileUtilsTest, RelativeSearchFoldersGiveAbsoluteFullPaths) {
    auto& files = eng::FileUtils::instance();
    // The working folder belongs to the whole process and must be restored before TearDown deletes
    // root_. The checks are EXPECTs, so a mismatch still reaches the last line.
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    files.setSearchPaths({"a", fs::path("b")});
    const std::string full = files.fullPathForName("sub/deep.txt");
    EXPECT_EQ(full, (root_ / "a" / "sub" / "deep.txt").string());
    EXPECT_EQ(files.readText("one.txt"), "from a");
    // A full path inside a search folder is accepted as a name, while "/etc/passwd" in the test
    // above is not.
    EXPECT_EQ(files.readText(full), "deep");
    // From here a relative "b" would mean a/sub/b, which does not exist; two.txt is found only if
    // the folder was fixed as absolute earlier.
    fs::current_path(root_ / "a" / "sub");
    EXPECT_EQ(files.readText("two.txt"), "only b");
    fs::current_path(before);
}

TEST(MissingAssets, RecordsEachNameOnce) {
    auto& missing = eng::MissingAssets::instance();
    missing.clear();
    missing.record("a.png");
    missing.record("b.png");
    missing.record("a.png");
    EXPECT_EQ(missing.names(), (std::vector<std::string>{"a.png", "b.png"}));
    missing.clear();
}

// An asset that is there but cannot be used is missing to the screens, and kept apart with why.
TEST(MissingAssets, UnusableAssetsKeepTheirFirstReasonAndCountAsMissing) {
    auto& missing = eng::MissingAssets::instance();
    missing.clear();
    missing.record("a.png");
    missing.recordUnusable("npc1.sprite", "cut short");
    missing.recordUnusable("npc1.sprite", "again");
    // Stops the test on a wrong size, because the next lines index the first entry.
    ASSERT_EQ(missing.unusable().size(), 1u);
    EXPECT_EQ(missing.unusable()[0].name, "npc1.sprite");
    EXPECT_EQ(missing.unusable()[0].reason, "cut short");
    EXPECT_EQ(missing.names(), (std::vector<std::string>{"a.png", "npc1.sprite"}));
    missing.clear();
    EXPECT_TRUE(missing.unusable().empty());
}

} // namespace
