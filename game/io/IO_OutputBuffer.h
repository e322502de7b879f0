// An output stream into a block of memory that it owns and grows on demand. `size` is the
// extent of the content written so far; the write position may be moved back over it, so a
// writer can patch a length field after the fact.
#pragma once

#include "game/io/IO_OutputStream.h"

#include <cstdint>
#include <memory>

class IO_OutputBuffer : public IO_OutputStream {
public:
    IO_OutputBuffer() = default;
    IO_OutputBuffer(const IO_OutputBuffer&) = delete;
    IO_OutputBuffer& operator=(const IO_OutputBuffer&) = delete;

    // Replaces any old block with `capacity` fresh zero bytes; size and position start at 0.
    // False (and the buffer is left closed) for a negative capacity or when memory runs out.
    bool Open(int capacity);
    void Close();

    unsigned char* GetBase() { return base.get(); }
    // Where the next byte goes.
    unsigned char* GetBuffer() { return base.get() + position; }

    // 1, or 0 when the block cannot grow any further.
    int Write(int byte) override;
    // All `length` bytes, or 0 when the block cannot grow to hold them.
    int Write(void const* buffer, int length) override;
    // Moves the write position within [0, size] and returns it.
    int Seek(int offset, int origin);
    int GetPosition() const { return position; }
    int GetOutputSize() override { return size; }
    // Declares the first `newSize` bytes of the block the content; false when it exceeds the
    // capacity (or is negative), and nothing changes.
    bool SetSize(int newSize);
    int GetMaxSize() const { return capacity; }

private:
    // Makes room for `needed` bytes in all, growing to at least twice the capacity.
    bool Reserve(int64_t needed);

    std::unique_ptr<unsigned char[]> base;
    int size = 0;
    int position = 0;
    int capacity = 0;
};
