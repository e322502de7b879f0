/*
 * Numbers a tile's four corners in one shared order, so corner i in node space and corner i in the
 * image are the same point; i wraps modulo 4.
 */
#include "game/spx/SPX_TileCanvas.h"

namespace {

eng::Vec2 cornerOffset(const eng::Rect& source, int i) {
    const float w = source.size.width;
    const float h = source.size.height;
    switch (i & 3) {
    case 0:
        return {0, 0};
    case 1:
        return {0, h};
    case 2:
        return {w, h};
    default:
        return {w, 0};
    }
}

} // namespace

eng::Vec2 SPX_TileQuad::Corner(int i) const {
    return placement.apply(cornerOffset(source, i));
}

eng::Vec2 SPX_TileQuad::CornerPixel(int i) const {
    return source.origin + cornerOffset(source, i);
}
