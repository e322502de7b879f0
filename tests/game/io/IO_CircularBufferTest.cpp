/*
 * Checks a fixed-capacity byte ring whose read and write indices wrap around, with bytes leaving
 * in the order they entered. A ring of 4 can hold all 4 bytes, so equal indices mean either full
 * or empty and only the held count tells which. A block write takes what fits, and a write to a
 * full ring or a read from an empty one gives -1. Open must succeed before the ring can hold
 * anything, and Close takes the capacity back to zero.
 */
#include "game/io/IO_CircularBuffer.h"

#include "game/io/IO_InputDataStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(IO_CircularBuffer, RefusesTheByteAfterFull) {
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(4));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ring.Write(i), 1);
    EXPECT_EQ(ring.Write(3), 1);
    EXPECT_EQ(ring.Write(4), -1);
    const uint8_t more[] = {9};
    EXPECT_EQ(ring.Write(more, 1), -1);
    EXPECT_EQ(ring.GetInputSize(), 4);
    // The ring is full here and this still gives 4, so it must not be taken for the free room
    // left.
    EXPECT_EQ(ring.GetOutputSize(), 4);
}

TEST(IO_CircularBuffer, BlockWriteWrapsAroundTheEnd) {
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(4));
    for (int i = 0; i < 3; ++i)
        ring.Write(0x10 + i);
    EXPECT_EQ(ring.Read(), 0x10);
    EXPECT_EQ(ring.Read(), 0x11);
    const uint8_t block[] = {0x20, 0x21, 0x22};
    // The write index is 3 and one byte is held. 0x20 goes to slot 3, 0x21 to slot 0 and 0x22 to
    // slot 1, which leaves the write index at 2, level with the read index, in a full ring.
    EXPECT_EQ(ring.Write(block, 3), 3);
    EXPECT_EQ(ring.GetWriteIndex(), 2);
    EXPECT_EQ(ring.GetReadIndex(), 2);
    uint8_t out[4] = {};
    EXPECT_EQ(ring.Read(out, 4), 4);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0x12, 0x20, 0x21, 0x22}));
    // Four bytes from index 2 lead back to 2, since (2 + 4) % 4 = 2.
    EXPECT_EQ(ring.GetReadIndex(), 2);
    EXPECT_EQ(ring.Read(), -1);
}

TEST(IO_CircularBuffer, BlockTransfersTakeWhatFitsAtEveryStartingIndex) {
    // Every start index, every block length: the bytes come out in the order they went in
    // and the indices follow modulo the capacity.
    constexpr int kCapacity = 5;
    for (int start = 0; start < kCapacity; ++start) {
        for (int length = 1; length <= kCapacity + 2; ++length) {
            IO_CircularBuffer ring;
            ASSERT_TRUE(ring.Open(kCapacity));
            // One byte stays held so that each read and write pair in the loop moves both indices
            // on by one. The read after the loop empties the ring again.
            ring.Write(0xEE);
            for (int i = 0; i < start; ++i) {
                ring.Read();
                ring.Write(0xEE);
            }
            ring.Read();
            ASSERT_EQ(ring.GetWriteIndex(), (start + 1) % kCapacity);
            std::vector<uint8_t> in(static_cast<size_t>(length));
            for (int i = 0; i < length; ++i)
                in[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
            // Lengths 6 and 7 do not fit. With start 3 and length 7, the write index is 4, five
            // bytes are taken, and it ends at (3 + 1 + 5) % 5 = 4.
            const int taken = std::min(length, kCapacity);
            EXPECT_EQ(ring.Write(in.data(), length), taken);
            EXPECT_EQ(ring.GetWriteIndex(), (start + 1 + taken) % kCapacity);
            std::vector<uint8_t> peeked(static_cast<size_t>(kCapacity + 2)), out(peeked.size());
            // Asks for more than was written and gets only what is held. The peek must leave the
            // count alone, so the read after it returns the same bytes.
            EXPECT_EQ(ring.PeekRead(peeked.data(), length + 1), taken);
            EXPECT_EQ(ring.GetInputSize(), taken);
            EXPECT_EQ(ring.Read(out.data(), length + 1), taken);
            EXPECT_EQ(ring.GetReadIndex(), ring.GetWriteIndex());
            // Drops the bytes that did not fit, and the unused tail of both outputs, before
            // comparing.
            in.resize(static_cast<size_t>(taken));
            peeked.resize(in.size());
            out.resize(in.size());
            EXPECT_EQ(peeked, in) << "start " << start << " length " << length;
            EXPECT_EQ(out, in) << "start " << start << " length " << length;
        }
    }
}

TEST(IO_CircularBuffer, EmptyRingRefusesReads) {
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(3));
    uint8_t out[2];
    EXPECT_EQ(ring.Read(), -1);
    // An empty ring answers a block read with -1, whereas IO_InputBuffer answers 0 at its end.
    EXPECT_EQ(ring.Read(out, 2), -1);
    EXPECT_EQ(ring.PeekRead(), -1);
    EXPECT_EQ(ring.PeekRead(out, 2), -1);
    EXPECT_EQ(ring.Seek(0, IO_SEEK_SET), -1);
    EXPECT_EQ(ring.GetPosition(), -1);
    ring.Write(0xFF);
    // 0xFF comes back as 255, so it cannot be mistaken for the -1 of an empty ring.
    EXPECT_EQ(ring.PeekRead(), 0xFF);
    EXPECT_EQ(ring.PeekRead(), 0xFF);
    // With a byte held, a null target or a zero length gives 0 and uses nothing up; the last read
    // still finds the byte.
    EXPECT_EQ(ring.Read(nullptr, 2), 0);
    EXPECT_EQ(ring.Read(out, 0), 0);
    EXPECT_EQ(ring.Read(), 0xFF);
}

TEST(IO_CircularBuffer, SkipDropsAtMostWhatIsHeld) {
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(4));
    const uint8_t block[] = {1, 2, 3, 4};
    ring.Write(block, 4);
    ring.Read();
    // The read freed slot 0, so 5 goes there and the ring holds 2, 3, 4 and 5 from index 1.
    ring.Write(5);
    // Skip reports 0 for success, not the number dropped. Dropping 2 and 3 moves the read index
    // from 1 to 3.
    EXPECT_EQ(ring.Skip(2), 0);
    EXPECT_EQ(ring.GetReadIndex(), 3);
    EXPECT_EQ(ring.Read(), 4);
    EXPECT_EQ(ring.Skip(-3), 0);
    EXPECT_EQ(ring.GetInputSize(), 1);
    // Only the 5 in slot 0 is left, so the read index moves by one and not by 100.
    EXPECT_EQ(ring.Skip(100), 0);
    EXPECT_EQ(ring.GetInputSize(), 0);
    EXPECT_EQ(ring.GetReadIndex(), 1);
    EXPECT_EQ(ring.Read(), -1);
}

TEST(IO_CircularBuffer, ClosedOrEmptyRingIsSafe) {
    IO_CircularBuffer ring;
    const uint8_t block[] = {1};
    uint8_t out[1];
    // Nothing can be held in a ring of no bytes, and nothing divides by its capacity.
    EXPECT_FALSE(ring.Open(0));
    EXPECT_FALSE(ring.Open(-4));
    EXPECT_EQ(ring.Write(1), -1);
    EXPECT_EQ(ring.Write(block, 1), -1);
    EXPECT_EQ(ring.Read(), -1);
    EXPECT_EQ(ring.Read(out, 1), -1);
    EXPECT_EQ(ring.Skip(1), 0);
    ASSERT_TRUE(ring.Open(2));
    ring.Write(1);
    ring.Close();
    EXPECT_EQ(ring.GetCapacity(), 0);
    EXPECT_EQ(ring.GetInputSize(), 0);
    EXPECT_EQ(ring.Write(1), -1);
}

TEST(IO_CircularBuffer, DataStreamPeeksWithoutLosingBytes) {
    // A ring cannot seek back, so a peek through a data stream must reach the ring's own peek.
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(8));
    const uint8_t block[] = {0x12, 0x34, 0x56};
    ring.Write(block, 3);
    IO_InputDataStream in;
    ASSERT_TRUE(in.Open(&ring));
    uint8_t peeked[2] = {};
    EXPECT_EQ(in.PeekRead(), 0x12);
    EXPECT_EQ(in.PeekRead(peeked, 2), 2);
    EXPECT_EQ(in.Skip(1), 0);
    // After 0x12 is skipped, the short is built high byte first from 0x34 and 0x56.
    EXPECT_EQ(in.ReadShort(), 0x3456);
    EXPECT_EQ(ring.GetInputSize(), 0);
}
