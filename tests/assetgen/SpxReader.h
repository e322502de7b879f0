// A small, independent reader of ".sprite" files and a software renderer of their frames, for
// checking the generated figures: it follows the file layout and the orientation rules
// directly, so a mistake on the writing side shows up as a mismatch here.
#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spxcheck {

struct Box {
    int x1, y1, x2, y2; // as stored: corners, y down
};

struct Tile {
    int x1, y1, x2, y2;
};

struct Element {
    int tileSet, tile, transform, x, y;
};

struct Frame {
    Box bounds;
    std::vector<Element> elements;
    std::vector<Box> boxes;
};

struct Item {
    int frame, delay;
};

struct Action {
    std::string name;
    bool hasDelays;
    Box bounds;
    std::vector<Item> items;
};

struct File {
    int version = 0;
    std::vector<int> bitmapIds;
    std::vector<int> tileSetBitmaps;
    std::vector<std::vector<Tile>> tileSets;
    std::vector<Frame> frames;
    std::vector<Action> actions;
};

// nullopt with a reason in *error when the bytes are not a well-formed file.
std::optional<File> parse(const std::vector<uint8_t>& bytes, std::string* error);

// Draws one frame: every tile element from `sheet` at its offset and orientation, into a
// picture whose pixel (0, 0) is the frame point (originX, originY).
eng::Image render(const File& file, const Frame& frame, const eng::Image& sheet, int originX, int originY,
                  int width, int height);

} // namespace spxcheck
