// Builds ".sprite" file images for tests: a small model of every record, encoded exactly as
// the loader reads it (big-endian, no padding), plus a few fixed sample figures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace spxtest {

using Corners = std::array<int, 4>; // x1, y1, x2, y2

// Each appender returns the object itself, so a chain of calls reads in the order its fields land
// in the file.
class Bytes {
public:
    // Keeps just the low eight bits, which lets the wider writers pass shifted values unmasked:
    // i16(-40) puts out FF D8.
    Bytes& u8(int v) {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& i16(int v) { return u8(v >> 8).u8(v); }
    // The 64-bit parameter takes both signed fields and the unsigned magic without changing their
    // value.
    Bytes& i32(int64_t v) { return u8(int(v >> 24)).u8(int(v >> 16)).u8(int(v >> 8)).u8(int(v)); }
    // Adds the characters alone, with no length or terminator; Encode writes the length byte ahead
    // of them.
    Bytes& text(const std::string& s) {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& corners(const Corners& c) { return i16(c[0]).i16(c[1]).i16(c[2]).i16(c[3]); }
    std::vector<uint8_t> data;
};

struct BitmapRec {
    int id = 0, extraA = 0, extraB = 0;
};

// The mode picks which member is encoded: grid for 1, tiles for any other value. The member not
// picked is ignored.
struct TileSetRec {
    int mode = 2;
    int bitmapId = 0;
    std::array<int, 4> grid{};  // mode 1
    std::vector<Corners> tiles; // mode 2
};

// Takes 14 bytes in the file. tileSet and tile are indexes, written without checking that they
// exist.
struct ElementRec {
    int type = 1;
    int value = 0;
    int tileSet = 0, tile = 0;
    int transform = 0;
    int x = 0, y = 0;
};

struct FrameRec {
    int value = 0;
    Corners bounds{};
    std::vector<ElementRec> elements;
    std::vector<Corners> boxes;
};

// With a delayFlag other than 1 the delays in items are left out of the file.
struct ActionRec {
    std::string name;
    int delayFlag = 1;
    Corners bounds{};
    std::vector<std::pair<int, int>> items; // frame index, delay
};

struct SpriteFile {
    uint32_t magic = 0x53505833;
    int version = 10;
    std::vector<BitmapRec> bitmaps;
    std::vector<TileSetRec> tileSets;
    std::vector<FrameRec> frames;
    std::vector<ActionRec> actions;

    // Each list is preceded by its size as a 16-bit count, so a list must stay below 65536
    // entries. Record contents are not validated, so a test can encode a broken file as easily as
    // a good one.
    std::vector<uint8_t> Encode() const {
        Bytes b;
        b.i32(magic).u8(version);
        b.i16(int(bitmaps.size()));
        for (const auto& m : bitmaps)
            b.i16(m.id).i16(m.extraA).i16(m.extraB);
        b.i16(int(tileSets.size()));
        for (const auto& s : tileSets) {
            b.u8(s.mode).i16(s.bitmapId);
            if (s.mode == 1) {
                for (int g : s.grid)
                    b.i16(g);
            } else {
                b.i16(int(s.tiles.size()));
                for (const auto& t : s.tiles)
                    b.corners(t);
            }
        }
        b.i16(int(frames.size()));
        for (const auto& f : frames) {
            b.i32(f.value).corners(f.bounds).i16(int(f.elements.size()));
            for (const auto& e : f.elements)
                b.u8(e.type).i32(e.value).i16(e.tileSet).i16(e.tile).u8(e.transform).i16(e.x).i16(e.y);
            b.i16(int(f.boxes.size()));
            for (const auto& box : f.boxes)
                b.corners(box);
        }
        b.i16(int(actions.size()));
        for (const auto& a : actions) {
            // The name's length has a single byte, so names may be at most 255 bytes long.
            b.u8(int(a.name.size())).text(a.name).u8(a.delayFlag).corners(a.bounds).i16(int(a.items.size()));
            for (const auto& [frame, delay] : a.items) {
                b.i16(frame);
                // An item is six bytes with delays and two without, so the flag has to be written
                // before the items.
                if (a.delayFlag == 1)
                    b.i32(delay);
            }
        }
        return b.data;
    }
};

// A figure of one bitmap, one list tile set of two tiles, three frames and two actions:
// "stand" (frames 0, 1 at 100 ms each) and "fire" (frames 2, 0, 1 at 50 ms each).
inline SpriteFile SampleFigure() {
    SpriteFile f;
    f.bitmaps = {{0, 7, 8}};
    f.tileSets = {{2, 0, {}, {{0, 0, 8, 4}, {8, 0, 12, 6}}}};
    // The third frame has no elements and no boxes, so both its counts are encoded as 0.
    f.frames = {
        {1,
         {-10, -40, 10, 0},
         {{1, 0, 0, 0, 0, -4, -40}, {1, 0, 0, 1, 2, -4, -20}},
         {{-5, -40, 5, -30}, {-8, -30, 8, 0}}},
        {2, {-12, -42, 12, 0}, {{1, 0, 0, 1, 0, 0, 0}}, {{-6, -42, 6, -30}}},
        {3, {-9, -30, 9, 0}, {}, {}},
    };
    f.actions = {{"stand", 1, {-10, -40, 10, 0}, {{0, 100}, {1, 100}}},
                 {"fire", 1, {-12, -42, 12, 0}, {{2, 50}, {0, 50}, {1, 50}}}};
    return f;
}

} // namespace spxtest
