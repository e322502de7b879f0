/*
 * Checks the path helpers on wide strings: splitting a path into drive, directory, name and
 * extension, taking its folder, telling relative paths, joining them to a base and finding a file
 * through the engine's search folders. Both slash kinds count as separators and are handed back as
 * they came. A null path is treated like an empty one throughout. Only the last test touches the
 * disk, so it alone sets up a temporary folder and swaps the engine's search paths.
 */
#include "game/io/GE_Path.h"

#include "engine/files/FileUtils.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(GE_Path, SplitPathGivesEveryPart) {
    struct Case {
        const wchar_t* path;
        std::wstring drive, dir, fname, ext;
    };
    // The directory ends at the last separator of either kind and the extension starts at the last
    // dot after it, so "c.d.e" gives "c.d" and ".e". A name with nothing before its only dot is
    // all extension.
    const Case cases[] = {
        {L"D:/data/map.sprite", L"D:", L"/data/", L"map", L".sprite"},
        {L"D:\\data\\map.sprite", L"D:", L"\\data\\", L"map", L".sprite"},
        {L"a/b\\c.d.e", L"", L"a/b\\", L"c.d", L".e"},
        {L"map", L"", L"", L"map", L""},
        {L"dir.x/file", L"", L"dir.x/", L"file", L""}, // a dot before the directory end is not the extension
        {L".hidden", L"", L"", L"", L".hidden"},
        {L"folder/", L"", L"folder/", L"", L""},
        {L"C:", L"C:", L"", L"", L""},
        {L"", L"", L"", L"", L""},
        {nullptr, L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        // Filled with a mark beforehand, so that a part the path lacks must be written as an empty
        // string and not just left alone.
        wchar_t drive[GE_MAX_DRIVE] = L"?", dir[GE_MAX_DIR] = L"?", fname[GE_MAX_FNAME] = L"?",
                ext[GE_MAX_EXT] = L"?";
        wsplitpath(c.path, drive, dir, fname, ext);
        const std::wstring path = c.path ? c.path : L"(null)";
        EXPECT_EQ(drive, c.drive) << GE_U2A(path.c_str());
        EXPECT_EQ(dir, c.dir) << GE_U2A(path.c_str());
        EXPECT_EQ(fname, c.fname) << GE_U2A(path.c_str());
        EXPECT_EQ(ext, c.ext) << GE_U2A(path.c_str());
    }
}

// A caller that passes no drive output loses no text: the drive stays at the front of the
// directory, or of the name when there is no directory. Null is accepted for the extension too.
TEST(GE_Path, DriveStaysInTheDirectoryWithoutItsOutput) {
    wchar_t dir[GE_MAX_DIR], fname[GE_MAX_FNAME];
    wsplitpath(L"D:/data/map.sprite", nullptr, dir, fname, nullptr);
    EXPECT_EQ(std::wstring(dir), L"D:/data/");
    EXPECT_EQ(std::wstring(fname), L"map");
    wsplitpath(L"D:map.sprite", nullptr, dir, fname, nullptr);
    EXPECT_EQ(std::wstring(dir), L"");
    EXPECT_EQ(std::wstring(fname), L"D:map");
}

TEST(GE_Path, SplitPathCutsLongPartsToTheirOutputs) {
    const std::wstring longName(400, L'n');
    // "CD:" has two letters before the colon, so it is no drive and belongs to the directory,
    // which is then 4 + 300 + 1 = 305 characters long.
    const std::wstring path = L"CD:/" + std::wstring(300, L'd') + L"/" + longName + L"." + longName;
    // One spare character after each output shows that nothing is written past its size.
    wchar_t dir[GE_MAX_DIR + 1], fname[GE_MAX_FNAME + 1], ext[GE_MAX_EXT + 1];
    dir[GE_MAX_DIR] = fname[GE_MAX_FNAME] = ext[GE_MAX_EXT] = L'#';
    // The guard stands at index 3, which is right only while GE_MAX_DRIVE is 3: a letter, the
    // colon and the terminator.
    wchar_t drive[GE_MAX_DRIVE + 1] = {L'?', L'?', L'?', L'#'};
    wsplitpath(path.c_str(), drive, dir, fname, ext);
    EXPECT_EQ(std::wstring(drive), L"");
    EXPECT_EQ(std::wstring(dir).size(), size_t{GE_MAX_DIR - 1});
    EXPECT_EQ(std::wstring(fname), std::wstring(GE_MAX_FNAME - 1, L'n'));
    // The dot counts towards the size: one place for it, one for the terminator, and GE_MAX_EXT -
    // 2 for the rest.
    EXPECT_EQ(std::wstring(ext), L"." + std::wstring(GE_MAX_EXT - 2, L'n'));
    EXPECT_EQ(dir[GE_MAX_DIR], L'#');
    EXPECT_EQ(fname[GE_MAX_FNAME], L'#');
    EXPECT_EQ(ext[GE_MAX_EXT], L'#');
    EXPECT_EQ(drive[GE_MAX_DRIVE], L'#');
}

// The closing separator is kept, so a file name can be appended directly. A bare file name has an
// empty folder.
TEST(GE_Path, FilePathIsDriveAndDirectory) {
    EXPECT_EQ(GE_GetFilePath(L"D:/data/map.sprite"), L"D:/data/");
    EXPECT_EQ(GE_GetFilePath(L"sprites\\npc\\a.sprite"), L"sprites\\npc\\");
    EXPECT_EQ(GE_GetFilePath(L"a.sprite"), L"");
    EXPECT_EQ(GE_GetFilePath(nullptr), L"");
    const std::wstring deep = std::wstring(600, L'x') + L"/f";
    EXPECT_EQ(GE_GetFilePath(deep.c_str()), std::wstring(600, L'x') + L"/"); // no output size to respect
}

// The first character alone decides: ".a" counts as relative, while a dot further in, as in
// "a/./b", does not.
TEST(GE_Path, RelativePathsStartWithADot) {
    EXPECT_TRUE(GE_IsRelativePath(L"./a.png"));
    EXPECT_TRUE(GE_IsRelativePath(L"../a.png"));
    EXPECT_TRUE(GE_IsRelativePath(L".a"));
    EXPECT_FALSE(GE_IsRelativePath(L"a/./b"));
    EXPECT_FALSE(GE_IsRelativePath(L"/a"));
    EXPECT_FALSE(GE_IsRelativePath(L""));
    EXPECT_FALSE(GE_IsRelativePath(nullptr));
}

// The results are the base without its closing separator, followed by the relative path without
// its first dot. "/data/" and "../x" thus give "/data" + "./x".
TEST(GE_Path, AbsolutePathJoinsBaseAndRelative) {
    EXPECT_EQ(GE_GetAbsolutePath(L"./a.png", L"C:/game/"), L"C:/game/a.png");
    EXPECT_EQ(GE_GetAbsolutePath(L".\\maps\\m1.sprite", L"/data\\"), L"/data\\maps\\m1.sprite");
    // The joined text is not normalised: a climb stays in it for the caller to see.
    EXPECT_EQ(GE_GetAbsolutePath(L"../x", L"/data/"), L"/data./x");
    EXPECT_EQ(GE_GetAbsolutePath(L"./a", L""), L"/a");
    EXPECT_EQ(GE_GetAbsolutePath(L"", L"/data/"), L"/data");
    EXPECT_EQ(GE_GetAbsolutePath(nullptr, nullptr), L"");
}

namespace {

// Points the engine's file lookup at one folder for the length of a test.
class SearchPathScope {
public:
    // The old folders are stored before the body replaces them. The destructor puts them back even
    // when a failed ASSERT leaves the test early.
    explicit SearchPathScope(const std::filesystem::path& folder)
        : saved_(eng::FileUtils::instance().searchPaths()) {
        eng::FileUtils::instance().setSearchPaths({folder});
    }
    ~SearchPathScope() { eng::FileUtils::instance().setSearchPaths(saved_); }

private:
    std::vector<std::filesystem::path> saved_;
};

} // namespace

TEST(GE_Path, ResourcePathResolvesThroughTheSearchFolders) {
    io_test::TempFolder folder;
    std::filesystem::create_directory(folder.root / "npc");
    folder.put("npc/a.sprite", {1});
    // Declared after the folder, so it is destroyed first and the engine stops looking there
    // before the folder is deleted.
    SearchPathScope scope(folder.root);
    std::wstring full = L"stale";
    ASSERT_TRUE(GE_GetResourcePath(L"npc/a.sprite", full));
    // Compares the files themselves and not the text, so another spelling of the same path passes.
    EXPECT_TRUE(std::filesystem::equivalent(GE_U2A(full.c_str()), folder.root / "npc" / "a.sprite"));
    for (const wchar_t* name : {L"npc/b.sprite", L"../a.sprite", L"", L"npc/\u4E2D.sprite"}) {
        // Set again for each name, because a failed lookup has to empty the output and not leave
        // an earlier path in it.
        full = L"stale";
        EXPECT_FALSE(GE_GetResourcePath(name, full)) << GE_U2A(name);
        EXPECT_EQ(full, L"");
    }
    EXPECT_FALSE(GE_GetResourcePath(nullptr, full));
}
