#include "tools/assetgen/io/FourBit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ag {
namespace {

// A page goes to 4 bits when all but 1 % of its 2 x 2 blocks stay within 5 levels of the
// original. Measured on the pack: flat art has 0.1 to 0.9 % of its blocks further off, pages of
// fine gradients (the front end's main page and its menu page) 1.1 to 1.8 %, where the dither
// shows. Nothing stricter passes any page: a block across an anti-aliased edge is easily 3
// levels off (17 levels a step), so a page's figure is not a screen comparison's.
constexpr int kTolerance = 5;
constexpr double kStrayShare = 0.01;

} // namespace

void ditherToFourBits(std::vector<uint8_t>& rgba, int width, int height) {
    // A 2 x 2 threshold pattern: any 2 x 2 window of texels, wherever it falls, holds each of the
    // four thresholds once, so its average is within an eighth of a level of the original's
    // however a sprite is placed on the screen. Error diffusion keeps only larger areas right.
    static constexpr int kThreshold[2][2] = {{1, 5}, {7, 3}}; // eighths of a level
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            const int t = kThreshold[y % 2][x % 2];
            // v / 17 levels, moved up by the threshold and floored: 0 and 255 stay as they are.
            auto level = [t](int v) { return std::min(15, (v * 8 + t * 17) / (17 * 8)) * 17; };
            const int alpha = level(px[3]);
            px[3] = static_cast<uint8_t>(alpha);
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<uint8_t>(std::min(level(px[c]), alpha));
        }
}

double farBlockShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                     int tolerance, int block) {
    size_t blocks = 0, far = 0;
    const size_t w = static_cast<size_t>(width);
    for (int y = 0; y + block <= height; y += block)
        for (int x = 0; x + block <= width; x += block) {
            ++blocks;
            for (int c = 0; c < 4; ++c) {
                int difference = 0;
                for (int dy = 0; dy < block; ++dy)
                    for (int dx = 0; dx < block; ++dx) {
                        const size_t at = ((static_cast<size_t>(y) + dy) * w + x + dx) * 4 + c;
                        difference += a[at] - b[at];
                    }
                if (std::abs(difference) > tolerance * block * block) {
                    ++far;
                    break;
                }
            }
        }
    return blocks ? static_cast<double>(far) / static_cast<double>(blocks) : 0.0;
}

int blockForScale(double scale) {
    return std::max(2, static_cast<int>(std::lround(2 / std::clamp(scale, 0.1, 1.0))));
}

bool closeEnoughAtFourBits(const std::vector<uint8_t>& original, const std::vector<uint8_t>& fourBit,
                           int width, int height, double scale) {
    return farBlockShare(original, fourBit, width, height, kTolerance, blockForScale(scale)) <= kStrayShare;
}

} // namespace ag
