// Where a sprite's tiles go when it draws: one quad per tile element, in drawing order. The
// sprite works out each quad's place; the canvas turns quads into whatever it draws with, so
// the placement can be checked without a screen.
#pragma once

#include "engine/base/Geometry.h"

namespace eng {
class Texture2D;
}

struct SPX_TileQuad {
    eng::Texture2D* texture = nullptr; // never null for a quad that reaches a canvas
    eng::Rect source;                  // the tile's area in the image, pixels, y down from its top
    // Maps a tile pixel (u, v), v counted down from the tile's top, to the sprite's node space
    // (y up). The quad's corners are the images of (0, 0), (0, h), (w, h), (w, 0).
    eng::AffineTransform placement;

    // Corner i (0..3, triangle-fan order) in node space, and the image pixel drawn there.
    eng::Vec2 Corner(int i) const;
    eng::Vec2 CornerPixel(int i) const;
};

class SPX_TileCanvas {
public:
    virtual ~SPX_TileCanvas() = default;
    virtual void DrawTile(const SPX_TileQuad& quad) = 0;
};
