/*
 * Supplies default stream operations built on the single-byte Read and on Seek. The base Seek just
 * answers -1, so a peek gives its bytes back only in a class that overrides Seek.
 */
#include "game/io/IO_InputStream.h"

int IO_InputStream::Read(void* buffer, int length) {
    if (buffer == nullptr || length <= 0)
        return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    int count = 0;
    // An end partway through keeps the bytes already read and returns their number.
    while (count < length) {
        const int byte = Read();
        if (byte < 0)
            break;
        out[count++] = static_cast<unsigned char>(byte);
    }
    return count;
}

int IO_InputStream::PeekRead() {
    const int byte = Read();
    if (byte < 0)
        return -1;
    Seek(-1, IO_SEEK_CUR);
    return byte;
}

int IO_InputStream::PeekRead(void* buffer, int length) {
    const int count = Read(buffer, length);
    if (count == 0)
        return 0;
    Seek(-count, IO_SEEK_CUR);
    return count;
}

int IO_InputStream::Seek(int, int) {
    return -1;
}

int IO_InputStream::GetPosition() {
    return -1;
}

int IO_InputStream::GetInputSize() {
    return -1;
}

int IO_InputStream::Skip(int count) {
    // The result is that of Seek, not the number of bytes skipped.
    return Seek(count, IO_SEEK_CUR);
}
