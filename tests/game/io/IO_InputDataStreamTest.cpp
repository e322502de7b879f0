/*
 * Checks the typed reads of the data input stream against byte arrays held in memory. Each Reader
 * chains a byte vector, an IO_InputBuffer over it and the stream under test, and the tables
 * compare the value read, or the code thrown, with what the bytes should give. The plain calls
 * report failure by returning -1, while the typed reads, ReadFull and ReadString throw an
 * IO_Exception. Many cases also check the source position, because what a read consumes is part of
 * its contract.
 */
#include "game/io/IO_InputDataStream.h"

#include "game/io/IO_Exception.h"
#include "game/io/IO_InputBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// A data stream over a copy of the given bytes.
class Reader {
public:
    // The vector is not changed after this, so the pointer handed to buffer_ stays valid for as
    // long as the Reader lives.
    explicit Reader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
        buffer_.Open(bytes_.data(), static_cast<int>(bytes_.size()));
        in.Open(&buffer_);
    }
    int position() { return buffer_.GetPosition(); }
    IO_InputDataStream in;

private:
    std::vector<uint8_t> bytes_;
    IO_InputBuffer buffer_;
};

// The code of the IO_Exception `read` throws, or 1000 when it throws none.
int thrownCode(const std::function<void()>& read) {
    try {
        read();
    } catch (const IO_Exception& e) {
        return e.code;
    }
    // The codes expected in this file are -1, 2 and 4, so a read that wrongly succeeds cannot
    // match by chance.
    return 1000;
}

TEST(IO_InputDataStream, IntegersAreBigEndianAndSignExtended) {
    struct Case {
        std::vector<uint8_t> bytes;
        int64_t expected;
        int width; // 1 byte, 2 short, 4 int, 8 int64
    };
    // One byte reads unsigned, so FF is 255, while the wider reads carry a sign, so FF FE is -2.
    // The int64 with a zero upper half and FF FF FF FF below must be 4294967295; sign-extending
    // the lower half before joining the two would give -1.
    const Case cases[] = {
        {{0xFF}, 255, 1},
        {{0x00}, 0, 1},
        {{0xFF, 0xFE}, -2, 2},
        {{0x7F, 0xFF}, 32767, 2},
        {{0x80, 0x00}, -32768, 2},
        {{0x12, 0x34}, 0x1234, 2},
        {{0x80, 0x00, 0x00, 0x00}, -2147483647 - 1, 4},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1, 4},
        {{0x01, 0x02, 0x03, 0x04}, 0x01020304, 4},
        {{0, 0, 0, 1, 0, 0, 0, 2}, 4294967298LL, 8},
        {{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 4294967295LL, 8},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, -2, 8},
    };
    for (const Case& c : cases) {
        Reader r(c.bytes);
        int64_t value = 0;
        switch (c.width) {
        case 1:
            value = r.in.ReadByte();
            break;
        case 2:
            value = r.in.ReadShort();
            break;
        case 4:
            value = r.in.ReadInt();
            break;
        default:
            value = r.in.ReadInt64();
            break;
        }
        EXPECT_EQ(value, c.expected) << "width " << c.width;
        // The width doubles as the number of bytes the read must consume.
        EXPECT_EQ(r.position(), c.width);
    }
}

TEST(IO_InputDataStream, RunningOutThrowsMinusOneAfterReadingWhatThereIs) {
    struct Case {
        size_t available;
        int width;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {0, 2}, {3, 4}, {1, 4}, {7, 8}, {4, 8}};
    for (const Case& c : cases) {
        // Parentheses pick the count-and-value constructor; braces would ask for a list of two
        // elements.
        Reader r(std::vector<uint8_t>(c.available, 0x11));
        const int code = thrownCode([&] {
            switch (c.width) {
            case 1:
                r.in.ReadByte();
                break;
            case 2:
                r.in.ReadShort();
                break;
            case 4:
                r.in.ReadInt();
                break;
            default:
                r.in.ReadInt64();
                break;
            }
        });
        EXPECT_EQ(code, -1) << c.available << " of " << c.width;
        // The bytes that were there are used up: a four-byte read over three bytes leaves the
        // position at 3, so repeating it needs a seek back first.
        EXPECT_EQ(r.position(), static_cast<int>(c.available));
    }
}

TEST(IO_InputDataStream, WithoutSourceReadsNothingAndTypedReadsThrow) {
    IO_InputDataStream in;
    uint8_t out[4];
    EXPECT_EQ(in.Read(), -1);
    EXPECT_EQ(in.Read(out, 4), -1);
    EXPECT_EQ(in.Seek(0, IO_SEEK_SET), -1);
    EXPECT_EQ(in.GetPosition(), -1);
    EXPECT_EQ(in.GetInputSize(), -1);
    EXPECT_EQ(in.PeekRead(), -1);
    EXPECT_EQ(thrownCode([&] { in.ReadByte(); }), -1);
    EXPECT_EQ(thrownCode([&] { in.ReadShort(); }), -1);
    EXPECT_EQ(thrownCode([&] { in.ReadInt(); }), -1);
    EXPECT_EQ(thrownCode([&] { in.ReadFull(out, 4); }), -1);
    EXPECT_FALSE(in.Open(nullptr));
}

TEST(IO_InputDataStream, ForwardsToItsSource) {
    Reader r({1, 2, 3, 4, 5});
    EXPECT_EQ(r.in.GetInputSize(), 5);
    // Offsets from the end are added to the size: 5 - 2 = 3. The peek then shows the byte at index
    // 3, which is 4, without moving.
    EXPECT_EQ(r.in.Seek(-2, IO_SEEK_END), 3);
    EXPECT_EQ(r.in.PeekRead(), 4);
    EXPECT_EQ(r.in.GetPosition(), 3);
    // Skip returns the new position, 3 + 1 = 4, not the number of bytes skipped.
    EXPECT_EQ(r.in.Skip(1), 4);
    EXPECT_EQ(r.in.Read(), 5);
    r.in.Close();
    EXPECT_EQ(r.in.Read(), -1);
}

TEST(IO_InputDataStream, ReadFullWantsEveryByte) {
    Reader r({1, 2, 3});
    uint8_t out[4] = {};
    EXPECT_EQ(r.in.ReadFull(out, 2), 2);
    EXPECT_EQ(out[1], 2);
    // One byte is left where two are wanted. It is consumed before the throw, which is why the
    // position below is 3.
    EXPECT_EQ(thrownCode([&] { r.in.ReadFull(out, 2); }), -1);
    EXPECT_EQ(r.position(), 3);
    // Asking for nothing succeeds even at the end of the data.
    EXPECT_EQ(r.in.ReadFull(out, 0), 0);
}

TEST(IO_InputDataStream, ReadsTextsInEachEncoding) {
    struct Case {
        int encoding;
        std::vector<uint8_t> bytes;
        std::wstring expected;
        int endPosition;
    };
    // Encoding 4 starts with a two-byte count of UTF-8 bytes: after 00 03, the bytes E4 B8 AD
    // carry the bits 4, 38 and 2D, which join to 4E2D, and the position ends at 2 + 3 = 5.
    // Encodings 1 to 3 have no count and run to a zero, LF, CR or CR LF, which is consumed but not
    // returned. In encodings 2 and 3 the terminator is a whole two-byte unit.
    const Case cases[] = {
        {4, {0x00, 0x03, 0xE4, 0xB8, 0xAD}, L"\u4E2D", 5},
        {4, {0x00, 0x00, 0x41}, L"", 2},
        {4, {0x00, 0x06, 'a', 0xC3, 0xA9, 0xE4, 0xB8, 0xAD}, L"a\u00E9\u4E2D", 8},
        {4, {0x00, 0x02, 0xC0, 0x80}, std::wstring(1, L'\0'), 4}, // overlong forms are kept as computed
        {1, {'a', 'b', 13, 10, 'c'}, L"ab", 4},
        {1, {'a', 'b', 10, 'c'}, L"ab", 3},
        {1, {'a', 0, 'c'}, L"a", 2},
        {1, {0xE9, 0}, L"\u00E9", 2},
        {1, {'a', 13, 'c'}, L"a", 2}, // a lone CR does not swallow the next character
        {1, {'a', 13}, L"a", 2},
        {2, {'h', 0, 0x2D, 0x4E, 0, 0}, L"h\u4E2D", 6},
        {3, {0, 'h', 0x4E, 0x2D, 0, 13, 0, 10, 0, 'x'}, L"h\u4E2D", 8},
        {2, {'h', 0, 13, 0, 'x', 0}, L"h", 4},
    };
    for (const Case& c : cases) {
        Reader r(c.bytes);
        EXPECT_EQ(r.in.ReadString(c.encoding), c.expected) << "encoding " << c.encoding;
        EXPECT_EQ(r.position(), c.endPosition) << "encoding " << c.encoding;
    }
}

TEST(IO_InputDataStream, BadTextsThrowTheirCodes) {
    struct Case {
        int encoding;
        std::vector<uint8_t> bytes;
        int code;
    };
    // Malformed UTF-8 gives 2, data ending too early gives -1, and an unknown encoding gives 4.
    // The count decides between the first two: 00 02 E4 B8 supplies both promised bytes but leaves
    // the character incomplete, so it is 2, while 00 05 'a' 'b' lacks promised bytes, so it is -1.
    const Case cases[] = {
        {4, {0x00, 0x02, 0xE4, 0xB8}, 2}, // a sequence running past the count
        {4, {0x00, 0x01, 0x80}, 2},       // a continuation byte as lead
        {4, {0x00, 0x01, 0xF0}, 2},       // four-byte lead
        {4, {0x00, 0x04, 0xF0, 0x9F, 0x98, 0x80}, 2},
        {4, {0x00, 0x02, 0xC3, 0x41}, 2}, // continuation without its top bits 10
        {4, {0x00, 0x03, 0xE4, 0xB8, 0xED}, 2},
        {4, {0x00, 0x05, 'a', 'b'}, -1}, // fewer bytes than the count
        {4, {0x00}, -1},
        {4, {0xFF, 0xFF, 'a'}, -1}, // the count is unsigned: 65535 bytes wanted
        {1, {'a', 'b'}, -1},        // no terminator
        {2, {'a', 0, 'b'}, -1},
        {3, {}, -1},
        {5, {0x00, 0x00}, 4},
        {0, {0x00, 0x00}, 4},
        {-1, {0x00, 0x00}, 4},
    };
    for (const Case& c : cases) {
        Reader r(c.bytes);
        EXPECT_EQ(thrownCode([&] { r.in.ReadString(c.encoding); }), c.code) << "encoding " << c.encoding;
    }
}

} // namespace
