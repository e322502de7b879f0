/*
 * Drives the text writer through a chain of text stream, data stream and sink, and compares the
 * raw bytes that come out. Opening picks one of four encodings and writes its byte-order mark
 * first, so the expected sizes include it. Failures show up in two ways: Open returns false, while
 * the character and line calls throw an IO_Exception with code 4. One test feeds the output to the
 * input classes to prove that both sides agree.
 */
#include "game/io/IO_OutputTextStream.h"

#include "game/io/IO_CircularBuffer.h"
#include "game/io/IO_InputBuffer.h"
#include "game/io/IO_InputTextStream.h"
#include "game/io/IO_OutputBuffer.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using io_test::LimitedSink;
using io_test::thrownCode;

namespace {

using Bytes = std::vector<uint8_t>;

// The constructor connects data to sink but leaves text closed, so each test picks its own
// encoding. The sink is declared first and therefore outlives the streams that lead to it.
struct TextWriter {
    explicit TextWriter(size_t room = SIZE_MAX) : sink(room) { data.Open(&sink); }
    LimitedSink sink;
    IO_OutputDataStream data;
    IO_OutputTextStream text;
};

} // namespace

TEST(IO_OutputTextStream, OpenWritesTheMark) {
    struct Case {
        int encoding;
        Bytes mark;
    };
    // Encoding 1 has no mark, 2 is little-endian UTF-16, 3 is big-endian UTF-16 and 4 is UTF-8.
    const Case cases[] = {{1, {}}, {2, {0xFF, 0xFE}}, {3, {0xFE, 0xFF}}, {4, {0xEF, 0xBB, 0xBF}}};
    for (const Case& c : cases) {
        TextWriter w;
        ASSERT_TRUE(w.text.Open(&w.data, c.encoding));
        EXPECT_EQ(w.text.GetEncode(), c.encoding);
        EXPECT_EQ(w.sink.bytes, c.mark);
    }
}

TEST(IO_OutputTextStream, OpenRefusesBadArgumentsAndARefusedMark) {
    TextWriter w;
    EXPECT_FALSE(w.text.Open(nullptr, 1));
    EXPECT_FALSE(w.text.Open(&w.data, 0));
    EXPECT_FALSE(w.text.Open(&w.data, 5));
    EXPECT_EQ(w.sink.attempts, 0);
    // The UTF-8 mark needs three bytes and only two fit. Open must then fail and also detach,
    // leaving encoding 0.
    TextWriter full(2);
    EXPECT_FALSE(full.text.Open(&full.data, 4));
    EXPECT_EQ(full.text.GetEncode(), 0);
    EXPECT_EQ(thrownCode([&] { full.text.WriteChar(L'a'); }), 4); // nothing attached
}

TEST(IO_OutputTextStream, CharactersAndLineEndsPerEncoding) {
    struct Case {
        int encoding;
        std::wstring line;
        Bytes expected; // after the mark
    };
    // WriteLine adds CR LF and turns a lone line feed inside the text into CR LF too. A zero
    // character in encoding 4 becomes C0 80, so no zero byte reaches the output. It is built with
    // the counted constructor because a plain literal would end at the zero and give an empty
    // string.
    const Case cases[] = {
        {3, L"ab", {0x00, 0x61, 0x00, 0x62, 0x00, 0x0D, 0x00, 0x0A}},
        {2, L"a", {0x61, 0x00, 0x0D, 0x00, 0x0A, 0x00}},
        {1, L"a\u00E9", {0x61, 0xE9, 0x0D, 0x0A}},
        {4, L"\u4E2Da", {0xE4, 0xB8, 0xAD, 0x61, 0x0D, 0x0A}},
        {4, std::wstring(1, L'\0'), {0xC0, 0x80, 0x0D, 0x0A}},
        {4, L"x\ny", {0x78, 0x0D, 0x0A, 0x79, 0x0D, 0x0A}},
    };
    for (const Case& c : cases) {
        TextWriter w;
        ASSERT_TRUE(w.text.Open(&w.data, c.encoding));
        const size_t mark = w.sink.bytes.size();
        w.text.WriteLine(c.line);
        EXPECT_EQ(Bytes(w.sink.bytes.begin() + static_cast<long>(mark), w.sink.bytes.end()), c.expected)
            << "encoding " << c.encoding;
    }
}

TEST(IO_OutputTextStream, UnwritableCharactersThrowFour) {
    struct Case {
        int encoding;
        wchar_t c;
    };
    // Each would come back as another character; the stream refuses instead.
    const Case cases[] = {{1, L'\u4E2D'},        {1, L'\u0100'},        {2, wchar_t(0x1F600)},
                          {3, wchar_t(0x10000)}, {4, wchar_t(0x1F600)}, {4, wchar_t(-1)}};
    // Cut to 16 bits, 0x10000 would become 0 and 0x1F600 would become 0xF600. In encoding 1 the
    // limit is one byte, which 0x100 just exceeds.
    for (const Case& c : cases) {
        TextWriter w;
        ASSERT_TRUE(w.text.Open(&w.data, c.encoding));
        const size_t mark = w.sink.bytes.size();
        EXPECT_EQ(thrownCode([&] { w.text.WriteChar(c.c); }), 4) << c.encoding;
        // The character is rejected before its first byte goes out, so no partial unit is left
        // behind.
        EXPECT_EQ(w.sink.bytes.size(), mark);
    }
}

TEST(IO_OutputTextStream, RefusedByteThrowsFourAndWriteCharsStopsThere) {
    TextWriter w(4);
    ASSERT_TRUE(w.text.Open(&w.data, 3)); // 2 bytes of mark, room for one more unit
    const wchar_t chars[] = L"xyz";
    EXPECT_EQ(thrownCode([&] { w.text.WriteChars(chars, 3); }), 4);
    EXPECT_EQ(w.sink.bytes, (Bytes{0xFE, 0xFF, 0x00, 'x'}));
    EXPECT_EQ(w.sink.attempts, 5); // the first byte of 'y' was the last one tried
}

TEST(IO_OutputTextStream, ForwardsByteOperations) {
    IO_OutputBuffer buffer;
    ASSERT_TRUE(buffer.Open(8));
    IO_OutputDataStream data;
    data.Open(&buffer);
    IO_OutputTextStream text;
    EXPECT_EQ(text.Write(1), -1);
    EXPECT_EQ(text.Write("ab", 2), -1);
    EXPECT_EQ(text.GetOutputSize(), -1);
    ASSERT_TRUE(text.Open(&data, 2));
    EXPECT_EQ(text.Write(1), 1);
    EXPECT_EQ(text.Write("ab", 2), 2);
    // Two bytes of mark, one single byte and the two-byte block make 5.
    EXPECT_EQ(text.GetOutputSize(), 5);
}

TEST(IO_OutputTextStream, WrittenTextReadsBackInEveryEncoding) {
    const std::wstring lines[] = {L"\u72D9\u51FB\u624B", L"", L"level 3: \u00E9\u00FF", L"end"};
    // Encoding 1 is left out: it cannot hold the first line's characters and writes no mark for
    // the reader to detect.
    for (const int encoding : {2, 3, 4}) {
        IO_OutputBuffer buffer;
        ASSERT_TRUE(buffer.Open(0));
        IO_OutputDataStream data;
        data.Open(&buffer);
        IO_OutputTextStream out;
        ASSERT_TRUE(out.Open(&data, encoding));
        for (const std::wstring& line : lines)
            out.WriteLine(line);

        IO_InputBuffer source;
        source.Open(buffer.GetBase(), buffer.GetOutputSize());
        IO_InputDataStream in;
        in.Open(&source);
        IO_InputTextStream text;
        ASSERT_TRUE(text.Open(&in, IO_ENCODE_DETECT));
        EXPECT_EQ(text.GetEncode(), encoding);
        for (const std::wstring& line : lines)
            EXPECT_EQ(text.ReadLine(), line) << "encoding " << encoding;
        // The final CR LF ends the last line and does not start an empty one, so the next read
        // throws -1.
        EXPECT_EQ(thrownCode([&] { text.ReadLine(); }), -1);
    }
}

TEST(IO_OutputTextStream, FullRingRefusesTheCharacter) {
    IO_CircularBuffer ring;
    ASSERT_TRUE(ring.Open(4));
    IO_OutputDataStream data;
    data.Open(&ring);
    IO_OutputTextStream text;
    ASSERT_TRUE(text.Open(&data, 4));
    // The mark fills three of the ring's four bytes. E4 takes the last one and B8 is refused,
    // which raises the exception.
    EXPECT_EQ(thrownCode([&] { text.WriteChar(L'\u4E2D'); }), 4);
    EXPECT_EQ(ring.GetInputSize(), 4); // what fitted stays: the caller learns of the cut
}
