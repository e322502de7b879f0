/*
 * Drives IO_InputTextStream, which turns bytes into characters by an encoding number: 1 is one
 * byte per character, 2 and 3 are UTF-16 with the low or the high byte first, and 4 is UTF-8.
 * TextReader chains a memory buffer, a data stream and the text stream, and the last test puts a
 * ring underneath instead. Detection happens while opening, so that is where a broken mark shows
 * up. Reading characters or lines signals the end of the data by throwing -1, which readAll takes
 * as its normal stop.
 */
#include "game/io/IO_InputTextStream.h"

#include "game/io/IO_CircularBuffer.h"
#include "game/io/IO_InputBuffer.h"

#include "IoTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using io_test::thrownCode;

namespace {

// A text stream over a copy of the given bytes.
class TextReader {
public:
    // The text stream is left unopened here, so that each test chooses the encoding through open()
    // and can check its result.
    explicit TextReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
        buffer_.Open(bytes_.data(), static_cast<int>(bytes_.size()));
        data_.Open(&buffer_);
    }
    bool open(int encoding) { return text.Open(&data_, encoding); }
    int position() { return buffer_.GetPosition(); }
    IO_InputTextStream text;

private:
    std::vector<uint8_t> bytes_;
    IO_InputBuffer buffer_;
    IO_InputDataStream data_;
};

// Every character up to the end of the text.
std::wstring readAll(IO_InputTextStream& text) {
    std::wstring all;
    for (;;) {
        try {
            all.push_back(text.ReadChar());
        } catch (const IO_Exception& e) {
            // ASSERT_EQ would not compile here, since it needs a function returning void. After a
            // wrong code the text gathered so far is still returned.
            EXPECT_EQ(e.code, -1);
            return all;
        }
    }
}

} // namespace

TEST(IO_InputTextStream, DetectsTheEncodingFromTheMark) {
    struct Case {
        std::vector<uint8_t> bytes;
        int encoding;
        int position; // after opening
        std::wstring text;
    };
    // Without a complete mark the encoding is 1 and the position stays 0, so the bytes examined
    // are still there to read: FF 41 gives U+00FF and then 'A'. A mark with nothing after it is an
    // empty text, not an error.
    const Case cases[] = {
        {{0xEF, 0xBB, 0xBF, 0x41}, 4, 3, L"A"},
        {{0xEF, 0xBB, 0xBF, 0xE4, 0xB8, 0xAD}, 4, 3, L"\u4E2D"},
        {{0xFF, 0xFE, 0x41, 0x00, 0x2D, 0x4E}, 2, 2, L"A\u4E2D"},
        {{0xFE, 0xFF, 0x00, 0x41, 0x4E, 0x2D}, 3, 2, L"A\u4E2D"},
        {{0x41}, 1, 0, L"A"},
        {{}, 1, 0, L""},
        {{0x41, 0x42}, 1, 0, L"AB"},
        {{0xFF, 0x41}, 1, 0, L"\u00FFA"},
        {{0xFF, 0xFE}, 2, 2, L""},
    };
    for (const Case& c : cases) {
        TextReader r(c.bytes);
        ASSERT_TRUE(r.open(IO_ENCODE_DETECT));
        EXPECT_EQ(r.text.GetEncode(), c.encoding);
        EXPECT_EQ(r.position(), c.position);
        EXPECT_EQ(readAll(r.text), c.text);
    }
}

TEST(IO_InputTextStream, CutShortUtf8MarkFailsToOpen) {
    // EF BB already commits to the UTF-8 mark, so a wrong or absent third byte makes Open fail. It
    // does not fall back to encoding 1 as FF 41 does.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{0xEF, 0xBB, 0x41}, {0xEF, 0xBB}}) {
        TextReader r(bytes);
        EXPECT_FALSE(r.open(IO_ENCODE_DETECT));
        EXPECT_EQ(r.text.GetEncode(), 0);
        EXPECT_EQ(r.text.Read(), -1); // nothing attached
    }
    IO_InputTextStream text;
    EXPECT_FALSE(text.Open(nullptr, 1));
}

TEST(IO_InputTextStream, LineEndsReadAsOneLineFeed) {
    struct Case {
        std::vector<uint8_t> bytes;
        int encoding;
        std::wstring text;
    };
    // A CR absorbs the next character only if that is an LF. In CR CR LF the first CR therefore
    // stands alone and the second pairs with the LF, giving two line feeds. The bytes C0 8D
    // compute to 0D, yet they come back as a CR and the LF after them is kept as a character of
    // its own.
    const Case cases[] = {
        {{'a', '\r', '\n', 'b'}, 1, L"a\nb"},
        {{'a', '\r', 'b'}, 1, L"a\nb"},
        {{'a', '\r', '\r', '\n', 'b', '\r'}, 1, L"a\n\nb\n"},
        {{'a', '\n', '\n'}, 1, L"a\n\n"},
        {{'a', 0, '\r', 0, '\n', 0, 'b', 0}, 2, L"a\nb"},
        {{'a', 0, '\r', 0, 'b', 0}, 2, L"a\nb"},
        {{0, 'a', 0, '\r', 0, '\n', 0, 'b'}, 3, L"a\nb"},
        {{0, '\r', '\n', 0}, 3, L"\n\u0A00"}, // the unit after CR is 0A00, not LF
        {{'a', '\r', '\n', 'b'}, 4, L"a\nb"},
        {{0xC0, 0x8D, '\n'}, 4, L"\r\n"}, // an overlong CR is no line end
    };
    for (const Case& c : cases) {
        TextReader r(c.bytes);
        ASSERT_TRUE(r.open(c.encoding));
        EXPECT_EQ(readAll(r.text), c.text) << "encoding " << c.encoding;
    }
}

TEST(IO_InputTextStream, ReadLineSplitsAtLineFeedsAndKeepsTheLastLine) {
    TextReader r({'a', '\r', '\n', 'b'});
    ASSERT_TRUE(r.open(1));
    EXPECT_EQ(r.text.ReadLine(), L"a");
    EXPECT_EQ(r.text.ReadLine(), L"b");
    // The last line has no line feed and is still returned. Only a call that finds no character at
    // all throws.
    EXPECT_EQ(thrownCode([&] { r.text.ReadLine(); }), -1);

    TextReader lines({0xEF, 0xBB, 0xBF, 'x', '\n', '\n', 0xE4, 0xB8, 0xAD, '\r', '\n'});
    ASSERT_TRUE(lines.open(IO_ENCODE_DETECT));
    EXPECT_EQ(lines.text.ReadLine(), L"x");
    EXPECT_EQ(lines.text.ReadLine(), L"");
    EXPECT_EQ(lines.text.ReadLine(), L"\u4E2D");
    // The closing CR LF ends the third line and does not start an empty fourth one.
    EXPECT_EQ(thrownCode([&] { lines.text.ReadLine(); }), -1);
}

TEST(IO_InputTextStream, MalformedUtf8ThrowsFourAndEndOfDataMinusOne) {
    struct Case {
        std::vector<uint8_t> bytes;
        int code;
    };
    // A byte that is present but wrong gives 4, and a byte that is absent gives -1: C3 41 is
    // malformed, C3 alone is cut short. The data stream's ReadString reports malformed UTF-8 as 2
    // instead, so the codes of the two classes are not interchangeable.
    const Case cases[] = {
        {{0x80}, 4},                   // a continuation byte cannot lead
        {{0xBF}, 4},                   //
        {{0xF0, 0x9F, 0x98, 0x80}, 4}, // four-byte forms are not ours
        {{0xFF}, 4},                   //
        {{0xC3, 0x41}, 4},             // a continuation must be 10xxxxxx
        {{0xE4, 0xB8, 0xC0}, 4},       //
        {{0xE4, 0xB8}, -1},            // the text ends inside the character
        {{0xC3}, -1},                  //
        {{}, -1},                      //
    };
    for (const Case& c : cases) {
        TextReader r(c.bytes);
        ASSERT_TRUE(r.open(4));
        EXPECT_EQ(thrownCode([&] { r.text.ReadChar(); }), c.code) << int(c.bytes.empty() ? -1 : c.bytes[0]);
    }
}

TEST(IO_InputTextStream, OddByteOfUtf16AndUnknownEncodings) {
    TextReader half({'a', 0, 'b'});
    ASSERT_TRUE(half.open(2));
    EXPECT_EQ(half.text.ReadChar(), L'a');
    // The 'b' has no second byte, so the half unit counts as the end of the data and is not
    // returned as a character.
    EXPECT_EQ(thrownCode([&] { half.text.ReadChar(); }), -1);

    for (const int encoding : {0, 6, -1}) {
        TextReader r({'a'});
        // Open accepts an encoding it does not know; the error appears only at the first ReadChar.
        ASSERT_TRUE(r.open(encoding));
        EXPECT_EQ(thrownCode([&] { r.text.ReadChar(); }), 4) << encoding;
    }
    IO_InputTextStream unattached;
    EXPECT_EQ(thrownCode([&] { unattached.ReadChar(); }), -1);
}

TEST(IO_InputTextStream, ReadCharsFillsTheArray) {
    // FE FF selects encoding 3, leaving the units 72D9, 51FB and 0021.
    TextReader r({0xFE, 0xFF, 0x72, 0xD9, 0x51, 0xFB, 0x00, 0x21});
    ASSERT_TRUE(r.open(IO_ENCODE_DETECT));
    wchar_t chars[3] = {};
    EXPECT_EQ(r.text.ReadChars(chars, 2), 2);
    EXPECT_EQ(std::wstring(chars, 2), L"\u72D9\u51FB");
    EXPECT_EQ(r.text.ReadChars(chars, 0), 0);
    EXPECT_EQ(r.text.ReadChars(nullptr, 1), 0);
    // One character is left where two are wanted. The call throws instead of returning a short
    // count, but it has already stored the '!', so after a throw the array may be partly
    // overwritten.
    EXPECT_EQ(thrownCode([&] { r.text.ReadChars(chars, 2); }), -1);
    EXPECT_EQ(chars[0], L'!');
}

TEST(IO_InputTextStream, ForwardsByteOperations) {
    TextReader r({1, 2, 3, 4});
    ASSERT_TRUE(r.open(1));
    uint8_t out[2] = {};
    EXPECT_EQ(r.text.GetInputSize(), 4);
    EXPECT_EQ(r.text.Read(), 1);
    EXPECT_EQ(r.text.PeekRead(), 2);
    EXPECT_EQ(r.text.GetPosition(), 1);
    EXPECT_EQ(r.text.Read(out, 2), 2);
    EXPECT_EQ(r.text.Seek(-1, IO_SEEK_END), 3);
    // The position is 3 of 4, so skipping five stops at the end and returns 4.
    EXPECT_EQ(r.text.Skip(5), 4);
    r.text.Close();
    EXPECT_EQ(r.text.Read(), -1);
    EXPECT_EQ(r.text.Read(out, 2), -1);
    EXPECT_EQ(r.text.PeekRead(), -1);
    EXPECT_EQ(r.text.Seek(0, IO_SEEK_SET), -1);
    EXPECT_EQ(r.text.GetPosition(), -1);
    EXPECT_EQ(r.text.GetInputSize(), -1);
}

TEST(IO_InputTextStream, DetectsAndReadsOverARing) {
    // A ring cannot seek back: the mark is peeked and skipped through the ring's own calls.
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{0xFF, 0xFE, 'h', 0, '\r', 0, '\n', 0}, {'h', '\r', '\n'}}) {
        IO_CircularBuffer ring;
        // Sixteen bytes hold the longer sample, which has eight, before anything is read.
        ASSERT_TRUE(ring.Open(16));
        ring.Write(bytes.data(), static_cast<int>(bytes.size()));
        IO_InputDataStream data;
        data.Open(&ring);
        IO_InputTextStream text;
        ASSERT_TRUE(text.Open(&data, IO_ENCODE_DETECT));
        // The second sample has no mark, so its 'h' must survive detection although the ring
        // cannot take a byte back.
        EXPECT_EQ(text.ReadLine(), L"h");
        // An empty ring shows that the LF after the CR was consumed along with the line.
        EXPECT_EQ(ring.GetInputSize(), 0);
    }
}
