// Collects the quads of a frame in design space and groups them into runs: a quad that follows
// one with the same draw state joins its run, anything else starts a new run. Each run is one
// draw call. Knows nothing of GL, so the merge rule is testable on its own.
#pragma once

#include "engine/render/Mat4.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace eng {

class QuadBatcher {
public:
    struct Run {
        DrawState state;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    // 16-bit indices address at most 65536 vertices: 16384 quads.
    static constexpr size_t kMaxQuads = 16384;

    explicit QuadBatcher(size_t capacity = kMaxQuads);

    // Adds as many of `quads` as fit, their corners mapped by `toDesign`; returns how many.
    size_t add(std::span<const Quad> quads, const DrawState& state, const Mat4& toDesign);
    size_t capacity() const { return capacity_; }
    size_t quadCount() const { return vertices_.size() / 4; }
    bool isFull() const { return quadCount() >= capacity_; }
    bool isEmpty() const { return vertices_.empty(); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }
    void clear();

private:
    size_t capacity_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

} // namespace eng
