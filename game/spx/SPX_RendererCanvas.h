// The canvas a sprite draws on during the engine's draw pass: each tile becomes one textured
// quad through the renderer's custom-drawing path, under the node's model-view matrix, with
// opaque white corners (a figure ignores its node's opacity and colour) and the normal blend.
#pragma once

#include "engine/base/Geometry.h"
#include "game/spx/SPX_TileCanvas.h"

namespace eng {
class Renderer;
struct Quad;
} // namespace eng

class SPX_RendererCanvas : public SPX_TileCanvas {
public:
    SPX_RendererCanvas(eng::Renderer& renderer, const eng::AffineTransform& nodeToWorld);
    ~SPX_RendererCanvas() override;
    SPX_RendererCanvas(const SPX_RendererCanvas&) = delete;
    SPX_RendererCanvas& operator=(const SPX_RendererCanvas&) = delete;

    void DrawTile(const SPX_TileQuad& quad) override;

    // The engine quad for a tile: corners in node space, texture coordinates as fractions of
    // the texture's pixel size.
    static eng::Quad MakeQuad(const SPX_TileQuad& quad);

private:
    eng::Renderer& renderer;
};
