/*
 * Checks how FileUtils looks up names over two search folders and how MissingAssets gathers names.
 * The fixture builds a small tree on disk and points the shared FileUtils at folders a and b, in
 * that order; the tests then ask by name and compare the text or path that comes back.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/MissingAssets.h"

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
        // This file exists just above both search folders, so an empty path for "../secret.txt"
        // shows a refusal and not a mere absence.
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

TEST(MissingAssets, RecordsEachNameOnce) {
    auto& missing = eng::MissingAssets::instance();
    missing.clear();
    missing.record("a.png");
    missing.record("b.png");
    missing.record("a.png");
    // The second "a.png" adds nothing, and names keep the order in which they were first recorded.
    EXPECT_EQ(missing.names(), (std::vector<std::string>{"a.png", "b.png"}));
    missing.clear();
}

} // namespace
