/*
 * Builds typed values and texts out of the bytes of an attached stream. The plain stream calls
 * pass straight through and answer -1 while nothing is attached; the typed reads sit on top of
 * them and turn a negative result into an exception. ReadInt64 is made of two ReadInt calls, and
 * ReadString picks between terminated and counted texts. There is no rewinding on failure, so
 * bytes taken before an exception stay consumed.
 */
#include "game/io/IO_InputDataStream.h"

#include "game/io/IO_Exception.h"

#include <cstdint>
#include <vector>

bool IO_InputDataStream::Open(IO_InputStream* stream) {
    // A null stream is refused without detaching the source already in use.
    if (stream == nullptr)
        return false;
    source = stream;
    return true;
}

int IO_InputDataStream::Read() {
    return source ? source->Read() : -1;
}

int IO_InputDataStream::Read(void* buffer, int length) {
    if (source == nullptr)
        return -1;
    return source->Read(buffer, length);
}

int IO_InputDataStream::Seek(int offset, int origin) {
    return source ? source->Seek(offset, origin) : -1;
}

int IO_InputDataStream::GetPosition() {
    return source ? source->GetPosition() : -1;
}

int IO_InputDataStream::GetInputSize() {
    return source ? source->GetInputSize() : -1;
}

int IO_InputDataStream::PeekRead() {
    return source ? source->PeekRead() : -1;
}

int IO_InputDataStream::PeekRead(void* buffer, int length) {
    return source ? source->PeekRead(buffer, length) : -1;
}

int IO_InputDataStream::Skip(int count) {
    return source ? source->Skip(count) : -1;
}

int IO_InputDataStream::ReadByte() {
    const int b = Read();
    if (b < 0)
        throw IO_Exception(-1);
    return b & 0xFF;
}

int IO_InputDataStream::ReadShort() {
    // Separate statements fix the order of the two reads; inside one expression the compiler could
    // choose either order.
    const int b0 = Read();
    const int b1 = Read();
    if (b0 < 0 || b1 < 0)
        throw IO_Exception(-1);
    // The narrowing to 16 bits supplies the sign: FF FE becomes 0xFFFE and then -2.
    return static_cast<int16_t>(static_cast<uint16_t>((b0 << 8) | b1));
}

int IO_InputDataStream::ReadInt() {
    const int b0 = Read();
    const int b1 = Read();
    const int b2 = Read();
    const int b3 = Read();
    if (b0 < 0 || b1 < 0 || b2 < 0 || b3 < 0)
        throw IO_Exception(-1);
    // Each byte is widened to unsigned before shifting, since a first byte of 0x80 or more would
    // reach the sign bit of an int.
    const uint32_t value = (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
    return static_cast<int32_t>(value);
}

int64_t IO_InputDataStream::ReadInt64() {
    const int64_t high = ReadInt();
    // Without the unsigned cast a low half of FF FF FF FF would extend its sign over the high
    // half; with it, a high half of 0 gives 4294967295.
    const uint32_t low = static_cast<uint32_t>(ReadInt());
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

int IO_InputDataStream::ReadFull(void* buffer, int length) {
    // Tested before the null check, because an empty vector may hand over a null pointer for a
    // counted text of 0 bytes.
    if (length <= 0)
        return 0;
    if (buffer == nullptr)
        throw IO_Exception(-1);
    // The source gets a single call, so a short count is treated as the end of the data and is not
    // retried.
    if (Read(buffer, length) < length)
        throw IO_Exception(-1);
    return length;
}

std::wstring IO_InputDataStream::ReadString(int encoding) {
    switch (encoding) {
    case IO_ENCODE_ANSI:
    case IO_ENCODE_UTF16LE:
    case IO_ENCODE_UTF16BE:
        return ReadTerminatedString(encoding);
    case IO_ENCODE_UTF8:
        return ReadUtf8String();
    default:
        throw IO_Exception(4);
    }
}

int IO_InputDataStream::ReadUnit(int encoding) {
    if (encoding == IO_ENCODE_ANSI)
        return ReadByte();
    const int first = ReadByte();
    const int second = ReadByte();
    return encoding == IO_ENCODE_UTF16LE ? (second << 8) | first : (first << 8) | second;
}

// Units are 0 to 0xFFFF, so the -1 for a missing unit can never match the LF that the caller looks
// for.
int IO_InputDataStream::PeekUnit(int encoding) {
    unsigned char bytes[2];
    const int width = encoding == IO_ENCODE_ANSI ? 1 : 2;
    if (PeekRead(bytes, width) < width)
        return -1;
    if (width == 1)
        return bytes[0];
    return encoding == IO_ENCODE_UTF16LE ? (bytes[1] << 8) | bytes[0] : (bytes[0] << 8) | bytes[1];
}

std::wstring IO_InputDataStream::ReadTerminatedString(int encoding) {
    std::wstring text;
    for (;;) {
        // The terminator is consumed but not returned. A source that ends before one makes
        // ReadUnit throw, and the text gathered so far is lost.
        const int unit = ReadUnit(encoding);
        if (unit == 0 || unit == '\n')
            return text;
        if (unit == '\r') {
            // Only the LF of a CR LF pair belongs to the line end; a lone CR keeps the next
            // character in the stream, where it starts the following text.
            if (PeekUnit(encoding) == '\n')
                Skip(encoding == IO_ENCODE_ANSI ? 1 : 2);
            return text;
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
}

std::wstring IO_InputDataStream::ReadUtf8String() {
    // ReadShort extends the sign, so the mask restores large counts: 80 00 arrives as -32768 and
    // becomes 32768.
    const int count = ReadShort() & 0xFFFF;
    std::vector<unsigned char> bytes(static_cast<size_t>(count));
    ReadFull(bytes.data(), count);

    std::wstring text;
    text.reserve(bytes.size());
    // The bound is the counted block, so a sequence cut off at its end throws instead of taking
    // bytes that belong to the next value.
    const auto continuation = [&](size_t at) -> int {
        if (at >= bytes.size() || (bytes[at] & 0xC0) != 0x80)
            throw IO_Exception(2);
        return bytes[at] & 0x3F;
    };
    for (size_t i = 0; i < bytes.size();) {
        const int lead = bytes[i];
        // The count alone ends this text, so 0, CR and LF are kept as ordinary characters.
        if (lead < 0x80) {
            text.push_back(static_cast<wchar_t>(lead));
            i += 1;
        } else if (lead >= 0xC0 && lead <= 0xDF) {
            // C3 A9 gives (3 << 6) | 0x29, which is U+00E9.
            text.push_back(static_cast<wchar_t>(((lead & 0x1F) << 6) | continuation(i + 1)));
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            const int b1 = continuation(i + 1);
            const int b2 = continuation(i + 2);
            text.push_back(static_cast<wchar_t>(((lead & 0x0F) << 12) | (b1 << 6) | b2));
            i += 3;
        } else {
            throw IO_Exception(2);
        }
    }
    return text;
}
