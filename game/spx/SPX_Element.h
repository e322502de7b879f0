// The things a frame draws. The file format knows one kind, the tile element, which places
// one tile of a list tile set at an offset with an orientation code.
#pragma once

class SPX_Sprite;
class SPX_Data;
struct SPX_Tile;
struct SPX_Bitmap;

class SPX_Element {
public:
    virtual ~SPX_Element() = default;
    // Draws the element for `sprite`, offset by (x, y) in the frame's y-down space.
    virtual void Render(SPX_Sprite* sprite, float x, float y) {
        (void)sprite;
        (void)x;
        (void)y;
    }

    int value = 0; // kept with the element, not interpreted
    float x = 0, y = 0;
    int transform = 0; // orientation code 0..7
};

class SPX_TileElement : public SPX_Element {
public:
    void Render(SPX_Sprite* sprite, float x, float y) override;

    // The tile this element shows and the bitmap it is cut from, or false when the element
    // cannot be drawn: an index outside the tables, a grid tile set, a bitmap without image.
    bool ResolveTile(const SPX_Data& data, const SPX_Tile*& tile, const SPX_Bitmap*& bitmap) const;

    int tileSetIndex = 0;
    int tileIndex = 0;
};
