/*
 * Pins down how IO_OutputBuffer keeps its write position, content size and capacity apart. A write
 * lands at the position, extends the size only when it passes the end of the content, and enlarges
 * the capacity when the block does not fit. Seek moves the position within the content, while
 * SetSize changes the size and leaves the position where it was. The tests look at the outcome
 * through the base address and the size, which do not depend on the position.
 */
#include "game/io/IO_OutputBuffer.h"

#include "game/io/IO_InputStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Two pointers in braces select the vector's range constructor, since a pointer does not convert
// to uint8_t.
std::vector<uint8_t> content(IO_OutputBuffer& buffer) {
    return {buffer.GetBase(), buffer.GetBase() + buffer.GetOutputSize()};
}

} // namespace

TEST(IO_OutputBuffer, GrowsTo1024OnTheFirstByteBeyondASmallCapacity) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(10));
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(buffer.Write(i), 1);
    EXPECT_EQ(buffer.GetMaxSize(), 10);
    // The ten bytes are full. Doubling would give only 20, so the minimum of 1024 decides.
    EXPECT_EQ(buffer.Write(10), 1);
    EXPECT_EQ(buffer.GetMaxSize(), 1024);
    EXPECT_EQ(buffer.GetOutputSize(), 11);
    EXPECT_EQ(content(buffer), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(IO_OutputBuffer, RewritingFromTheStartKeepsTheSize) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(10));
    for (int i = 0; i < 11; ++i)
        buffer.Write(i);
    EXPECT_EQ(buffer.Seek(0, IO_SEEK_SET), 0);
    const uint8_t patch[] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4};
    EXPECT_EQ(buffer.Write(patch, 5), 5);
    EXPECT_EQ(buffer.GetOutputSize(), 11);
    EXPECT_EQ(buffer.GetPosition(), 5);
    // GetBuffer follows the position, while GetBase stays at the start of the content.
    EXPECT_EQ(buffer.GetBuffer(), buffer.GetBase() + 5);
    EXPECT_EQ(content(buffer), (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 5, 6, 7, 8, 9, 10}));
}

TEST(IO_OutputBuffer, BlockGrowthTakesTheLargerOfDoubleAndNeeded) {
    struct Case {
        int capacity;
        int written;
        int expectedCapacity;
    };
    // Where the buffer grows here, the new capacity is the largest of 1024, twice the old capacity
    // and the size needed. From 2000, one byte too many gives 4000, but 5000 bytes give 5000.
    const Case cases[] = {
        {0, 1, 1024},       // below 1024 from below 1024 becomes 1024
        {10, 11, 1024},     //
        {10, 3000, 3000},   // what the block needs beats the minimum
        {2000, 2001, 4000}, // doubling
        {2000, 5000, 5000}, // what the block needs beats doubling
        {16, 16, 16},       // an exact fit does not grow
    };
    for (const Case& c : cases) {
        IO_OutputBuffer buffer;
        ASSERT_TRUE(buffer.Open(c.capacity));
        const std::vector<uint8_t> block(static_cast<size_t>(c.written), 0x5A);
        EXPECT_EQ(buffer.Write(block.data(), c.written), c.written);
        EXPECT_EQ(buffer.GetMaxSize(), c.expectedCapacity) << c.capacity << " + " << c.written;
        EXPECT_EQ(content(buffer), block);
    }
}

TEST(IO_OutputBuffer, SeekClampsToTheContent) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(32));
    const uint8_t data[8] = {};
    buffer.Write(data, 8);
    struct Case {
        int offset, origin, expected;
    };
    // Read these row by row, as each seek starts from the position the last one left: 3, 8, 0, 2,
    // 7, 6, 8. The unknown origin 7 then keeps the 8. Adding 2147483647 to that 8 does not fit an
    // int, yet the result must still clamp to the size.
    const Case cases[] = {
        {3, IO_SEEK_SET, 3},          {100, IO_SEEK_SET, 8},
        {-5, IO_SEEK_SET, 0},         {2, IO_SEEK_CUR, 2},
        {-1, IO_SEEK_END, 7},         {-1, IO_SEEK_CUR, 6},
        {5, IO_SEEK_END, 8},          {-3, 7, 8},
        {2147483647, IO_SEEK_CUR, 8}, {-2147483647 - 1, IO_SEEK_END, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buffer.Seek(c.offset, c.origin), c.expected) << c.offset << " from " << c.origin;
}

TEST(IO_OutputBuffer, SetSizeWithinTheCapacityOnly) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(16));
    EXPECT_TRUE(buffer.SetSize(16));
    EXPECT_EQ(buffer.GetOutputSize(), 16);
    EXPECT_FALSE(buffer.SetSize(17));
    EXPECT_FALSE(buffer.SetSize(-1));
    EXPECT_EQ(buffer.GetOutputSize(), 16);
    EXPECT_EQ(buffer.Seek(0, IO_SEEK_END), 16);
    // The position stays at 16 while the size drops to 4, so the next write starts beyond the
    // content.
    EXPECT_TRUE(buffer.SetSize(4));
    // Growing copies the content only; the write lands where the position was.
    EXPECT_EQ(buffer.Write(0x77), 1);
    // The size becomes the position plus the byte written, 16 + 1, so the gap after the first four
    // bytes counts as content again.
    EXPECT_EQ(buffer.GetOutputSize(), 17);
    EXPECT_EQ(buffer.GetBase()[16], 0x77);
    EXPECT_EQ(buffer.GetBase()[15], 0);
}

TEST(IO_OutputBuffer, OpenAndCloseStartOver) {
    IO_OutputBuffer buffer;
    EXPECT_EQ(buffer.GetBase(), nullptr);
    EXPECT_EQ(buffer.GetOutputSize(), 0);
    EXPECT_FALSE(buffer.Open(-1));
    EXPECT_EQ(buffer.GetMaxSize(), 0);
    ASSERT_TRUE(buffer.Open(4));
    buffer.Write(1);
    ASSERT_TRUE(buffer.Open(8));
    EXPECT_EQ(buffer.GetOutputSize(), 0);
    EXPECT_EQ(buffer.GetPosition(), 0);
    EXPECT_EQ(buffer.GetMaxSize(), 8);
    buffer.Close();
    EXPECT_EQ(buffer.GetBase(), nullptr);
    EXPECT_EQ(buffer.GetMaxSize(), 0);
    // A closed buffer still takes bytes: it grows from nothing.
    EXPECT_EQ(buffer.Write(9), 1);
    EXPECT_EQ(buffer.GetMaxSize(), 1024);
}

TEST(IO_OutputBuffer, RefusesBlocksItCannotIndex) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(16));
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_EQ(buffer.Write(nullptr, 4), 0);
    EXPECT_EQ(buffer.Write(data, 0), 0);
    EXPECT_EQ(buffer.Write(data, -4), 0);
    // Four bytes held plus the 2147483647 asked for next make 2147483651, more than an int holds.
    // The array has only four bytes, so the refusal must also come before any copying.
    buffer.Write(data, 4);
    // A block that would take the content past what an int indexes is refused whole, without
    // the overflowed size ever being allocated.
    EXPECT_EQ(buffer.Write(data, 2147483647), 0);
    EXPECT_EQ(buffer.GetOutputSize(), 4);
    EXPECT_EQ(buffer.GetMaxSize(), 16);
}
