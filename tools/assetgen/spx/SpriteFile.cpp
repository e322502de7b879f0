/*
 * Turns a sprite description held in memory into the bytes of the sprite format. encode walks the
 * tiles, frames and actions in that order and sends each value through Bytes, which appends to one
 * growing buffer and hands it over at the end. Frames refer to tiles, and actions to frames, by
 * index, so the vectors' order is part of the output. Values or codes that do not fit their
 * field's checked range raise an exception instead of being cut short.
 */
#include "tools/assetgen/spx/SpriteFile.h"

#include <algorithm>
#include <stdexcept>

namespace ag::spx {

Rect Rect::united(const Rect& o) const {
    // An empty rectangle adds nothing, so a union can start from a default Rect without pulling in
    // the origin.
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return {std::min(x1, o.x1), std::min(y1, o.y1), std::max(x2, o.x2), std::max(y2, o.y2)};
}

// For example, an 8 x 20 tile at (3, 4) with code 5 gives {3, 4, 23, 12}.
Rect occupied(const Tile& t, int k, int x, int y) {
    const bool swapped = k >= 4 && k <= 7;
    const int w = swapped ? t.height : t.width, h = swapped ? t.width : t.height;
    return {x, y, x + w, y + h};
}

// Offset and top-left corner coincide for every code, so the tile's size is not needed here.
Element place(int tileIndex, const Tile&, int k, int left, int top) {
    if (k < 0 || k > 7)
        throw std::logic_error("assetgen: orientation code outside 0..7");
    return {tileIndex, k, left, top};
}

namespace {

class Bytes {
public:
    void u8(int v) { out_.push_back(static_cast<uint8_t>(v)); }
    // Also guards the table counts: a table of more than 32767 entries throws. High byte first, so
    // -2 becomes FF FE.
    void i16(int v) {
        if (v < -32768 || v > 32767)
            throw std::logic_error("assetgen: sprite value does not fit 16 bits");
        const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
        out_.push_back(static_cast<uint8_t>(u >> 8));
        out_.push_back(static_cast<uint8_t>(u));
    }
    void i32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            out_.push_back(static_cast<uint8_t>(u >> shift));
    }
    void rect(const Rect& r) {
        i16(r.x1);
        i16(r.y1);
        i16(r.x2);
        i16(r.y2);
    }
    // Moves the buffer out, so this must be the last call.
    std::vector<uint8_t> take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

} // namespace

std::vector<uint8_t> encode(const SpriteFile& file, int version) {
    Bytes b;
    for (char c : {'S', 'P', 'X', '3'})
        b.u8(c);
    b.u8(version);
    b.i16(1); // one bitmap: id 0, two values the game keeps but does not read
    b.i16(0);
    b.i16(0);
    b.i16(0);
    b.i16(1); // one list tile set over bitmap 0
    b.u8(2);
    b.i16(0);
    b.i16(static_cast<int>(file.tiles.size()));
    for (const Tile& t : file.tiles)
        b.rect({t.x, t.y, t.x + t.width, t.y + t.height});
    b.i16(static_cast<int>(file.frames.size()));
    for (const Frame& f : file.frames) {
        b.i32(0);
        b.rect(f.bounds);
        b.i16(static_cast<int>(f.elements.size()));
        for (const Element& e : f.elements) {
            b.u8(1);
            b.i32(0);
            b.i16(0);
            b.i16(e.tile);
            b.u8(e.transform);
            b.i16(e.x);
            b.i16(e.y);
        }
        b.i16(static_cast<int>(f.boxes.size()));
        for (const Rect& r : f.boxes)
            b.rect(r);
    }
    b.i16(static_cast<int>(file.actions.size()));
    for (const Action& a : file.actions) {
        // Up to 127 the length byte reads the same whether signed or unsigned.
        if (a.name.size() > 127)
            throw std::logic_error("assetgen: action name too long");
        b.u8(static_cast<int>(a.name.size()));
        for (char c : a.name)
            b.u8(static_cast<unsigned char>(c));
        b.u8(1); // every item carries its delay
        // The action's box covers the bounds of every frame it shows. An index outside the frame
        // table makes at() throw, and an action without items gets an all-zero box.
        Rect bounds;
        for (const auto& [frame, delay] : a.items)
            bounds = bounds.united(file.frames.at(static_cast<size_t>(frame)).bounds);
        b.rect(bounds);
        b.i16(static_cast<int>(a.items.size()));
        for (const auto& [frame, delay] : a.items) {
            b.i16(frame);
            b.i32(delay);
        }
    }
    return b.take();
}

} // namespace ag::spx
