// What a decoder fed untrusted bytes must give: a whole picture of an accepted size with exactly
// its pixels, or nothing. A few bytes that declare a huge size must not make it allocate that
// size first (libFuzzer's -malloc_limit_mb catches that).
#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>

inline void checkDecodedPicture(const std::optional<eng::Image>& image) {
    if (!image)
        return;
    if (!eng::isAcceptedImageSize(uint64_t(image->width), uint64_t(image->height)) ||
        image->pixels.size() != size_t(image->width) * size_t(image->height) * 4)
        __builtin_trap();
    // Every pixel is read, as an upload reads it.
    static volatile unsigned sink = 0;
    unsigned sum = 0;
    for (uint8_t byte : image->pixels)
        sum += byte;
    sink = sink + sum;
}
