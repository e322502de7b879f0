/*
 * Draws sprite tiles through the engine's renderer, one quad per call. The constructor pushes the
 * node's matrix and the destructor pops it, so the object's lifetime brackets the drawing, and
 * nested canvases must end in reverse order.
 */
#include "game/spx/SPX_RendererCanvas.h"

#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

SPX_RendererCanvas::SPX_RendererCanvas(eng::Renderer& renderer_, const eng::AffineTransform& nodeToWorld)
    : renderer(renderer_) {
    renderer.modelView().push();
    renderer.modelView().multiply(nodeToWorld);
}

SPX_RendererCanvas::~SPX_RendererCanvas() {
    renderer.modelView().pop();
}

eng::Quad SPX_RendererCanvas::MakeQuad(const SPX_TileQuad& tile) {
    const float tw = tile.texture ? float(tile.texture->pixelsWide()) : 0.0f;
    const float th = tile.texture ? float(tile.texture->pixelsHigh()) : 0.0f;
    eng::Quad quad;
    for (int i = 0; i < 4; ++i) {
        eng::Vertex& corner = quad.corners[i];
        corner.position = tile.Corner(i);
        corner.color = {255, 255, 255, 255};
        const eng::Vec2 pixel = tile.CornerPixel(i);
        // Pixel 32 of a 128 pixel wide texture gives 0.25; the size test keeps a missing or empty
        // texture from dividing by zero.
        corner.u = tw > 0 ? pixel.x / tw : 0.0f;
        corner.v = th > 0 ? pixel.y / th : 0.0f;
    }
    return quad;
}

void SPX_RendererCanvas::DrawTile(const SPX_TileQuad& tile) {
    if (!tile.texture)
        return;
    eng::DrawState state;
    state.texture = tile.texture;
    const eng::Quad quad = MakeQuad(tile);
    renderer.drawQuads(std::span<const eng::Quad>(&quad, 1), state);
}
