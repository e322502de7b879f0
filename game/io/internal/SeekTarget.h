// Where a seek lands in a stream of `size` bytes read or written up to `position`: origin and
// offset as IO_SEEK_SET/CUR/END give them (an unknown origin stays put), clamped into [0, size].
// Worked in 64 bits so that an offset near the int limits cannot overflow before clamping.
#pragma once

#include "game/io/IO_InputStream.h"

#include <algorithm>
#include <cstdint>

namespace io_detail {

inline int SeekTarget(int position, int size, int offset, int origin) {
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
    return static_cast<int>(std::clamp<int64_t>(target, 0, size));
}

} // namespace io_detail
