// A picture in memory: width x height pixels of straight-alpha RGBA, rows top to bottom.
// This is what every painter produces and every writer (PNG, JPEG, atlas page) consumes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ag {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // Copies `src` with its top-left corner at (x, y); the caller keeps it inside.
    void blit(const Image& src, int x, int y) {
        for (int row = 0; row < src.height; ++row) {
            const uint8_t* from = src.pixel(0, row);
            uint8_t* to = pixel(x, y + row);
            std::copy(from, from + static_cast<size_t>(src.width) * 4, to);
        }
    }
};

} // namespace ag
