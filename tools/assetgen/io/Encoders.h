// Picture encoders. Both produce the same bytes for the same pixels on every run: no time
// stamps, no encoder comments, fixed settings.
#pragma once

#include "tools/assetgen/core/Image.h"

#include <cstdint>
#include <vector>

namespace ag {

// 8-bit PNG, non-interlaced, written for the game's loader: colours premultiplied by alpha (a
// text chunk "Alpha" = "premultiplied" says so, and the loader skips that pass), grey and alpha
// only when every pixel is grey (the loader keeps those as luminance-alpha textures), rows not
// filtered and deflated at level 9. Measured on the atlases against libpng's default (adaptive
// filters, level 6): they decode in about half the time (outFram 58 -> 26 ms, game_ui 47 -> 22,
// futura-48 16 -> 7), and the flat art packs about as small (1.05 -> 0.91 MB, 0.66 -> 0.79,
// 0.59 -> 0.41).
std::vector<uint8_t> encodePng(const Image& image);
// An atlas page: as `encodePng`, but a page of colour whose look survives 16 levels a channel
// (io/FourBit.h) is written dithered to them, with a significant-bits chunk of 4 saying so; the
// loader keeps such a page as an RGBA4444 texture, half the memory of RGBA8888. `scale` is the
// largest the game draws the page at: drawn smaller, its dither averages over more texels.
std::vector<uint8_t> encodeAtlasPage(const Image& page, double scale = 1);
// Baseline JPEG of the colour channels (alpha is dropped; painters of .jpg names paint opaque).
std::vector<uint8_t> encodeJpeg(const Image& image, int quality = 88);

} // namespace ag
