/*
 * Exercises IO_InputFile on real files in a temporary folder, which also supplies the wide paths
 * that Open takes. At the end of the data a single-byte Read gives -1 but a block Read gives 0,
 * and a closed file keeps that difference, while its seek, position and size calls give -1. The
 * last test stacks a data stream and a text stream on the file and reads a line through both.
 */
#include "game/io/IO_InputFile.h"

#include "game/io/IO_InputDataStream.h"
#include "game/io/IO_InputTextStream.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using io_test::TempFolder;

TEST(IO_InputFile, ReadsTheFileByteByByteAndInBlocks) {
    TempFolder folder;
    folder.put("a.bin", {0x00, 0xFF, 0x10, 0x20, 0x30});
    IO_InputFile file;
    ASSERT_TRUE(file.Open(folder.wide("a.bin").c_str()));
    EXPECT_EQ(file.GetInputSize(), 5);
    EXPECT_EQ(file.Read(), 0x00);
    EXPECT_EQ(file.Read(), 0xFF); // not -1
    EXPECT_EQ(file.GetPosition(), 2);
    EXPECT_EQ(file.GetInputSize(), 5);
    EXPECT_EQ(file.GetPosition(), 2); // telling the size keeps the position
    uint8_t out[8] = {};
    // Two of the five bytes are already read, so a request for eight returns the three that
    // remain.
    EXPECT_EQ(file.Read(out, 8), 3);
    EXPECT_EQ(out[0], 0x10);
    EXPECT_EQ(out[2], 0x30);
    EXPECT_EQ(file.Read(), -1);
    EXPECT_EQ(file.Read(out, 8), 0);
    EXPECT_EQ(file.Read(nullptr, 8), 0);
    EXPECT_EQ(file.Read(out, -1), 0);
}

TEST(IO_InputFile, SeekMovesWithinTheFile) {
    TempFolder folder;
    folder.put("s.bin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    IO_InputFile file;
    ASSERT_TRUE(file.Open(folder.wide("s.bin").c_str()));
    struct Case {
        int offset, origin, expected;
    };
    // The cases share one file, so each starts where the last one ended: 4, then 4 + 2 = 6, then
    // 10 - 1 = 9. Targets outside the file are clamped to 0 or to the size, 10. The unknown origin
    // 9 leaves the position at 0 instead of applying the 3.
    const Case cases[] = {{4, IO_SEEK_SET, 4},
                          {2, IO_SEEK_CUR, 6},
                          {-1, IO_SEEK_END, 9},
                          {100, IO_SEEK_SET, 10},
                          {-5, IO_SEEK_SET, 0},
                          {-20, IO_SEEK_CUR, 0},
                          {3, 9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.expected) << c.offset << " from " << c.origin;
    // After reading off the end, a seek back reads again.
    file.Seek(0, IO_SEEK_END);
    EXPECT_EQ(file.Read(), -1);
    EXPECT_EQ(file.Seek(-2, IO_SEEK_END), 8);
    EXPECT_EQ(file.PeekRead(), 8);
    EXPECT_EQ(file.Skip(1), 9);
    EXPECT_EQ(file.Read(), 9);
}

TEST(IO_InputFile, BadPathsFailToOpenAndAClosedFileReadsNothing) {
    TempFolder folder;
    folder.put("ok.bin", {1});
    std::filesystem::create_directory(folder.root / "dir");
    ASSERT_EQ(::mkfifo((folder.root / "pipe").c_str(), 0600), 0);
    // The last path drops the four characters of ".bin" and puts U+012E where the dot was.
    const std::wstring paths[] = {
        L"",
        folder.wide("missing.bin"),
        folder.wide("dir"),  // opens on some systems, then reads fail
        folder.wide("pipe"), // would block until a writer comes
        folder.wide("ok.bin") + L"/x",
        // U+012E cut to its low byte is '.', which would open ok.bin instead.
        folder.wide("ok.bin").substr(0, folder.wide("ok.bin").size() - 4) + L"\u012Ebin",
    };
    for (const std::wstring& path : paths) {
        IO_InputFile file;
        EXPECT_FALSE(file.Open(path.c_str())) << GE_U2A(path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    IO_InputFile file;
    ASSERT_TRUE(file.Open(folder.wide("ok.bin").c_str()));
    EXPECT_FALSE(file.Open(nullptr)); // and the old file is closed
    uint8_t out[1];
    EXPECT_EQ(file.Read(), -1);
    EXPECT_EQ(file.Read(out, 1), 0);
    EXPECT_EQ(file.Seek(0, IO_SEEK_SET), -1);
    EXPECT_EQ(file.GetPosition(), -1);
    EXPECT_EQ(file.GetInputSize(), -1);
}

TEST(IO_InputFile, NamesWithBytesAboveAsciiOpen) {
    TempFolder folder;
    // The content is the UTF-8 mark, one character and CR LF. E5 9C B0 carries the bits 5, 1C and
    // 30, which join to 5730.
    folder.put("\xE5\x9C\xB0\xE5\x9B\xBE.txt", {0xEF, 0xBB, 0xBF, 0xE5, 0x9C, 0xB0, '\r', '\n'});
    IO_InputFile file;
    // The wide path carries the UTF-8 bytes of the name, one per character.
    ASSERT_TRUE(file.Open(folder.wide("\xE5\x9C\xB0\xE5\x9B\xBE.txt").c_str()));
    IO_InputDataStream data;
    // The chain is opened from the file upwards, because opening the text stream with detection
    // already reads through the data stream.
    data.Open(&file);
    IO_InputTextStream text;
    ASSERT_TRUE(text.Open(&data, IO_ENCODE_DETECT));
    EXPECT_EQ(text.ReadLine(), L"\u5730");
}
