#include "game/io/IO_InputBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

bool IO_InputBuffer::Open(void const* data, int size_) {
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
    if (position >= size || buffer == nullptr || length <= 0)
        return 0;
    const int count = std::min(length, size - position);
    std::memcpy(buffer, base + position, static_cast<size_t>(count));
    position += count;
    return count;
}

int IO_InputBuffer::Seek(int offset, int origin) {
    // Widened so that an offset near the int limits cannot overflow before clamping.
    int64_t target = position;
    switch (origin) {
    case IO_SEEK_SET:
        target = offset;
        break;
    case IO_SEEK_CUR:
        target = int64_t{position} + offset;
        break;
    case IO_SEEK_END:
        target = int64_t{size} + offset;
        break;
    default:
        break;
    }
    position = static_cast<int>(std::clamp<int64_t>(target, 0, size));
    return position;
}
