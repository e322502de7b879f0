/*
 * Writes characters to an attached data stream in the encoding chosen at Open. Every character
 * goes through WriteChar, which hands it to IO_CharEncoder, while the byte operations pass to the
 * stream unencoded.
 */
#include "game/io/IO_OutputTextStream.h"

#include "game/io/IO_CharEncoder.h"
#include "game/io/IO_Exception.h"
#include "game/io/IO_InputDataStream.h"

#include <vector>

namespace {

std::vector<unsigned char> ByteOrderMark(int encoding) {
    switch (encoding) {
    case IO_ENCODE_UTF16LE:
        return {0xFF, 0xFE};
    case IO_ENCODE_UTF16BE:
        return {0xFE, 0xFF};
    case IO_ENCODE_UTF8:
        return {0xEF, 0xBB, 0xBF};
    default:
        return {};
    }
}

} // namespace

bool IO_OutputTextStream::Open(IO_OutputDataStream* stream, int newEncoding) {
    if (stream == nullptr || newEncoding < IO_ENCODE_ANSI || newEncoding > IO_ENCODE_UTF8)
        return false;
    // The stream is attached only after the whole mark is out; a mark byte accepted before a
    // refused one stays in the stream.
    for (const unsigned char byte : ByteOrderMark(newEncoding)) {
        if (stream->Write(int{byte}) != 1)
            return false;
    }
    target = stream;
    encoding = newEncoding;
    return true;
}

void IO_OutputTextStream::Close() {
    target = nullptr;
    encoding = 0;
}

void IO_OutputTextStream::WriteChar(wchar_t c) {
    if (target == nullptr || !IO_CharEncoder::WriteChar(*target, encoding, c))
        throw IO_Exception(4);
}

void IO_OutputTextStream::WriteChars(wchar_t const* chars, int count) {
    if (chars == nullptr)
        return;
    // A throw partway leaves the earlier characters written; a zero or negative count writes
    // nothing.
    for (int i = 0; i < count; ++i)
        WriteChar(chars[i]);
}

void IO_OutputTextStream::WriteLine(const std::wstring& text) {
    // An LF inside the text is written as a line end of its own.
    for (const wchar_t c : text)
        WriteChar(c);
    WriteChar(L'\n');
}

int IO_OutputTextStream::Write(int byte) {
    return target ? target->Write(byte) : -1;
}

int IO_OutputTextStream::Write(void const* buffer, int length) {
    return target ? target->Write(buffer, length) : -1;
}

int IO_OutputTextStream::GetOutputSize() {
    return target ? target->GetOutputSize() : -1;
}
