// Cutting a quad, already in design points, to a clip rectangle. An upright quad (its edges
// along the axes, whatever way its picture is turned or mirrored) is cut exactly: the corners
// move to the rectangle's edges and take the texture coordinates and colours found there. A
// quad turned by another angle cannot be cut into one quad; it is kept whole if it reaches into
// the rectangle.
#pragma once

#include "engine/render/Quad.h"

#include <optional>

namespace eng {

// What is left of the quad inside `clip`, or nothing when no part of it is inside.
std::optional<Quad> clipQuad(const Quad& quad, const Rect& clip);

} // namespace eng
