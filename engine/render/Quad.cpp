/*
 * Builds upright quads, pairing minY with v1 and maxY with v0, because v runs down the image while
 * y runs up.
 */
#include "engine/render/Quad.h"

namespace eng {

Quad makeQuad(const Rect& rect, Color4B color, float u0, float v0, float u1, float v1) {
    Quad q;
    q.corners[0] = {{rect.minX(), rect.minY()}, color, u0, v1};
    q.corners[1] = {{rect.minX(), rect.maxY()}, color, u0, v0};
    q.corners[2] = {{rect.maxX(), rect.maxY()}, color, u1, v0};
    q.corners[3] = {{rect.maxX(), rect.minY()}, color, u1, v1};
    return q;
}

} // namespace eng
