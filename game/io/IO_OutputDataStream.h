// A typed big-endian writer over another output stream, which it does not own. Every typed
// write that the target does not take whole throws IO_Exception(3); so does a typed write
// with no target attached, so that lost data never passes for written data.
#pragma once

#include "game/io/IO_OutputStream.h"

#include <cstdint>
#include <string>

class IO_OutputDataStream : public IO_OutputStream {
public:
    IO_OutputDataStream() = default;
    ~IO_OutputDataStream() override { Close(); }
    IO_OutputDataStream(const IO_OutputDataStream&) = delete;
    IO_OutputDataStream& operator=(const IO_OutputDataStream&) = delete;

    // Attaches `stream` (not owned); false for null.
    bool Open(IO_OutputStream* stream);
    void Close() { target = nullptr; }

    // Forwarded to the target; -1 when none is attached.
    int Write(int byte) override;
    int Write(void const* buffer, int length) override;
    int GetOutputSize() override;

    void WriteByte(char value);
    // Most significant byte first; a refused byte stops the write before the bytes after it.
    void WriteShort(short value);
    void WriteInt(int value);
    void WriteInt64(long long value);
    // All `length` bytes in one block write; returns the length.
    int WriteFull(void const* buffer, int length);
    // One text in an encoding of IO_InputDataStream::ReadString: 1-3 with no terminator (the
    // reader needs one written after it), 4 with a 16-bit byte count. An encoding outside 1..4
    // or a character the encoding cannot hold throws IO_Exception(4), a UTF-8 form longer than
    // 65535 bytes IO_Exception(2), in both cases before any byte is written.
    void WriteString(const std::wstring& text, int encoding);

private:
    // Writes the `width` low bytes of `value`, most significant first.
    void WriteBigEndian(uint64_t value, int width);

    IO_OutputStream* target = nullptr;
};
