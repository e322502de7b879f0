/*
 * Copies quads into one vertex list in design space and keeps runs of equal draw state over it.
 * Runs follow each other without gaps, in submission order.
 */
#include "engine/render/QuadBatcher.h"

#include <algorithm>

namespace eng {

QuadBatcher::QuadBatcher(size_t capacity) : capacity_(std::clamp<size_t>(capacity, 1, kMaxQuads)) {
    vertices_.reserve(std::min<size_t>(capacity_, 1024) * 4);
}

size_t QuadBatcher::add(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign) {
    // With room for 10 of 16 quads it takes the first 10; the caller has to add the rest after
    // clear().
    const size_t count = std::min(quads.size(), capacity_ - quadCount());
    if (count == 0)
        return 0;
    // Only the last run may be joined, since joining an earlier one would change the drawing
    // order. This must precede the vertex copy, while quadCount() is still the index of the first
    // new quad.
    if (runs_.empty() || !(runs_.back().state == state))
        runs_.push_back({state, quadCount(), 0});
    runs_.back().quadCount += count;
    for (size_t i = 0; i < count; ++i)
        for (const Vertex& corner : quads[i].corners) {
            Vertex v = corner;
            v.position = toDesign.apply(corner.position);
            vertices_.push_back(v);
        }
    return count;
}

void QuadBatcher::clear() {
    vertices_.clear();
    runs_.clear();
}

} // namespace eng
