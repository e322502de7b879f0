// The abstract byte sink of the stream family. Only Write(int) is required; block writes
// default to one byte at a time, and a sink that cannot tell its size reports -1.
#pragma once

class IO_OutputStream {
public:
    virtual ~IO_OutputStream() = default;

    // Writes the low byte of `byte`; 1 on success, anything else when the sink refused it.
    virtual int Write(int byte) = 0;
    // Up to `length` bytes from `buffer`, stopping at the first refused byte; returns how many
    // were written (0 for a null buffer or a length that is not positive).
    virtual int Write(void const* buffer, int length);
    virtual int GetOutputSize() { return -1; }
};
