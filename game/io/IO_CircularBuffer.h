// A bounded first-in first-out queue of bytes: writes append at the write index, reads take
// from the read index, and both wrap around the end of the ring. It refuses with -1 instead
// of overwriting (full) or blocking (empty), and it cannot seek.
#pragma once

#include "game/io/IO_InputStream.h"
#include "game/io/IO_OutputStream.h"

#include <memory>

class IO_CircularBuffer : public IO_InputStream, public IO_OutputStream {
public:
    IO_CircularBuffer() = default;
    IO_CircularBuffer(const IO_CircularBuffer&) = delete;
    IO_CircularBuffer& operator=(const IO_CircularBuffer&) = delete;

    // A fresh, empty ring of `capacity` bytes in place of any old one. False (and the ring is
    // left closed) for a capacity that is not positive or when memory runs out.
    bool Open(int capacity);
    void Close();

    // 1, or -1 when the ring is full.
    int Write(int byte) override;
    // As many of the `length` bytes as there is room for; -1 when the ring is full.
    int Write(void const* buffer, int length) override;
    // The oldest byte 0..255, or -1 when the ring is empty.
    int Read() override;
    // Up to `length` of the oldest bytes; -1 when the ring is empty.
    int Read(void* buffer, int length) override;
    int PeekRead() override;
    int PeekRead(void* buffer, int length) override;
    // Drops up to `count` of the oldest bytes; returns 0.
    int Skip(int count) override;
    int GetInputSize() override { return count; }
    int GetOutputSize() override { return count; }

    int GetCapacity() const { return capacity; }
    int GetReadIndex() const { return readIndex; }
    int GetWriteIndex() const { return writeIndex; }

private:
    // Copies `length` bytes out of the ring from `index`, wrapping; returns the index after.
    int CopyOut(int index, unsigned char* out, int length) const;

    std::unique_ptr<unsigned char[]> ring;
    int capacity = 0;
    int count = 0;
    int readIndex = 0;
    int writeIndex = 0;
};
