// The records of a loaded sprite file. Coordinates are pixels relative to the figure's
// origin, y growing downwards; rectangles are (x, y, width, height). Everything here is
// owned by its SPX_Data: frames own their elements, tile sets their tiles.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "game/spx/SPX_Element.h"

#include <cstdint>
#include <memory>
#include <vector>

enum : int { SPX_TILESET_GRID = 1, SPX_TILESET_LIST = 2 };
enum : int { SPX_ELEMENT_TILE = 1 };
inline constexpr int SPX_ACTION_NAME_SIZE = 128;

struct SPX_Bitmap {
    int id = 0;
    int extraA = 0; // kept with the bitmap, not interpreted
    int extraB = 0;
    // The image, from the engine's texture cache; null when it could not be loaded. Held
    // counted so that a cache cleared under a live sprite cannot leave it pointing at nothing.
    eng::RefPtr<eng::Texture2D> texture;
};

struct SPX_Tile {
    eng::Rect rect; // the tile's area in the bitmap's image
};

struct SPX_TileSet {
    virtual ~SPX_TileSet() = default;

    int mode = SPX_TILESET_GRID;
    int bitmapId = 0;
    int bitmapIndex = -1; // into SPX_Data::bitmaps, resolved after loading
    int gridParam1 = 0, gridParam2 = 0, gridParam3 = 0, gridParam4 = 0;
    // gridParam3 * gridParam4 for a grid; the number of tiles read for a list.
    int tileCount = 0;
    std::vector<SPX_Tile> tiles; // list tile sets only
};

struct SPX_SequenceItem {
    int16_t frameIndex = 0;
    int32_t delay = 0; // milliseconds; 0 when the action has no delays
};

using SPX_FrameSequence = std::vector<SPX_SequenceItem>;

struct SPX_Action {
    char name[SPX_ACTION_NAME_SIZE] = {}; // NUL-terminated, at most 127 bytes of text
    eng::Rect bounds;
    SPX_FrameSequence sequence;
};

struct SPX_Frame {
    int value = 0;
    eng::Rect bounds; // its width and height become the sprite's content size
    std::vector<std::unique_ptr<SPX_Element>> elements; // drawn in order, first lowest
    // Stored with origin (x1, y2): the left edge and the larger y of the box as written.
    std::vector<eng::Rect> collides;
    int collideCount = 0;
};
