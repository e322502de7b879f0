/*
 * Turns a character into bytes and sends them to a stream. WriteChar gathers its bytes through
 * EncodeChar before it touches the stream, so a character that cannot be encoded leaves the stream
 * unwritten.
 */
#include "game/io/IO_CharEncoder.h"

#include "game/io/IO_InputDataStream.h"

#include <cstdint>

bool IO_CharEncoder::EncodeChar(wchar_t c, int encoding, std::vector<unsigned char>& out) {
    // wchar_t may be signed; a negative value is no character in any encoding.
    const auto code = static_cast<uint32_t>(c);
    // An unknown encoding gets the wider limit here and is refused by the switch below, still with
    // nothing appended.
    const uint32_t limit = encoding == IO_ENCODE_ANSI ? 0xFF : 0xFFFF;
    if (code > limit)
        return false;
    const auto low = static_cast<unsigned char>(code & 0xFF);
    const auto high = static_cast<unsigned char>(code >> 8);
    switch (encoding) {
    case IO_ENCODE_ANSI:
        out.push_back(low);
        return true;
    case IO_ENCODE_UTF16LE:
        out.insert(out.end(), {low, high});
        return true;
    case IO_ENCODE_UTF16BE:
        out.insert(out.end(), {high, low});
        return true;
    case IO_ENCODE_UTF8:
        if (code >= 1 && code <= 0x7F) {
            out.push_back(low);
        } else if (code <= 0x7FF) {
            out.insert(out.end(), {static_cast<unsigned char>(0xC0 | (code >> 6)),
                                   static_cast<unsigned char>(0x80 | (code & 0x3F))});
        } else {
            // U+20AC splits into 2, 02 and 2C (hex) and goes out as E2 82 AC.
            out.insert(out.end(), {static_cast<unsigned char>(0xE0 | (code >> 12)),
                                   static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F)),
                                   static_cast<unsigned char>(0x80 | (code & 0x3F))});
        }
        return true;
    default:
        return false;
    }
}

bool IO_CharEncoder::WriteChar(IO_OutputStream& stream, int encoding, wchar_t c) {
    std::vector<unsigned char> bytes;
    bytes.reserve(6);
    // The CR goes into the same buffer ahead of the LF, so both leave in one Write; in UTF-16 low
    // byte first the line end is 0D 00 0A 00.
    if (c == L'\n' && !EncodeChar(L'\r', encoding, bytes))
        return false;
    if (!EncodeChar(c, encoding, bytes))
        return false;
    const int length = static_cast<int>(bytes.size());
    return stream.Write(bytes.data(), length) == length;
}
