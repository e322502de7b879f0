// Atlas pages at 16 bits a texel. A page of flat art keeps its look with 16 levels a channel
// once its colours are dithered, and then takes half the memory on the GPU (RGBA4444). Whether
// a page does is measured, not guessed: the page is dithered, both copies are averaged over
// blocks of 2 x 2 screen pixels (2 x 2 texels for a page drawn at the design size, more for one
// the game only draws smaller: how the game's screen comparisons look at frames), and the page
// goes to 4 bits only when nearly every block stays within a few levels of the original.
#pragma once

#include <cstdint>
#include <vector>

namespace ag {

// Dithers premultiplied RGBA rows to the levels v * 17 with a 2 x 2 ordered pattern. Alpha 0 and
// 255 stay exact (no transparent texel gains a speck, no opaque one a hole), and no colour comes
// out above its alpha.
void ditherToFourBits(std::vector<uint8_t>& rgba, int width, int height);

// The share of `block` x `block` squares in which some channel's average differs by more than
// `tolerance`.
double farBlockShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height,
                     int tolerance, int block = 2);

// The side of the square of texels that 2 x 2 screen pixels cover on a page drawn at `scale`
// (at most 1) of its size: 2 at the design size, 3 at 0.6.
int blockForScale(double scale);

// Whether dithered rows `fourBit` stand close enough for `original` (premultiplied RGBA) on a page
// the game draws at `scale` of its size at the most.
bool closeEnoughAtFourBits(const std::vector<uint8_t>& original, const std::vector<uint8_t>& fourBit,
                           int width, int height, double scale = 1);

} // namespace ag
