// The ".sprite" animation format as the game reads it, from the writing side: magic "SPX3",
// a version byte, then counted tables (int16 counts, big-endian) of bitmaps, tile sets,
// frames and actions. Coordinates are pixels relative to the figure's origin, y down.
//
// Orientation codes place a tile's pixel (u, v) (w x h tile, element offset X, Y) at:
//   0 (X+u, Y+v)      1 (X+u, Y+h-v)    2 (X+w-u, Y+v)    3 (X+w-u, Y+h-v)
//   4 (X+v, Y+u)      5 (X+h-v, Y+u)    6 (X+v, Y+w-u)    7 (X+h-v, Y+w-u)
// so every code keeps the tile in the box whose top-left corner is (X, Y); codes 4 to 7 swap
// the tile's width and height, 5 turns it a quarter clockwise and 6 anticlockwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag::spx {

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // corners, y down
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    bool empty() const { return x2 <= x1 || y2 <= y1; }
    Rect united(const Rect& o) const;
    Rect inset(int d) const { return {x1 + d, y1 + d, x2 - d, y2 - d}; }
};

struct Tile {
    int x = 0, y = 0, width = 0, height = 0; // in the bitmap
};

struct Element {
    int tile = 0;
    int transform = 0;
    int x = 0, y = 0;
};

struct Frame {
    std::vector<Element> elements; // first one lowest
    std::vector<Rect> boxes;       // box 0 the head, then the body
    Rect bounds;
};

struct Action {
    std::string name;
    std::vector<std::pair<int, int>> items; // frame index, delay in ms
};

struct SpriteFile {
    std::vector<Tile> tiles; // one list tile set over bitmap 0
    std::vector<Frame> frames;
    std::vector<Action> actions;
};

// The rectangle a tile occupies for an element at (x, y) with the code (see above).
Rect occupied(const Tile& tile, int transform, int x, int y);
// The element offset that puts the tile's occupied rectangle's top-left corner at (left, top).
Element place(int tileIndex, const Tile& tile, int transform, int left, int top);

std::vector<uint8_t> encode(const SpriteFile& file, int version = 12);

} // namespace ag::spx
