/*
 * Keeps bytes in a fixed ring and hands them back in the order they came. Writes move writeIndex
 * and raise count, reads and skips move readIndex and lower it. The two indexes are equal both
 * when the ring is empty and when it is full, so count alone tells these apart. A closed ring has
 * capacity and count 0, which makes it refuse writes and reads alike before any index arithmetic.
 */
#include "game/io/IO_CircularBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

bool IO_CircularBuffer::Open(int newCapacity) {
    Close();
    // A ring of no bytes could never hold one, and its index arithmetic would divide by zero.
    if (newCapacity <= 0)
        return false;
    ring.reset(new (std::nothrow) unsigned char[static_cast<size_t>(newCapacity)]());
    if (!ring)
        return false;
    capacity = newCapacity;
    return true;
}

void IO_CircularBuffer::Close() {
    ring.reset();
    capacity = 0;
    count = 0;
    readIndex = 0;
    writeIndex = 0;
}

int IO_CircularBuffer::Write(int byte) {
    if (count >= capacity)
        return -1;
    ring[static_cast<size_t>(writeIndex)] = static_cast<unsigned char>(byte);
    writeIndex = (writeIndex + 1) % capacity;
    ++count;
    return 1;
}

int IO_CircularBuffer::Write(void const* buffer, int length) {
    if (count >= capacity)
        return -1;
    if (buffer == nullptr || length <= 0)
        return 0;
    auto const* in = static_cast<unsigned char const*>(buffer);
    // The block is copied in two pieces, up to the ring's end and then from its start. With
    // capacity 8, writeIndex 6, an empty ring and 5 bytes, first is 2, the other 3 go to the front
    // and writeIndex becomes 3.
    const int n = std::min(length, capacity - count);
    const int first = std::min(n, capacity - writeIndex);
    std::memcpy(ring.get() + writeIndex, in, static_cast<size_t>(first));
    std::memcpy(ring.get(), in + first, static_cast<size_t>(n - first));
    // A first piece that exactly reaches the end fails this test, so the index becomes n - first,
    // which is 0 when nothing wrapped, and never equals capacity.
    writeIndex = first < capacity - writeIndex ? writeIndex + first : n - first;
    count += n;
    return n;
}

// The indexes stay untouched here: Read stores the returned index, while PeekRead ignores it and
// so leaves the bytes queued. Callers must have limited length to count.
int IO_CircularBuffer::CopyOut(int index, unsigned char* out, int length) const {
    const int first = std::min(length, capacity - index);
    std::memcpy(out, ring.get() + index, static_cast<size_t>(first));
    std::memcpy(out + first, ring.get(), static_cast<size_t>(length - first));
    return first < capacity - index ? index + first : length - first;
}

int IO_CircularBuffer::Read() {
    const int byte = PeekRead();
    if (byte >= 0) {
        readIndex = (readIndex + 1) % capacity;
        --count;
    }
    return byte;
}

int IO_CircularBuffer::Read(void* buffer, int length) {
    if (count <= 0)
        return -1;
    if (buffer == nullptr || length <= 0)
        return 0;
    const int n = std::min(length, count);
    readIndex = CopyOut(readIndex, static_cast<unsigned char*>(buffer), n);
    count -= n;
    return n;
}

int IO_CircularBuffer::PeekRead() {
    if (count <= 0)
        return -1;
    return ring[static_cast<size_t>(readIndex)];
}

int IO_CircularBuffer::PeekRead(void* buffer, int length) {
    if (count <= 0)
        return -1;
    if (buffer == nullptr || length <= 0)
        return 0;
    const int n = std::min(length, count);
    CopyOut(readIndex, static_cast<unsigned char*>(buffer), n);
    return n;
}

int IO_CircularBuffer::Skip(int skipped) {
    const int n = std::clamp(skipped, 0, count);
    if (n > 0) {
        // The sum is formed in 64 bits because readIndex + n can exceed an int in a very large
        // ring.
        readIndex = static_cast<int>((static_cast<long long>(readIndex) + n) % capacity);
        count -= n;
    }
    return 0;
}
