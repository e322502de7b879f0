/*
 * Checks the bytes that the data output stream produces and how it fails. Most tests write into a
 * LimitedSink, which records the bytes, counts the attempts and can be given limited room; an
 * IO_OutputBuffer serves where the size or reading back matters. Typed writes and WriteFull throw
 * 3 when the target does not take a byte. WriteString first checks the encoding, the characters
 * and the length, and throws 4 or 2 with nothing sent. The last test passes the output to
 * IO_InputDataStream, so a change of layout on one side alone breaks it.
 */
#include "game/io/IO_OutputDataStream.h"

#include "game/io/IO_InputBuffer.h"
#include "game/io/IO_InputDataStream.h"
#include "game/io/IO_OutputBuffer.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using io_test::LimitedSink;
using io_test::thrownCode;

namespace {

using Bytes = std::vector<uint8_t>;

// What `write` puts into a data stream over an unlimited sink.
Bytes written(const std::function<void(IO_OutputDataStream&)>& write) {
    LimitedSink sink;
    IO_OutputDataStream out;
    out.Open(&sink);
    write(out);
    return sink.bytes;
}

} // namespace

TEST(IO_OutputDataStream, IntegersAreBigEndian) {
    EXPECT_EQ(written([](auto& out) { out.WriteByte(static_cast<char>(0xFF)); }), (Bytes{0xFF}));
    EXPECT_EQ(written([](auto& out) { out.WriteShort(-2); }), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(written([](auto& out) { out.WriteShort(0x1234); }), (Bytes{0x12, 0x34}));
    EXPECT_EQ(written([](auto& out) { out.WriteInt(-2147483647 - 1); }), (Bytes{0x80, 0, 0, 0}));
    EXPECT_EQ(written([](auto& out) { out.WriteInt(0x01020304); }), (Bytes{1, 2, 3, 4}));
    // 4294967298 is 2 to the power of 32, plus 2, so its halves are 1 and 2 and swapping them
    // would show.
    EXPECT_EQ(written([](auto& out) { out.WriteInt64(4294967298LL); }), (Bytes{0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(written([](auto& out) { out.WriteInt64(-2); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(IO_OutputDataStream, ARefusedByteThrowsThreeAndStopsTheWrite) {
    struct Case {
        size_t room;
        int width;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {1, 2}, {3, 4}, {1, 4}, {7, 8}, {4, 8}};
    for (const Case& c : cases) {
        LimitedSink sink(c.room);
        IO_OutputDataStream out;
        out.Open(&sink);
        const int code = thrownCode([&] {
            switch (c.width) {
            case 1:
                out.WriteByte(1);
                break;
            case 2:
                out.WriteShort(0x0102);
                break;
            case 4:
                out.WriteInt(0x01020304);
                break;
            default:
                out.WriteInt64(0x0102030405060708LL);
                break;
            }
        });
        EXPECT_EQ(code, 3) << c.room << " of " << c.width;
        // The refused byte is the last one offered. With room for three of four bytes there are
        // four attempts; a write that carried on after the refusal would make more.
        EXPECT_EQ(sink.attempts, static_cast<int>(c.room) + 1) << c.room << " of " << c.width;
        // The test values count up from 1, so byte i must be i + 1. What was accepted before the
        // throw stays in the sink.
        for (size_t i = 0; i < sink.bytes.size(); ++i)
            EXPECT_EQ(sink.bytes[i], i + 1) << c.room << " of " << c.width; // the leading bytes
    }
}

TEST(IO_OutputDataStream, WithoutTargetTypedWritesThrowAndForwardsReturnMinusOne) {
    // Data written to nowhere must not pass for written.
    IO_OutputDataStream out;
    const uint8_t data[2] = {};
    EXPECT_FALSE(out.Open(nullptr));
    EXPECT_EQ(out.Write(1), -1);
    EXPECT_EQ(out.Write(data, 2), -1);
    EXPECT_EQ(out.GetOutputSize(), -1);
    EXPECT_EQ(thrownCode([&] { out.WriteByte(1); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteShort(1); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteInt(1); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteInt64(1); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteFull(data, 2); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteString(L"a", 1); }), 3);
}

TEST(IO_OutputDataStream, WriteFullWantsEveryByte) {
    const uint8_t data[] = {1, 2, 3, 4};
    LimitedSink sink(3);
    IO_OutputDataStream out;
    out.Open(&sink);
    EXPECT_EQ(out.WriteFull(data, 3), 3);
    // The sink is full by now, but writing nothing still succeeds.
    EXPECT_EQ(out.WriteFull(data, 0), 0);
    EXPECT_EQ(thrownCode([&] { out.WriteFull(data, 1); }), 3);
    EXPECT_EQ(thrownCode([&] { out.WriteFull(nullptr, 1); }), 3);
    EXPECT_EQ(out.GetOutputSize(), -1); // the sink cannot tell
}

TEST(IO_OutputDataStream, WriteStringForms) {
    struct Case {
        std::wstring text;
        int encoding;
        Bytes expected;
    };
    // Encoding 4 puts a two-byte count in front, and it counts bytes, not characters. U+07FF is
    // the last character of two bytes and U+0800 the first of three, so the fourth row counts 2 +
    // 3 + 3 = 8. A zero character becomes C0 80, so it leaves no zero byte in the text. Encodings
    // 1 to 3 write neither a count nor a terminator.
    const Case cases[] = {
        {L"\u4E2D", 4, {0x00, 0x03, 0xE4, 0xB8, 0xAD}},
        {L"A\u00E9\u4E2D", 4, {0x00, 0x06, 0x41, 0xC3, 0xA9, 0xE4, 0xB8, 0xAD}},
        {std::wstring(1, L'\0'), 4, {0x00, 0x02, 0xC0, 0x80}},
        {L"\u07FF\u0800\uFFFF", 4, {0x00, 0x08, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF}},
        {L"", 4, {0x00, 0x00}},
        {L"ab\u00FF", 1, {0x61, 0x62, 0xFF}},
        {L"a\u4E2D", 2, {0x61, 0x00, 0x2D, 0x4E}},
        {L"a\u4E2D", 3, {0x00, 0x61, 0x4E, 0x2D}},
        {L"a\nb", 1, {0x61, 0x0A, 0x62}}, // no line-end translation in a string
    };
    for (const Case& c : cases)
        EXPECT_EQ(written([&](auto& out) { out.WriteString(c.text, c.encoding); }), c.expected)
            << "encoding " << c.encoding;
}

TEST(IO_OutputDataStream, WriteStringRefusesBeforeWritingAnything) {
    struct Case {
        std::wstring text;
        int encoding;
        int code;
    };
    // The offending character often follows a valid 'a', so the whole text has to be examined
    // before the first byte goes out. In the last row 21846 characters of three bytes make 65538,
    // more than the two-byte count can hold.
    const Case cases[] = {
        {L"a", 0, 4},
        {L"a", 5, 4},
        {L"a\u4E2D", 1, 4},                               // no single byte holds it
        {L"a" + std::wstring(1, wchar_t(0x1F600)), 4, 4}, // beyond 16 bits
        {L"a" + std::wstring(1, wchar_t(0x10041)), 2, 4}, // would read back as 'A'
        {std::wstring(21846, L'\u4E2D'), 4, 2},           // 65538 bytes of UTF-8
    };
    for (const Case& c : cases) {
        LimitedSink sink;
        IO_OutputDataStream out;
        out.Open(&sink);
        EXPECT_EQ(thrownCode([&] { out.WriteString(c.text, c.encoding); }), c.code) << c.encoding;
        EXPECT_EQ(sink.attempts, 0);
    }
}

TEST(IO_OutputDataStream, LongestUtf8StringIsWrittenWhole) {
    // 21845 times 3 is 65535, or FFFF, the largest count that fits; one more character is refused
    // in the test above.
    const std::wstring text = std::wstring(21845, L'\u4E2D'); // 65535 bytes
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(16));
    IO_OutputDataStream out;
    out.Open(&buffer);
    out.WriteString(text, 4);
    // The two bytes of the count come on top of the 65535 bytes of text.
    EXPECT_EQ(buffer.GetOutputSize(), 65537);
    EXPECT_EQ(buffer.GetBase()[0], 0xFF);
    EXPECT_EQ(buffer.GetBase()[1], 0xFF);
}

TEST(IO_OutputDataStream, WrittenValuesReadBackWithTheInputDataStream) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(0));
    IO_OutputDataStream out;
    out.Open(&buffer);
    out.WriteByte(static_cast<char>(200));
    out.WriteShort(-12345);
    out.WriteInt(-7);
    out.WriteInt64(-1234567890123LL);
    out.WriteString(L"\u72D9\u51FB", 4);
    out.WriteString(L"line", 3);
    // Written high byte first this is 00 0A, a line feed in encoding 3. For encoding 2 the two
    // bytes would have to be the other way round.
    out.WriteShort(0x000A); // the terminator a reader needs after forms 1 to 3

    IO_InputBuffer source;
    // The address is taken after the last write, since a write that grows the buffer may move its
    // content.
    source.Open(buffer.GetBase(), buffer.GetOutputSize());
    IO_InputDataStream in;
    in.Open(&source);
    // The values carry no type tags, so they must be read in the order they were written. The byte
    // went in as a char and comes back unsigned, as 200 and not -56.
    EXPECT_EQ(in.ReadByte(), 200);
    EXPECT_EQ(in.ReadShort(), -12345);
    EXPECT_EQ(in.ReadInt(), -7);
    EXPECT_EQ(in.ReadInt64(), -1234567890123LL);
    EXPECT_EQ(in.ReadString(4), L"\u72D9\u51FB");
    EXPECT_EQ(in.ReadString(3), L"line");
    // Nothing is left, so the string read also consumed its terminator.
    EXPECT_EQ(in.Read(), -1);
}
