// A typed big-endian reader over another input stream, which it does not own. Every typed
// read that runs out of bytes throws IO_Exception(-1); plain Read() never throws.
#pragma once

#include "game/io/IO_InputStream.h"

#include <cstdint>
#include <string>

// Text encodings of ReadString.
enum : int {
    IO_ENCODE_ANSI = 1,    // single bytes, up to a terminator
    IO_ENCODE_UTF16LE = 2, // 16-bit units, low byte first, up to a terminator
    IO_ENCODE_UTF16BE = 3, // 16-bit units, high byte first, up to a terminator
    IO_ENCODE_UTF8 = 4,    // a 16-bit big-endian byte count, then that many bytes of UTF-8
};

class IO_InputDataStream : public IO_InputStream {
public:
    IO_InputDataStream() = default;
    ~IO_InputDataStream() override { Close(); }
    IO_InputDataStream(const IO_InputDataStream&) = delete;
    IO_InputDataStream& operator=(const IO_InputDataStream&) = delete;

    // Attaches `stream` (not owned); false for null.
    bool Open(IO_InputStream* stream);
    void Close() { source = nullptr; }

    using IO_InputStream::PeekRead;
    int Read() override;
    int Read(void* buffer, int length) override;
    int Seek(int offset, int origin) override;
    int GetPosition() override;
    int GetInputSize() override;
    // Peeks and skips are forwarded too, so that they work over a source that cannot seek
    // back (a ring buffer), where the defaults would lose the bytes they peeked.
    int PeekRead() override;
    int PeekRead(void* buffer, int length) override;
    int Skip(int count) override;

    // One byte, 0..255.
    int ReadByte();
    // Two bytes, sign-extended. Both reads always happen, so a short source is consumed to its end.
    int ReadShort();
    // Four bytes as a signed 32-bit value; all four reads always happen.
    int ReadInt();
    // The high 32 bits, then the low 32 bits taken unsigned.
    int64_t ReadInt64();
    // Exactly `length` bytes into `buffer`; returns the length.
    int ReadFull(void* buffer, int length);
    // One text in the given encoding. Codes 1-3 end at a unit 0, LF or CR (an LF right after
    // a CR is consumed with it); code 4 is counted. Other codes throw IO_Exception(4),
    // malformed UTF-8 throws IO_Exception(2).
    std::wstring ReadString(int encoding);

private:
    std::wstring ReadTerminatedString(int encoding);
    std::wstring ReadUtf8String();
    // The next 16-bit unit of a terminated text in the given encoding (1 byte for code 1).
    int ReadUnit(int encoding);
    int PeekUnit(int encoding);

    IO_InputStream* source = nullptr;
};
