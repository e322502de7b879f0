#include "game/io/IO_CharDecoder.h"

#include "game/io/IO_Exception.h"
#include "game/io/IO_InputDataStream.h"

namespace {

int NextByte(IO_InputStream& stream) {
    const int byte = stream.Read();
    if (byte < 0)
        throw IO_Exception(-1);
    return byte & 0xFF;
}

// The 16-bit unit at the front of the stream, or -1 when fewer than two bytes are left.
int PeekUnit(IO_InputStream& stream, int encoding) {
    unsigned char bytes[2];
    if (stream.PeekRead(bytes, 2) < 2)
        return -1;
    return encoding == IO_ENCODE_UTF16LE ? (bytes[1] << 8) | bytes[0] : (bytes[0] << 8) | bytes[1];
}

// A CR ends a line on its own or as the first half of CR LF; either way it reads as one LF.
void SwallowLineFeed(IO_InputStream& stream, int width, int encoding) {
    const int next = width == 1 ? stream.PeekRead() : PeekUnit(stream, encoding);
    if (next == '\n')
        stream.Skip(width);
}

} // namespace

IO_CharDecoder::Result IO_CharDecoder::ReadChar(IO_InputStream& stream, int encoding, wchar_t& c) {
    if (encoding < IO_ENCODE_ANSI || encoding > IO_ENCODE_UTF8)
        return Result::Malformed;
    // The first byte is read apart from the rest: its absence is the text's normal end.
    const int start = stream.Read();
    if (start < 0)
        return Result::End;
    int code = 0;
    int width = 1;
    switch (encoding) {
    case IO_ENCODE_ANSI:
        code = start;
        break;
    case IO_ENCODE_UTF16LE:
    case IO_ENCODE_UTF16BE: {
        const int first = start;
        const int second = NextByte(stream);
        code = encoding == IO_ENCODE_UTF16LE ? (second << 8) | first : (first << 8) | second;
        width = 2;
        break;
    }
    case IO_ENCODE_UTF8: {
        const int lead = start;
        int continuations = 0;
        if (lead < 0x80) {
            code = lead;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            code = lead & 0x1F;
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            code = lead & 0x0F;
            continuations = 2;
        } else {
            return Result::Malformed;
        }
        for (int i = 0; i < continuations; ++i) {
            const int next = NextByte(stream);
            if ((next & 0xC0) != 0x80)
                return Result::Malformed;
            code = (code << 6) | (next & 0x3F);
        }
        // Only a one-byte CR is a line end; an overlong form of it is an ordinary character.
        if (continuations > 0) {
            c = static_cast<wchar_t>(code);
            return Result::Char;
        }
        break;
    }
    default:
        return Result::Malformed;
    }
    if (code == '\r') {
        SwallowLineFeed(stream, width, encoding);
        code = '\n';
    }
    c = static_cast<wchar_t>(code);
    return Result::Char;
}
