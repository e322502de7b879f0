// The abstract byte source of the stream family. Only Read() is required; the rest has
// defaults built on Read() and Seek(), so a stream that cannot seek reports -1 from the
// position queries and peeks by reading.
#pragma once

// Seek origins shared by every stream of the family.
enum : int { IO_SEEK_SET = 0, IO_SEEK_CUR = 1, IO_SEEK_END = 2 };

class IO_InputStream {
public:
    virtual ~IO_InputStream() = default;

    // The next byte as 0..255, or -1 when none is left.
    virtual int Read() = 0;
    // Up to `length` bytes into `buffer`; returns how many were stored (0 for a negative length).
    virtual int Read(void* buffer, int length);
    // The next byte without consuming it, or -1.
    virtual int PeekRead();
    // Up to `length` bytes without consuming them; returns how many.
    virtual int PeekRead(void* buffer, int length);
    // Moves the read position; returns the new position, or -1 when the stream cannot seek.
    virtual int Seek(int offset, int origin);
    virtual int GetPosition();
    virtual int GetInputSize();
    // Moves the read position forward by `count` bytes: Seek(count, IO_SEEK_CUR).
    virtual int Skip(int count);
};
