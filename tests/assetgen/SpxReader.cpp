/*
 * Decodes the bytes of a sprite file into plain structs and paints single frames of it in
 * software. parse() walks the bytes once with a Cursor, in the fixed order magic, version,
 * bitmaps, tile sets, frames, actions; even an unwanted field has to be read to reach the next
 * one. Read errors travel as exceptions inside parse() and leave it as nullopt with a reason.
 * render() follows an element's tile set and tile indexes, which parse() does not check, so it
 * checks them itself.
 */
#include "tests/assetgen/SpxReader.h"

#include <stdexcept>

namespace spxcheck {
namespace {

// Reads big-endian numbers from front to back. It holds a reference, so the vector must outlive
// it. Each read checks its full width first, so a failed one throws with at_ unmoved.
class Cursor {
public:
    explicit Cursor(const std::vector<uint8_t>& b) : bytes_(b) {}
    int u8() {
        need(1);
        return bytes_[at_++];
    }
    int i16() {
        need(2);
        // The high byte comes first and the cast restores the sign: FF FE is 65534 unsigned and
        // becomes -2.
        const int v = static_cast<int16_t>((bytes_[at_] << 8) | bytes_[at_ + 1]);
        at_ += 2;
        return v;
    }
    int32_t i32() {
        need(4);
        // Built in uint32_t because a byte promotes to signed int, where shifting 0x80 or more by
        // 24 runs into the sign bit.
        const uint32_t v = (uint32_t{bytes_[at_]} << 24) | (uint32_t{bytes_[at_ + 1]} << 16) |
                           (uint32_t{bytes_[at_ + 2]} << 8) | bytes_[at_ + 3];
        at_ += 4;
        return static_cast<int32_t>(v);
    }
    Box box() {
        Box b{};
        b.x1 = i16();
        b.y1 = i16();
        b.x2 = i16();
        b.y2 = i16();
        return b;
    }
    size_t remaining() const { return bytes_.size() - at_; }

private:
    void need(size_t n) const {
        if (at_ + n > bytes_.size())
            throw std::runtime_error("data ends inside a record");
    }
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

// A negative count would pass for an empty list in the callers' n > 0 loops, so it is refused
// here.
int count(Cursor& c) {
    const int n = c.i16();
    if (n < 0)
        throw std::runtime_error("negative count");
    return n;
}

} // namespace

std::optional<File> parse(const std::vector<uint8_t>& bytes, std::string* error) {
    try {
        Cursor c(bytes);
        if (c.u8() != 'S' || c.u8() != 'P' || c.u8() != 'X' || c.u8() != '3')
            throw std::runtime_error("bad magic");
        File f;
        f.version = c.u8();
        if (f.version < 10 || f.version > 12)
            throw std::runtime_error("bad version");
        for (int n = count(c); n > 0; --n) {
            f.bitmapIds.push_back(c.i16());
            c.i16();
            c.i16();
        }
        for (int n = count(c); n > 0; --n) {
            const int mode = c.u8();
            f.tileSetBitmaps.push_back(c.i16());
            std::vector<Tile> tiles;
            // Mode 1 carries four numbers and no tile list. The set is still pushed, empty, so
            // later sets keep their index and render() skips elements that point at it.
            if (mode == 1) {
                for (int k = 0; k < 4; ++k)
                    c.i16();
            } else if (mode == 2) {
                for (int t = count(c); t > 0; --t) {
                    const Box b = c.box();
                    tiles.push_back({b.x1, b.y1, b.x2, b.y2});
                }
            } else {
                throw std::runtime_error("bad tile set mode");
            }
            f.tileSets.push_back(tiles);
        }
        for (int n = count(c); n > 0; --n) {
            Frame fr;
            // Read only to step over it, like the number after the element type below.
            c.i32();
            fr.bounds = c.box();
            for (int e = count(c); e > 0; --e) {
                if (c.u8() != 1)
                    throw std::runtime_error("bad element type");
                c.i32();
                Element el{};
                el.tileSet = c.i16();
                el.tile = c.i16();
                el.transform = c.u8();
                el.x = c.i16();
                el.y = c.i16();
                fr.elements.push_back(el);
            }
            for (int b = count(c); b > 0; --b)
                fr.boxes.push_back(c.box());
            f.frames.push_back(fr);
        }
        for (int n = count(c); n > 0; --n) {
            Action a;
            const int length = c.u8();
            for (int k = 0; k < length; ++k)
                a.name += static_cast<char>(c.u8());
            // The flag also sets the item size: 6 bytes with a delay, 2 without, where the delay
            // stays 0.
            a.hasDelays = c.u8() == 1;
            a.bounds = c.box();
            for (int items = count(c); items > 0; --items) {
                Item it{c.i16(), 0};
                if (a.hasDelays)
                    it.delay = c.i32();
                a.items.push_back(it);
            }
            f.actions.push_back(a);
        }
        return f;
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
}

eng::Image render(const File& file, const Frame& frame, const eng::Image& sheet, int originX, int originY,
                  int width, int height) {
    eng::Image out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
    for (const Element& e : frame.elements) {
        if (e.tileSet < 0 || e.tileSet >= static_cast<int>(file.tileSets.size()))
            continue;
        const auto& tiles = file.tileSets[static_cast<size_t>(e.tileSet)];
        if (e.tile < 0 || e.tile >= static_cast<int>(tiles.size()))
            continue;
        const Tile& t = tiles[static_cast<size_t>(e.tile)];
        const int w = t.x2 - t.x1, h = t.y2 - t.y1;
        for (int v = 0; v < h; ++v)
            for (int u = 0; u < w; ++u) {
                // Where tile pixel (u, v) lands, by orientation code (pixel centres).
                int x = 0, y = 0;
                // Codes 0 to 3 keep the tile's w by h shape; 4 to 7 swap the axes, so the result
                // is h wide and w high. With w = 3, h = 2 and code 5, pixel (0, 0) lands at (e.x +
                // 1, e.y) and (2, 0) at (e.x + 1, e.y + 2), a clockwise quarter turn.
                switch (e.transform) {
                case 0:
                    x = e.x + u;
                    y = e.y + v;
                    break;
                case 1:
                    x = e.x + u;
                    y = e.y + h - v - 1;
                    break;
                case 2:
                    x = e.x + w - u - 1;
                    y = e.y + v;
                    break;
                case 3:
                    x = e.x + w - u - 1;
                    y = e.y + h - v - 1;
                    break;
                case 4:
                    x = e.x + v;
                    y = e.y + u;
                    break;
                case 5:
                    x = e.x + h - v - 1;
                    y = e.y + u;
                    break;
                case 6:
                    x = e.x + v;
                    y = e.y + w - u - 1;
                    break;
                case 7:
                    x = e.x + h - v - 1;
                    y = e.y + w - u - 1;
                    break;
                default:
                    // Continues the pixel loop, so an unknown code draws nothing.
                    continue;
                }
                const int px = x - originX, py = y - originY;
                if (px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                if (t.x1 + u >= sheet.width || t.y1 + v >= sheet.height)
                    continue;
                const uint8_t* src = sheet.pixel(t.x1 + u, t.y1 + v);
                uint8_t* dst = out.pixel(px, py);
                const int a = src[3];
                // Later elements cover earlier ones. On an empty pixel, colour 200 with alpha 128
                // stores 200 * 128 / 255 = 100, so the result is already scaled by its alpha; a
                // second such layer raises alpha to 128 + 128 * 127 / 255 = 191.
                for (int k = 0; k < 3; ++k)
                    dst[k] = static_cast<uint8_t>((src[k] * a + dst[k] * (255 - a)) / 255);
                dst[3] = static_cast<uint8_t>(a + dst[3] * (255 - a) / 255);
            }
    }
    return out;
}

} // namespace spxcheck
