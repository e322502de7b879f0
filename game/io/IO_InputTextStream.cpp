/*
 * Turns the bytes of an attached data stream into characters. Open fixes the encoding, reading a
 * leading mark if asked; NextChar then decodes one character per call, and ReadChar, ReadChars and
 * ReadLine are built on it. The byte operations go straight to the same data stream, so they move
 * the place where the next character is decoded.
 */
#include "game/io/IO_InputTextStream.h"

#include "game/io/IO_CharDecoder.h"
#include "game/io/IO_Exception.h"

namespace {

// The encoding named by the byte-order mark at the front of `stream`, with the mark
// consumed; 0 when the mark is a cut-short UTF-8 one.
int DetectEncoding(IO_InputDataStream& stream) {
    unsigned char mark[2];
    // Peeking leaves a text without a mark unread. A text of one byte or none cannot hold a mark
    // and counts as single bytes.
    if (stream.PeekRead(mark, 2) < 2)
        return IO_ENCODE_ANSI;
    if (mark[0] == 0xFF && mark[1] == 0xFE) {
        stream.Skip(2);
        return IO_ENCODE_UTF16LE;
    }
    if (mark[0] == 0xFE && mark[1] == 0xFF) {
        stream.Skip(2);
        return IO_ENCODE_UTF16BE;
    }
    if (mark[0] == 0xEF && mark[1] == 0xBB) {
        stream.Skip(2);
        // Only two bytes were peeked, so the third is checked by reading it: EF BB BF gives UTF-8,
        // EF BB 41 gives 0 with all three bytes consumed.
        return stream.Read() == 0xBF ? IO_ENCODE_UTF8 : 0;
    }
    return IO_ENCODE_ANSI;
}

} // namespace

bool IO_InputTextStream::Open(IO_InputDataStream* stream, int newEncoding) {
    if (stream == nullptr)
        return false;
    if (newEncoding == IO_ENCODE_DETECT) {
        newEncoding = DetectEncoding(*stream);
        if (newEncoding == 0)
            return false;
    }
    // A given encoding is stored unchecked and reads nothing here; one that cannot be read shows
    // up at the first NextChar.
    source = stream;
    encoding = newEncoding;
    return true;
}

void IO_InputTextStream::Close() {
    source = nullptr;
    encoding = 0;
}

bool IO_InputTextStream::NextChar(wchar_t& c) {
    // No stream counts as the end of the text, so ReadChar and ReadLine throw -1 rather than 4.
    if (source == nullptr)
        return false;
    switch (IO_CharDecoder::ReadChar(*source, encoding, c)) {
    case IO_CharDecoder::Result::Char:
        return true;
    case IO_CharDecoder::Result::End:
        return false;
    case IO_CharDecoder::Result::Malformed:
        break;
    }
    throw IO_Exception(4);
}

wchar_t IO_InputTextStream::ReadChar() {
    wchar_t c = 0;
    if (!NextChar(c))
        throw IO_Exception(-1);
    return c;
}

int IO_InputTextStream::ReadChars(wchar_t* chars, int count) {
    if (chars == nullptr || count <= 0)
        return 0;
    // With 3 characters left and a count of 5, three are stored and consumed before ReadChar
    // throws.
    for (int i = 0; i < count; ++i)
        chars[i] = ReadChar();
    return count;
}

std::wstring IO_InputTextStream::ReadLine() {
    std::wstring line;
    wchar_t c = 0;
    // Tells an empty line from the end of the text: a lone LF returns an empty string, while no
    // character at all throws.
    bool readAny = false;
    while (NextChar(c)) {
        readAny = true;
        if (c == L'\n')
            return line;
        line.push_back(c);
    }
    if (!readAny)
        throw IO_Exception(-1);
    return line;
}

int IO_InputTextStream::Read() {
    return source ? source->Read() : -1;
}

int IO_InputTextStream::Read(void* buffer, int length) {
    return source ? source->Read(buffer, length) : -1;
}

int IO_InputTextStream::PeekRead() {
    return source ? source->PeekRead() : -1;
}

int IO_InputTextStream::PeekRead(void* buffer, int length) {
    return source ? source->PeekRead(buffer, length) : -1;
}

int IO_InputTextStream::Seek(int offset, int origin) {
    return source ? source->Seek(offset, origin) : -1;
}

int IO_InputTextStream::GetPosition() {
    return source ? source->GetPosition() : -1;
}

int IO_InputTextStream::GetInputSize() {
    return source ? source->GetInputSize() : -1;
}

int IO_InputTextStream::Skip(int count) {
    return source ? source->Skip(count) : -1;
}
