/*
 * Checks the input stream defaults on a minimal source, then the memory buffer that reads a
 * caller's block. The buffer keeps a base, a size and a position, and reading, seeking and
 * skipping all move that one position within 0 and the size. It points into the caller's bytes and
 * makes no copy, so the block must outlive its use. At the end a single read gives -1 and a block
 * read gives 0.
 */
#include "game/io/IO_InputBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// A source that can only hand out bytes one at a time, to exercise the stream defaults.
class ByteQueue : public IO_InputStream {
public:
    explicit ByteQueue(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    using IO_InputStream::Read;
    // The two branches meet as int, so a byte of 0xFF gives 255 and stays distinct from the -1 at
    // the end.
    int Read() override { return next_ < bytes_.size() ? bytes_[next_++] : -1; }

private:
    std::vector<uint8_t> bytes_;
    size_t next_ = 0;
};

// Each value equals its index, so a byte read also tells the position it came from.
const std::array<uint8_t, 10> kTen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(IO_InputStream, DefaultsReadByteByByteAndCannotSeek) {
    ByteQueue queue({7, 8, 9});
    uint8_t out[8] = {};
    EXPECT_EQ(queue.Read(out, -3), 0);
    EXPECT_EQ(queue.Read(out, 2), 2);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 8);
    // One byte is left of the eight asked for, and the count says so; the next call gives 0, not
    // -1.
    EXPECT_EQ(queue.Read(out, 8), 1);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(queue.Read(out, 8), 0);
    EXPECT_EQ(queue.Seek(0, IO_SEEK_SET), -1);
    EXPECT_EQ(queue.GetPosition(), -1);
    // Means the size is unknown, unlike the 0 of a closed or used-up IO_InputBuffer.
    EXPECT_EQ(queue.GetInputSize(), -1);
    EXPECT_EQ(queue.Skip(1), -1);
    EXPECT_EQ(queue.PeekRead(), -1);
}

TEST(IO_InputBuffer, StartsClosedAndRefusesNull) {
    IO_InputBuffer buffer;
    EXPECT_EQ(buffer.GetBase(), nullptr);
    EXPECT_EQ(buffer.GetInputSize(), 0);
    EXPECT_EQ(buffer.Read(), -1);

    ASSERT_TRUE(buffer.Open(kTen.data(), 10));
    // Moves off the start so that a refused open that reset the position would be noticed.
    buffer.Seek(4, IO_SEEK_SET);
    EXPECT_FALSE(buffer.Open(nullptr, 3));
    EXPECT_FALSE(buffer.Open(kTen.data(), -1)) << "a negative size would put the end before the start";
    // A refused open leaves the buffer as it was.
    EXPECT_EQ(buffer.GetBase(), kTen.data());
    EXPECT_EQ(buffer.GetPosition(), 4);
    // GetBuffer follows the position, while GetBase stays at the start of the block.
    EXPECT_EQ(buffer.GetBuffer(), kTen.data() + 4);

    buffer.Close();
    EXPECT_EQ(buffer.GetBase(), nullptr);
    EXPECT_EQ(buffer.GetPosition(), 0);
    EXPECT_EQ(buffer.GetInputSize(), 0);
}

TEST(IO_InputBuffer, ReadsBytesUnsignedAndStopsAtTheEnd) {
    const uint8_t bytes[] = {0xFF, 0x80, 0x00};
    IO_InputBuffer buffer;
    ASSERT_TRUE(buffer.Open(bytes, 3));
    EXPECT_EQ(buffer.Read(), 255);
    EXPECT_EQ(buffer.Read(), 128);
    EXPECT_EQ(buffer.Read(), 0);
    EXPECT_EQ(buffer.Read(), -1);
    // The failed read did not move the position past the size.
    EXPECT_EQ(buffer.GetPosition(), 3);
}

TEST(IO_InputBuffer, BlockReadsCopyWhatIsLeft) {
    IO_InputBuffer buffer;
    ASSERT_TRUE(buffer.Open(kTen.data(), 10));
    buffer.Seek(7, IO_SEEK_SET);
    uint8_t out[10] = {};
    // From position 7 only bytes 7, 8 and 9 remain, so three are copied.
    EXPECT_EQ(buffer.Read(out, 10), 3);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[2], 9);
    EXPECT_EQ(buffer.GetPosition(), 10);
    EXPECT_EQ(buffer.Read(out, 10), 0);
    buffer.Seek(0, IO_SEEK_SET);
    EXPECT_EQ(buffer.Read(out, -1), 0);
    EXPECT_EQ(buffer.GetPosition(), 0);

    IO_InputBuffer empty;
    const uint8_t none[1] = {};
    // A block of no bytes opens as long as its pointer is not null, and is at its end at once.
    ASSERT_TRUE(empty.Open(none, 0));
    EXPECT_EQ(empty.Read(), -1);
    EXPECT_EQ(empty.Read(out, 10), 0);
}

// Seek adds the offset to the start, the current position or the end, limits the sum to 0..10 and
// returns the new position. From the end, -1 gives 10 - 1 = 9. Adding 2147483647 to position 5
// does not fit an int, yet the result must still be 10. An unknown origin such as 7 or -1 leaves
// the position at 5.
TEST(IO_InputBuffer, SeekClampsToTheBlock) {
    struct Case {
        int start, offset, origin, expected;
    };
    const Case cases[] = {
        {0, 100, IO_SEEK_SET, 10},
        {0, -5, IO_SEEK_SET, 0},
        {0, -1, IO_SEEK_END, 9},
        {5, 3, IO_SEEK_CUR, 8},
        {5, -9, IO_SEEK_CUR, 0},
        {5, 1, IO_SEEK_END, 10},
        {5, 2147483647, IO_SEEK_CUR, 10},
        {5, -2147483647 - 1, IO_SEEK_END, 0},
        {5, 3, 7, 5},
        {5, 3, -1, 5},
    };
    for (const Case& c : cases) {
        IO_InputBuffer buffer;
        ASSERT_TRUE(buffer.Open(kTen.data(), 10));
        buffer.Seek(c.start, IO_SEEK_SET);
        EXPECT_EQ(buffer.Seek(c.offset, c.origin), c.expected)
            << c.start << " " << c.offset << " " << c.origin;
        EXPECT_EQ(buffer.GetPosition(), c.expected);
    }
}

TEST(IO_InputBuffer, PeekAndSkipUseTheDefaults) {
    IO_InputBuffer buffer;
    ASSERT_TRUE(buffer.Open(kTen.data(), 10));
    buffer.Seek(2, IO_SEEK_SET);
    EXPECT_EQ(buffer.PeekRead(), 2);
    EXPECT_EQ(buffer.PeekRead(), 2);
    EXPECT_EQ(buffer.GetPosition(), 2);

    uint8_t out[4] = {};
    EXPECT_EQ(buffer.PeekRead(out, 4), 4);
    EXPECT_EQ(out[3], 5);
    EXPECT_EQ(buffer.GetPosition(), 2);

    // Skip returns the new position here, 2 + 5 = 7, where the ring returns 0. Going too far stops
    // at 10.
    EXPECT_EQ(buffer.Skip(5), 7);
    EXPECT_EQ(buffer.Skip(50), 10);
    EXPECT_EQ(buffer.PeekRead(), -1);
    EXPECT_EQ(buffer.PeekRead(out, 4), 0);
    EXPECT_EQ(buffer.GetPosition(), 10);
}

} // namespace
