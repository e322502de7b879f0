// Packs named pictures onto one atlas page with a skyline (bottom-left) packer, trying page
// widths up to 2048 and keeping the page of least area, cropped to what it holds (pages need not
// be powers of two: GLES2 draws such textures with clamped edges and no mipmaps).
#pragma once

#include "tools/assetgen/core/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace ag {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0; // top-left origin on the page
};

struct PackedPage {
    int width = 0, height = 0;
    std::vector<PackedFrame> frames; // in the order the pictures were given
};

inline constexpr int kMaxPageSize = 2048;
inline constexpr int kPageStep = 32;
// Free pixels around every frame; the ring next to a frame repeats its edge pixels so that
// linear filtering at a frame's border never picks up a neighbour.
inline constexpr int kFramePadding = 2;

// Places rectangles of the given sizes; nullopt when they do not fit the largest page.
std::optional<PackedPage> packFrames(const std::vector<std::pair<std::string, std::pair<int, int>>>& sizes);
// Draws the pictures at their places, with the edge ring.
Image composePage(const PackedPage& page, const std::vector<const Image*>& pictures);

} // namespace ag
