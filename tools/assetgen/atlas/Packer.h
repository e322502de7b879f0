// Packs named pictures onto one atlas page with a skyline (bottom-left) packer, trying page
// sizes from small to 2048 x 2048 and keeping the first that holds everything.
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
// Free pixels around every frame; the ring next to a frame repeats its edge pixels so that
// linear filtering at a frame's border never picks up a neighbour.
inline constexpr int kFramePadding = 2;

// Places rectangles of the given sizes; nullopt when they do not fit the largest page.
std::optional<PackedPage> packFrames(const std::vector<std::pair<std::string, std::pair<int, int>>>& sizes);
// Draws the pictures at their places, with the edge ring.
Image composePage(const PackedPage& page, const std::vector<const Image*>& pictures);

} // namespace ag
