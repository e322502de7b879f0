/*
 * Builds the default block write on the virtual Write(int), so a sink only needs the single-byte
 * form.
 */
#include "game/io/IO_OutputStream.h"

int IO_OutputStream::Write(void const* buffer, int length) {
    if (buffer == nullptr || length <= 0)
        return 0;
    auto const* bytes = static_cast<unsigned char const*>(buffer);
    int count = 0;
    while (count < length && Write(int{bytes[count]}) == 1)
        ++count;
    return count;
}
