/*
 * Checks on real files that IO_OutputFile creates or empties its target, writes bytes unchanged,
 * and gets buffered bytes to disk on Flush or Close. Once closed, it answers -1 or false, which a
 * data stream still attached to it turns into an exception.
 */
#include "game/io/IO_OutputFile.h"

#include "game/io/IO_OutputDataStream.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

using io_test::TempFolder;

TEST(IO_OutputFile, WritesRawBytesAndTruncates) {
    TempFolder folder;
    // A hundred old bytes are far more than the test writes, so a tail left by a missing
    // truncation would show.
    folder.put("o.bin", std::vector<uint8_t>(100, 0x33));
    {
        IO_OutputFile file;
        ASSERT_TRUE(file.Open(folder.wide("o.bin").c_str()));
        EXPECT_EQ(file.GetOutputSize(), 0);
        EXPECT_EQ(file.Write(0x1FF), 1); // the low byte
        const uint8_t block[] = {0x00, 0x0A, 0x0D};
        EXPECT_EQ(file.Write(block, 3), 3);
        EXPECT_EQ(file.Write(nullptr, 3), 0);
        EXPECT_EQ(file.Write(block, 0), 0);
        EXPECT_EQ(file.GetPosition(), 4);
        EXPECT_EQ(file.GetOutputSize(), 4);
        EXPECT_TRUE(file.Flush());
        // The file is still open here, so Flush alone must have made the bytes visible.
        EXPECT_EQ(folder.get("o.bin"), (std::vector<uint8_t>{0xFF, 0x00, 0x0A, 0x0D}));
    }
    // No Close was called; leaving the scope destroys the file object, and the content must stay
    // the same.
    EXPECT_EQ(folder.get("o.bin").size(), 4u);
}

TEST(IO_OutputFile, CloseWritesWhatWasBuffered) {
    TempFolder folder;
    IO_OutputFile file;
    ASSERT_TRUE(file.Open(folder.wide("new.bin").c_str()));
    IO_OutputDataStream data;
    data.Open(&file);
    data.WriteInt(0x01020304);
    file.Close();
    EXPECT_EQ(folder.get("new.bin"), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(file.Write(1), -1);
    EXPECT_EQ(file.GetOutputSize(), -1);
    EXPECT_EQ(file.GetPosition(), -1);
    EXPECT_FALSE(file.Flush());
    EXPECT_THROW(data.WriteByte(1), IO_Exception);
}

TEST(IO_OutputFile, BadPathsFailToOpen) {
    TempFolder folder;
    std::filesystem::create_directory(folder.root / "dir");
    const std::wstring paths[] = {
        L"", folder.wide("dir"), folder.wide("no/such/folder.bin"),
        folder.wide("dir") + L"\u012Fx.bin", // its low byte would put x.bin inside dir
    };
    for (const std::wstring& path : paths) {
        IO_OutputFile file;
        EXPECT_FALSE(file.Open(path.c_str())) << GE_U2A(path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    IO_OutputFile file;
    EXPECT_FALSE(file.Open(nullptr));
    // U+012F cut to its low byte, 2F, is a slash, which would have created this file.
    EXPECT_FALSE(std::filesystem::exists(folder.root / "dir" / "x.bin"));
}
