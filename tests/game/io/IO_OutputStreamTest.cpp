/*
 * Checks that the base class's block write hands its bytes one at a time to the virtual
 * single-byte Write and returns how many were accepted.
 */
#include "game/io/IO_OutputStream.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

using io_test::LimitedSink;

TEST(IO_OutputStream, BlockWriteGoesByteByByteAndStopsAtTheFirstRefusal) {
    const uint8_t data[] = {1, 2, 3, 4, 5};
    LimitedSink sink(3);
    EXPECT_EQ(sink.Write(data, 5), 3);
    EXPECT_EQ(sink.bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(sink.attempts, 4); // nothing is tried after the refused byte
    // LimitedSink does not override GetOutputSize, so -1 is the base class's answer.
    EXPECT_EQ(sink.GetOutputSize(), -1);
}

TEST(IO_OutputStream, BlockWriteOfNothingWritesNothing) {
    const uint8_t data[] = {1};
    LimitedSink sink;
    EXPECT_EQ(sink.Write(nullptr, 4), 0);
    EXPECT_EQ(sink.Write(data, 0), 0);
    EXPECT_EQ(sink.Write(data, -2), 0);
    EXPECT_EQ(sink.attempts, 0);
}
