/*
 * Reads bytes from a borrowed memory block by moving a position through it. Closing sets size to
 * 0, so later reads stop at the position check and do not touch the null base.
 */
#include "game/io/IO_InputBuffer.h"

#include "game/io/internal/SeekTarget.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool IO_InputBuffer::Open(void const* data, int size_) {
    // Checked before Close, so a refused block leaves the current one open at its position.
    if (data == nullptr || size_ < 0)
        return false;
    Close();
    base = static_cast<unsigned char const*>(data);
    size = size_;
    position = 0;
    return true;
}

void IO_InputBuffer::Close() {
    base = nullptr;
    size = 0;
    position = 0;
}

int IO_InputBuffer::Read() {
    if (position >= size)
        return -1;
    return base[position++];
}

int IO_InputBuffer::Read(void* buffer, int length) {
    // The end gives 0 here, whereas the single-byte Read gives -1.
    if (position >= size || buffer == nullptr || length <= 0)
        return 0;
    const int count = std::min(length, size - position);
    std::memcpy(buffer, base + position, static_cast<size_t>(count));
    position += count;
    return count;
}

int IO_InputBuffer::Seek(int offset, int origin) {
    position = io_detail::SeekTarget(position, size, offset, origin);
    return position;
}
