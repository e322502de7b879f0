/*
 * Cuts a quad by intersecting its bounding box with the clip rectangle. Quads with no overlap are
 * dropped, and those fully inside or not upright come back unchanged. For the rest, the four
 * corners are sorted by place, and each output corner is sampled from them at the edge it moves
 * to.
 */
#include "engine/render/QuadClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

struct Bounds {
    float left, right, bottom, top;
};

Bounds boundsOf(const Quad& quad) {
    Bounds b{quad.corners[0].position.x, quad.corners[0].position.x, quad.corners[0].position.y,
             quad.corners[0].position.y};
    for (const Vertex& c : quad.corners) {
        b.left = std::min(b.left, c.position.x);
        b.right = std::max(b.right, c.position.x);
        b.bottom = std::min(b.bottom, c.position.y);
        b.top = std::max(b.top, c.position.y);
    }
    return b;
}

// Accepts quarter turns and mirroring, since each corner need only lie near one vertical and one
// horizontal side. The slack absorbs rounding from the transform: 0.2 for a quad 200 wide, and
// never under 0.001.
bool isUpright(const Quad& quad, const Bounds& b) {
    const float slack = 1e-3f * std::max(1.0f, std::max(b.right - b.left, b.top - b.bottom));
    auto near = [slack](float a, float c) { return std::fabs(a - c) <= slack; };
    for (const Vertex& c : quad.corners)
        if (!(near(c.position.x, b.left) || near(c.position.x, b.right)) ||
            !(near(c.position.y, b.bottom) || near(c.position.y, b.top)))
            return false;
    return true;
}

uint8_t mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.color = {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
               mix(a.color.a, b.color.a, t)};
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

} // namespace

std::optional<Quad> clipQuad(const Quad& quad, const Rect& clip) {
    const Bounds b = boundsOf(quad);
    const float left = std::max(b.left, clip.minX()), right = std::min(b.right, clip.maxX());
    const float bottom = std::max(b.bottom, clip.minY()), top = std::min(b.top, clip.maxY());
    // Touching an edge counts as outside, and a quad without width or height is dropped here too.
    if (left >= right || bottom >= top)
        return std::nullopt;
    // Exact comparison works because max and min return one of their arguments unchanged.
    if (left == b.left && right == b.right && bottom == b.bottom && top == b.top)
        return quad;
    if (!isUpright(quad, b) || b.right == b.left || b.top == b.bottom)
        return quad;
    // The quad's own corners by place, so that any point inside can be read off bilinearly.
    const Vertex* at[2][2] = {};
    // Indexed by [right half][top half]. Comparing distances to the two sides, rather than testing
    // equality, tolerates the slack isUpright allows.
    for (const Vertex& c : quad.corners)
        at[c.position.x - b.left > b.right - c.position.x][c.position.y - b.bottom > b.top - c.position.y] =
            &c;
    for (const auto& column : at)
        for (const Vertex* corner : column)
            if (!corner)
                return quad; // two corners in one place: nothing sensible to cut
    // Blends along x at the bottom and top, then along y. For a quad from 0 to 100 cut at x = 25,
    // tx is 0.25, so a `u` running from 0 to 1 starts at 0.25. The position is then set outright,
    // so the corner sits exactly on the clip edge.
    auto sample = [&](float x, float y) {
        const float tx = (x - b.left) / (b.right - b.left), ty = (y - b.bottom) / (b.top - b.bottom);
        Vertex v = mix(mix(*at[0][0], *at[1][0], tx), mix(*at[0][1], *at[1][1], tx), ty);
        v.position = {x, y};
        return v;
    };
    // The corners are changed in a copy, because `at` points into `quad` and later samples still
    // need the original values. Each corner keeps its slot, so the fan order and any turn or
    // mirroring survive.
    Quad out = quad;
    for (Vertex& c : out.corners) {
        const bool rightSide = c.position.x - b.left > b.right - c.position.x;
        const bool topSide = c.position.y - b.bottom > b.top - c.position.y;
        c = sample(rightSide ? right : left, topSide ? top : bottom);
    }
    return out;
}

} // namespace eng
