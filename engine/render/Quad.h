// The unit the batcher draws: four textured, coloured corners. Corners go in triangle-fan
// order (bottom-left, top-left, top-right, bottom-right for an upright quad), so a fan of four
// vertices from a custom draw is a quad as it stands. Texture coordinates are fractions of the
// texture with v running down from the image's top row.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

namespace eng {

struct Vertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
};

struct Quad {
    Vertex corners[4];
};

// Vertex colours are premultiplied (see BlendFunc.h): the colour scaled by the opacity.
constexpr Color4B premultipliedColor(Color3B color, uint8_t opacity) {
    auto scale = [opacity](unsigned char c) { return static_cast<unsigned char>((c * opacity + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

// An upright quad over `rect` (design points) with the texture area [u0, u1] x [v0, v1],
// v0 at the top edge.
Quad makeQuad(const Rect& rect, Color4B color, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);

} // namespace eng
