// Picture encoders. Both produce the same bytes for the same pixels on every run: no time
// stamps, no encoder comments, fixed settings.
#pragma once

#include "tools/assetgen/core/Image.h"

#include <cstdint>
#include <vector>

namespace ag {

// 8-bit RGBA PNG, non-interlaced.
std::vector<uint8_t> encodePng(const Image& image);
// Baseline JPEG of the colour channels (alpha is dropped; painters of .jpg names paint opaque).
std::vector<uint8_t> encodeJpeg(const Image& image, int quality = 88);

} // namespace ag
