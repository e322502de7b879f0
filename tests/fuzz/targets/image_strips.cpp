// Pictures from untrusted bytes: the header reader and the strip decoder must give a sane
// picture or nothing, and strips of any height must give exactly the pixels of a whole decode.
#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto info = eng::readImageInfo(bytes);
    auto strips = eng::ImageStripDecoder::open(bytes);
    if (info.has_value() != (strips != nullptr))
        __builtin_trap();
    if (!info)
        return 0;
    if (!eng::isAcceptedImageSize(uint64_t(info->width), uint64_t(info->height)))
        __builtin_trap();
    // Headers may promise far more than the bytes hold; decoding a giant is not what this tests.
    if (static_cast<size_t>(info->width) * info->height > 1u << 22)
        return 0;
    const auto whole = eng::decodeImage(bytes);
    const size_t stride = static_cast<size_t>(info->width) * 4;
    std::vector<uint8_t> rows(stride * info->height);
    const int stripRows = 1 + static_cast<int>(size % 7);
    bool complete = true;
    for (int y = 0; y < info->height && complete; y += stripRows)
        complete = strips->readRows(rows.data() + stride * y, std::min(stripRows, info->height - y));
    if (complete != whole.has_value())
        __builtin_trap();
    if (whole && (whole->width != info->width || whole->height != info->height || whole->pixels != rows))
        __builtin_trap();
    return 0;
}
