/*
 * Stores written bytes in one heap block. Both writes call Reserve first, then copy at the write
 * position and raise the size if they passed the old end. Capacity bounds both size and position,
 * and Close resets all of them together with the block. Writing works without Open, since Reserve
 * can start from an empty block.
 */
#include "game/io/IO_OutputBuffer.h"

#include "game/io/IO_InputStream.h"
#include "game/io/internal/SeekTarget.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr int64_t kMinimumGrowth = 1024;
constexpr int64_t kLargestBlock = std::numeric_limits<int>::max();

} // namespace

bool IO_OutputBuffer::Open(int newCapacity) {
    Close();
    if (newCapacity < 0)
        return false;
    // A zero capacity still yields a non-null pointer, so the test below catches only a failed
    // allocation.
    base.reset(new (std::nothrow) unsigned char[static_cast<size_t>(newCapacity)]());
    if (!base)
        return false;
    capacity = newCapacity;
    return true;
}

void IO_OutputBuffer::Close() {
    base.reset();
    size = 0;
    position = 0;
    capacity = 0;
}

bool IO_OutputBuffer::Reserve(int64_t needed) {
    if (needed <= capacity)
        return true;
    // Positions are ints, so the block can never outgrow what an int can index.
    if (needed > kLargestBlock)
        return false;
    // Capacity 1500 with 1501 needed gives 3000; capacity 0 with 1 needed gives 1024.
    int64_t wanted = std::max(int64_t{capacity} * 2, needed);
    if (wanted < kMinimumGrowth && capacity < kMinimumGrowth)
        wanted = kMinimumGrowth;
    wanted = std::min(wanted, kLargestBlock);
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[static_cast<size_t>(wanted)]());
    if (!grown)
        return false;
    if (size > 0)
        std::memcpy(grown.get(), base.get(), static_cast<size_t>(size));
    // The old block goes only after the copy, so a failed allocation changes nothing; pointers
    // taken from GetBase or GetBuffer before the growth are invalid afterwards.
    base = std::move(grown);
    capacity = static_cast<int>(wanted);
    return true;
}

int IO_OutputBuffer::Write(int byte) {
    if (!Reserve(int64_t{position} + 1))
        return 0;
    base[static_cast<size_t>(position++)] = static_cast<unsigned char>(byte);
    // Overwriting earlier bytes keeps the size: one byte at position 4 of 10 leaves it at 10.
    size = std::max(size, position);
    return 1;
}

int IO_OutputBuffer::Write(void const* buffer, int length) {
    if (buffer == nullptr || length <= 0 || !Reserve(int64_t{position} + length))
        return 0;
    std::memcpy(base.get() + position, buffer, static_cast<size_t>(length));
    position += length;
    size = std::max(size, position);
    return length;
}

int IO_OutputBuffer::Seek(int offset, int origin) {
    position = io_detail::SeekTarget(position, size, offset, origin);
    return position;
}

bool IO_OutputBuffer::SetSize(int newSize) {
    if (newSize < 0 || newSize > capacity)
        return false;
    size = newSize;
    return true;
}
