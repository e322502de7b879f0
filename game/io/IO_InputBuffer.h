// An input stream over a block of memory that it reads in place and never owns: the caller
// keeps the block alive while the buffer is open. The read position always stays within
// [0, size]; seeking clamps to that range.
#pragma once

#include "game/io/IO_InputStream.h"

class IO_InputBuffer : public IO_InputStream {
public:
    IO_InputBuffer() = default;
    ~IO_InputBuffer() override { Close(); }
    IO_InputBuffer(const IO_InputBuffer&) = delete;
    IO_InputBuffer& operator=(const IO_InputBuffer&) = delete;

    // Takes the block; false (and nothing changes) for a null pointer or a negative size.
    bool Open(void const* data, int size);
    void Close();

    unsigned char const* GetBase() const { return base; }
    // The unread rest of the block.
    unsigned char const* GetBuffer() const { return base + position; }

    using IO_InputStream::PeekRead;
    int Read() override;
    int Read(void* buffer, int length) override;
    int Seek(int offset, int origin) override;
    int GetPosition() override { return position; }
    int GetInputSize() override { return size; }

private:
    unsigned char const* base = nullptr;
    int size = 0;
    int position = 0;
};
