/*
 * Writes integers, byte blocks and text to an attached stream. The integer methods pass through
 * WriteBigEndian one byte at a time, while WriteString encodes the text into a temporary vector
 * and sends it through WriteFull. These throw on failure, whereas the plain Write overloads hand
 * back the target's own result.
 */
#include "game/io/IO_OutputDataStream.h"

#include "game/io/IO_CharEncoder.h"
#include "game/io/IO_Exception.h"
#include "game/io/IO_InputDataStream.h"

#include <algorithm>
#include <limits>
#include <vector>

bool IO_OutputDataStream::Open(IO_OutputStream* stream) {
    if (stream == nullptr)
        return false;
    target = stream;
    return true;
}

int IO_OutputDataStream::Write(int byte) {
    return target ? target->Write(byte) : -1;
}

int IO_OutputDataStream::Write(void const* buffer, int length) {
    return target ? target->Write(buffer, length) : -1;
}

int IO_OutputDataStream::GetOutputSize() {
    return target ? target->GetOutputSize() : -1;
}

void IO_OutputDataStream::WriteBigEndian(uint64_t value, int width) {
    if (target == nullptr)
        throw IO_Exception(3);
    // For WriteShort(0x1234) the shift runs 8, 0 and sends 12, then 34. Bytes sent before a
    // refused one stay in the target.
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        if (target->Write(static_cast<int>((value >> shift) & 0xFF)) != 1)
            throw IO_Exception(3);
    }
}

void IO_OutputDataStream::WriteByte(char value) {
    WriteBigEndian(static_cast<unsigned char>(value), 1);
}

void IO_OutputDataStream::WriteShort(short value) {
    WriteBigEndian(static_cast<uint16_t>(value), 2);
}

void IO_OutputDataStream::WriteInt(int value) {
    WriteBigEndian(static_cast<uint32_t>(value), 4);
}

void IO_OutputDataStream::WriteInt64(long long value) {
    WriteBigEndian(static_cast<uint64_t>(value), 8);
}

int IO_OutputDataStream::WriteFull(void const* buffer, int length) {
    // An empty block succeeds even with no target attached.
    if (length <= 0)
        return 0;
    // A missing target makes Write return -1, which fails this test too.
    if (buffer == nullptr || Write(buffer, length) < length)
        throw IO_Exception(3);
    return length;
}

void IO_OutputDataStream::WriteString(const std::wstring& text, int encoding) {
    if (encoding < IO_ENCODE_ANSI || encoding > IO_ENCODE_UTF8)
        throw IO_Exception(4);
    // The whole form is built first, so that a text that cannot be written leaves the target
    // untouched rather than holding half of it.
    std::vector<unsigned char> bytes;
    // Holds the place of the byte count, which is known only after encoding.
    if (encoding == IO_ENCODE_UTF8)
        bytes.resize(2);
    for (const wchar_t c : text) {
        if (!IO_CharEncoder::EncodeChar(c, encoding, bytes))
            throw IO_Exception(4);
    }
    if (encoding == IO_ENCODE_UTF8) {
        // The count is in bytes, not characters: 300 bytes give 01 2C.
        const size_t count = bytes.size() - 2;
        if (count > 0xFFFF)
            throw IO_Exception(2);
        bytes[0] = static_cast<unsigned char>(count >> 8);
        bytes[1] = static_cast<unsigned char>(count & 0xFF);
    }
    // Tested here because an empty text in encodings 1 to 3 yields no bytes, so the loop below
    // would never reach WriteFull.
    if (target == nullptr)
        throw IO_Exception(3);
    // Block writes count in ints; a form beyond that goes out in int-sized pieces.
    constexpr size_t kPiece = size_t{std::numeric_limits<int>::max()};
    for (size_t at = 0; at < bytes.size(); at += kPiece)
        WriteFull(bytes.data() + at, static_cast<int>(std::min(kPiece, bytes.size() - at)));
}
