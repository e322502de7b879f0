/*
 * Turns a tile element's two file indices into a texture and a pixel rectangle and hands them to
 * the sprite being drawn. Lookups go through one bounds-checked helper, so an index that points
 * nowhere makes the element draw nothing.
 */
#include "game/spx/SPX_Element.h"

#include "game/spx/SPX_Data.h"
#include "game/spx/SPX_Sprite.h"

namespace {

template <class T> const T* entry(const std::vector<T>& table, int index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)]
                                                                   : nullptr;
}

} // namespace

bool SPX_TileElement::ResolveTile(const SPX_Data& data, const SPX_Tile*& tile,
                                  const SPX_Bitmap*& bitmap) const {
    const SPX_TileSet* set = entry(data.tileSets, tileSetIndex);
    // Grid tile sets carry no rectangles, so there is nothing to cut a tile from.
    if (!set || set->mode != SPX_TILESET_LIST)
        return false;
    // When this returns false the outputs may be null or only half set, so callers must go by the
    // result.
    tile = entry(set->tiles, tileIndex);
    bitmap = entry(data.bitmaps, set->bitmapIndex);
    return tile && bitmap && bitmap->texture;
}

void SPX_TileElement::Render(SPX_Sprite* sprite, float offsetX, float offsetY) {
    const SPX_Data* data = sprite ? sprite->GetData() : nullptr;
    const SPX_Tile* tile = nullptr;
    const SPX_Bitmap* bitmap = nullptr;
    if (!data || !ResolveTile(*data, tile, bitmap))
        return;
    const eng::Rect& r = tile->rect;
    // Passed as corners, not sizes: x 16 with width 8 goes over as 16 and 24.
    sprite->SPX_RenderTexture(bitmap->texture.get(), r.minX(), r.minY(), r.maxX(), r.maxY(), transform,
                              offsetX + x, offsetY + y);
}
