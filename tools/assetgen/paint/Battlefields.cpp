/*
 * Paints one battlefield background per map so that each place where a soldier appears has a
 * window, a ledge or a patch of ground under it. paintBattlefield takes the map's theme and spawn
 * points, derives the horizon from the lowest window, then paints back to front: sky, distance,
 * ground, buildings, cover, weather and edge shading. The map index ties together the theme table,
 * the spawn table and the cases in props, so their order must agree. One generator, seeded from
 * the picture's name, runs through the steps, so an added, removed or reordered draw changes the
 * random details painted after it.
 */
#include "tools/assetgen/paint/Battlefields.h"

#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/paint/Scenery.h"
#include "tools/assetgen/paint/SpawnPoints.h"
#include "tools/assetgen/paint/Ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ag {
namespace {

constexpr double kPi = std::numbers::pi;

enum class Far { Mountains, Hills, Skyline, Sea, Forest, Dunes, Cliffs };
enum class Wall { Adobe, Concrete, Brick, Wood, Stone, Container, Metal };
enum class Cover { Sandbags, Crates, Rocks, Barrels, Cars, Bushes };

// kThemes fills this by position, so a new field needs its value at the same place in each row, or
// the later values shift.
struct Theme {
    const char* name;
    uint32_t skyTop, skyHorizon;
    Far far;
    uint32_t farColor;
    uint32_t groundNear, groundFar;
    Wall wall;
    uint32_t wallColor, roofColor;
    Cover cover;
    double sunX, sunY; // 0 = no sun
    uint32_t sunColor;
    double night; // 0 day .. 1 night
    bool snow, haze, road, water;
};

// Map index -> place.
const Theme kThemes[kMapCount] = {
    {"desert town", 0x5a9ad8, 0xf2dcae, Far::Dunes, 0xd8b47a, 0xd9b173, 0xc89a5a, Wall::Adobe, 0xd8b888,
     0xa07a4a, Cover::Barrels, 850, 90, 0xfff0c0, 0, false, true, false, false},
    {"harbour", 0x4a80b8, 0xcfe0ea, Far::Sea, 0x4a7a9a, 0x8a8a84, 0x9a9a92, Wall::Container, 0x3a6a9a,
     0x2a4a6a, Cover::Crates, 150, 80, 0xffffe0, 0, false, true, true, true},
    {"snow base", 0x8aa4bc, 0xe6eef4, Far::Mountains, 0xaab8c8, 0xf4f8fc, 0xdde6ee, Wall::Wood, 0x6a4a32,
     0xeef4f8, Cover::Sandbags, 0, 0, 0, 0.1, true, true, false, false},
    {"jungle ruins", 0x6aa6c0, 0xd8e8c0, Far::Forest, 0x2e5a2a, 0x4a6a2a, 0x5a7a34, Wall::Stone, 0x8a8a72,
     0x5a6a4a, Cover::Bushes, 700, 60, 0xffffd0, 0, false, true, false, false},
    {"city street", 0x6a9ad0, 0xd8e4ee, Far::Skyline, 0x8a98a8, 0x5a5a5e, 0x6e6e72, Wall::Concrete, 0xb8b0a4,
     0x6a6660, Cover::Cars, 0, 0, 0, 0, false, true, true, false},
    {"factory", 0x4a3a5a, 0xf0a060, Far::Skyline, 0x5a4a4a, 0x5a4e44, 0x6a5a4c, Wall::Brick, 0x8a4a34,
     0x4a3a34, Cover::Barrels, 300, 230, 0xffb060, 0.2, false, true, false, false},
    {"farm village", 0x70aee0, 0xe8f0d0, Far::Hills, 0x6a9a4a, 0x7a9a3a, 0x8aa848, Wall::Wood, 0xa0402a,
     0x5a3a2a, Cover::Crates, 800, 70, 0xffffe0, 0, false, false, false, false},
    {"fortress", 0x3a4a6a, 0xe0b890, Far::Mountains, 0x6a6a7a, 0x7a7260, 0x8a8270, Wall::Stone, 0x9a948a,
     0x5a5650, Cover::Rocks, 180, 200, 0xffc890, 0.25, false, true, false, false},
    {"training camp", 0x78b4e8, 0xeaf2e0, Far::Hills, 0x7aa05a, 0xb0a070, 0xa09460, Wall::Wood, 0x8a7050,
     0x4a5a34, Cover::Sandbags, 120, 70, 0xffffe8, 0, false, false, false, false},
    {"night city", 0x050a1a, 0x1a2a4a, Far::Skyline, 0x141c2c, 0x24262c, 0x2c2e34, Wall::Concrete, 0x3a3e48,
     0x22252c, Cover::Cars, 160, 80, 0xe8f0ff, 0.85, false, false, true, false},
    {"rail yard", 0x6a8aa8, 0xd8d0c0, Far::Hills, 0x7a8070, 0x6a6050, 0x7a7060, Wall::Metal, 0x7a3a2a,
     0x3a3a3a, Cover::Crates, 0, 0, 0, 0, false, true, false, false},
    {"refinery", 0x7a7a6a, 0xd8c8a0, Far::Skyline, 0x7a7468, 0x6a6458, 0x7a7466, Wall::Metal, 0x9aa0a4,
     0x5a6064, Cover::Barrels, 0, 0, 0, 0.1, false, true, false, false},
    {"airfield", 0x5a9ee8, 0xe0eef8, Far::Hills, 0x8aa070, 0x70746c, 0x80847a, Wall::Metal, 0xa8acb0,
     0x6a7074, Cover::Crates, 860, 60, 0xffffe8, 0, false, true, true, false},
    {"river bridge", 0x5a8ab0, 0xd0dce0, Far::Forest, 0x3a5a3a, 0x4a6a5a, 0x5a7a6a, Wall::Concrete, 0x9a9890,
     0x5a5854, Cover::Rocks, 0, 0, 0, 0.05, false, true, false, true},
    {"canyon", 0x6a9ad0, 0xf0d8b0, Far::Cliffs, 0xb0684a, 0xb07a50, 0xc08a5a, Wall::Stone, 0xa0603e, 0x6a402a,
     Cover::Rocks, 860, 90, 0xfff0c0, 0, false, true, false, false},
    {"headquarters", 0x2a2a4a, 0xc87a5a, Far::Mountains, 0x4a4a5a, 0x4a4a44, 0x5a5a52, Wall::Concrete,
     0x7a7a70, 0x3a3a36, Cover::Sandbags, 820, 260, 0xff8a50, 0.35, false, true, false, false},
};

// Moves a day colour towards dark blue by 0.6 of night, so shapes stay visible even in the dark:
// night 0.85 gives a share of 0.51, night 0 leaves the colour as it is.
Rgb lit(const Rgb& c, double night) {
    return c.mix(Rgb::hex(0x0a1030), night * 0.6);
}

// A group of high places (windows and roofs) that one building holds.
struct Block {
    double left, right, top, bottom;
    // These point into kSpawnPoints, which the block does not own.
    std::vector<const SpawnPoint*> windows;
    std::vector<const SpawnPoint*> roofs;
};

// The backdrops reach 2 to 5 units below the horizon. The ground is painted later from the horizon
// down and covers the overlap, so no strip of sky shows between them.
void farLayer(cairo_t* cr, Random& rng, const Theme& t, double w, double horizon) {
    const Rgb c = lit(Rgb::hex(t.farColor), t.night);
    switch (t.far) {
    case Far::Mountains:
        scene::hills(cr, rng, w, horizon - 110, 60, horizon + 5, c.shade(0.15));
        if (t.snow || t.night < 0.5) { // snow caps drawn as a lighter upper band
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, w, horizon - 120);
            cairo_clip(cr);
            // A second generator, seeded from the theme name, leaves rng untouched, so the nearer
            // ridge is the same with or without caps. The clip keeps this layer above horizon -
            // 120.
            Random again(std::string(t.name) + "caps");
            scene::hills(cr, again, w, horizon - 110, 60, horizon + 5, Rgb::hex(0xf4f8fc, 0.7));
            cairo_restore(cr);
        }
        scene::hills(cr, rng, w, horizon - 50, 30, horizon + 5, c);
        break;
    case Far::Hills:
    case Far::Dunes:
        scene::hills(cr, rng, w, horizon - 60, 26, horizon + 5, c.shade(0.2));
        scene::hills(cr, rng, w, horizon - 25, 16, horizon + 5, c);
        break;
    case Far::Skyline:
        scene::skyline(cr, rng, w, horizon + 2, 60, 200, c, t.night > 0.5 ? 0.9 : 0.0);
        break;
    case Far::Sea:
        cairo_rectangle(cr, 0, horizon - 60, w, 62);
        verticalGradient(cr, horizon - 60, horizon + 2, c.shade(0.2), c);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) { // cranes
            const double x = 120 + k * 330 + rng.range(-40, 40);
            cairo_rectangle(cr, x, horizon - 230, 10, 230);
            cairo_rectangle(cr, x - 80, horizon - 230, 200, 10);
            setColor(cr, Rgb::hex(0xd8a020).shade(-0.2));
            cairo_fill(cr);
            cairo_move_to(cr, x + 5, horizon - 230);
            cairo_line_to(cr, x + 110, horizon - 220);
            setColor(cr, Rgb::hex(0x3a3a3a));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        break;
    case Far::Forest:
        // Trees are 36 wide at the foot and at most 28 apart, so their feet overlap. Starting at
        // -20 and going on past w fills the picture's edges.
        for (double x = -20; x < w + 20; x += rng.range(14, 28)) {
            const double th = rng.range(60, 120);
            polygon(cr, {x - 18, horizon + 4, x, horizon - th, x + 18, horizon + 4});
            setColor(cr, c.shade(rng.range(-0.2, 0.1)));
            cairo_fill(cr);
        }
        break;
    case Far::Cliffs:
        cairo_new_path(cr);
        cairo_move_to(cr, 0, horizon + 5);
        // The top edge lies between 90 and 260 above the horizon: 160, give or take 70 from the
        // sine, plus up to 30 at random. The gradient below starts at that same 260.
        for (double x = 0; x <= w; x += 40)
            cairo_line_to(cr, x, horizon - 160 - 70 * std::sin(x / 130) - rng.range(0, 30));
        cairo_line_to(cr, w, horizon + 5);
        cairo_close_path(cr);
        verticalGradient(cr, horizon - 260, horizon, c.shade(0.15), c.shade(-0.2));
        cairo_save(cr);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Each end moves by up to 4 while the lines lie 24 apart, so two neighbours never come
        // closer than 16.
        for (double y = horizon - 240; y < horizon; y += 24) { // strata, inside the rock only
            cairo_move_to(cr, 0, y + rng.range(-4, 4));
            cairo_line_to(cr, w, y + rng.range(-4, 4));
        }
        setColor(cr, Rgb::hex(0x000000, 0.12));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
}

// s is 1 for a soldier at scale 100. The opening is then 96 wide and runs from 124 above the sill
// line to 8 below it; the fixed 16 and 14 keep some margin when s is small.
void windowOpening(cairo_t* cr, const Theme& t, double cx, double sill, double s) {
    const double ww = 80 * s + 16, wh = 118 * s + 14;
    const double x = cx - ww / 2, y = sill - wh + 8 * s;
    if (t.wall == Wall::Adobe || t.wall == Wall::Stone) { // arched
        cairo_new_path(cr);
        cairo_move_to(cr, x, sill + 8 * s);
        cairo_line_to(cr, x, y + ww / 2);
        // The straight side ends half a width below the top, just where this half circle begins.
        // Going from pi to 2 pi passes over the top because y points down.
        cairo_arc(cr, cx, y + ww / 2, ww / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + ww, sill + 8 * s);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x, y, ww, sill + 8 * s - y);
    }
    const Rgb inside = t.night > 0.5 ? Rgb::hex(0x3a2a10) : Rgb::hex(0x14100c);
    verticalGradient(cr, y, sill, inside, inside.shade(0.12));
    cairo_fill_preserve(cr);
    setColor(cr, lit(Rgb::hex(t.wallColor), t.night).shade(-0.45));
    cairo_set_line_width(cr, std::max(2.0, 5 * s));
    cairo_stroke(cr);
    // Sill at the kneeling soldier's knees.
    cairo_rectangle(cr, x - 6 * s - 3, sill + 6 * s, ww + 12 * s + 6, 7 * s + 3);
    setColor(cr, lit(Rgb::hex(t.wallColor), t.night).shade(0.2));
    cairo_fill(cr);
}

// Works from the plain wall outwards: face, material, roof, dark windows, then the openings and
// ledges of the soldiers, which must come last so that nothing here covers them. The foot goes at
// least 30 below the horizon, into the ground.
void building(cairo_t* cr, Random& rng, const Theme& t, const Block& b, double horizon) {
    const Rgb wall = lit(Rgb::hex(t.wallColor), t.night), roof = lit(Rgb::hex(t.roofColor), t.night);
    const double bottom = std::max(b.bottom, horizon + 30);
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, bottom - b.top);
    linearGradient(cr, b.left, 0, b.right, 0, {wall.shade(0.08), wall, wall.shade(-0.18)});
    cairo_fill(cr);
    // Surface detail per material.
    cairo_save(cr);
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, bottom - b.top);
    // Brick rows can start left of the wall and the patterns run past its edges, so they are
    // clipped to it; the clip is lifted before the roof, which sticks out on both sides.
    cairo_clip(cr);
    switch (t.wall) {
    case Wall::Brick:
    case Wall::Stone: {
        // Bricks are 9 by 22 and stones 22 by 44. Odd rows start half a length further left, 11
        // for brick, so the joints do not line up.
        const double bh = t.wall == Wall::Brick ? 9 : 22, bw = t.wall == Wall::Brick ? 22 : 44;
        for (double y = b.top; y < bottom; y += bh)
            for (double x = b.left - (static_cast<int>((y - b.top) / bh) % 2) * bw / 2; x < b.right;
                 x += bw) {
                cairo_rectangle(cr, x + 0.5, y + 0.5, bw - 1, bh - 1);
            }
        setColor(cr, wall.shade(-0.35).withAlpha(0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    }
    case Wall::Wood:
        for (double x = b.left; x < b.right; x += 12) {
            cairo_move_to(cr, x, b.top);
            cairo_line_to(cr, x, bottom);
        }
        setColor(cr, wall.shade(-0.4).withAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        break;
    case Wall::Container:
    case Wall::Metal:
        for (double x = b.left; x < b.right; x += 8) {
            cairo_rectangle(cr, x, b.top, 4, bottom - b.top);
            setColor(cr, Rgb::hex(0x000000, 0.1));
            cairo_fill(cr);
        }
        break;
    case Wall::Adobe:
    case Wall::Concrete:
        // The number of specks follows the area, one for every 120 square units: a wall of 200 by
        // 240 gets 400.
        scene::speckle(cr, rng, b.left, b.top, b.right - b.left, bottom - b.top, wall.shade(-0.4),
                       wall.shade(0.3), static_cast<int>((b.right - b.left) * (bottom - b.top) / 120), 3);
        break;
    }
    cairo_restore(cr);
    // Roof line: a parapet or an overhang.
    if (t.wall == Wall::Wood) {
        polygon(cr, {b.left - 14, b.top + 4, (b.left + b.right) / 2, b.top - 40, b.right + 14, b.top + 4});
        setColor(cr, roof);
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, b.left - 6, b.top - 8, b.right - b.left + 12, 12);
        setColor(cr, roof);
        cairo_fill(cr);
    }
    // Dark unoccupied windows, away from the spawn windows.
    for (double y = b.top + 24; y < bottom - 40; y += 56)
        for (double x = b.left + 16; x < b.right - 30; x += 46) {
            // x + 10 is the middle of a dark window. It is too near a soldier's window within 70
            // across and 90 in height, and too near a roof place within 50 across and between 120
            // above and 20 below the feet. With a soldier's window at (300, 200), a dark one at
            // (240, 150) is dropped, being 50 away both ways.
            bool clear = true;
            for (const SpawnPoint* p : b.windows)
                clear = clear && (std::abs(x + 10 - p->x) > 70 || std::abs(y - p->y) > 90);
            for (const SpawnPoint* p : b.roofs)
                clear = clear && (std::abs(x + 10 - p->x) > 50 || y > p->y + 20 || y < p->y - 120);
            // rng is asked only for free spots, of which about 35 percent stay blank. Moving a
            // spawn point can therefore change the random details painted afterwards.
            if (!clear || rng.unit() < 0.35)
                continue;
            cairo_rectangle(cr, x, y, 20, 26);
            const bool litWindow = t.night > 0.5 && rng.unit() < 0.5;
            setColor(cr, litWindow ? Rgb::hex(0xffd88a) : wall.shade(-0.55));
            cairo_fill(cr);
        }
    for (const SpawnPoint* p : b.windows)
        windowOpening(cr, t, p->x, p->y, p->scale / 100);
    // A ledge under every roof or balcony place.
    for (const SpawnPoint* p : b.roofs) {
        // The ledge's top edge is exactly p->y, the height of the feet, and at scale 100 it is 172
        // wide and 13 thick. The darker strip under it gives it depth.
        const double s = p->scale / 100;
        cairo_rectangle(cr, p->x - 70 * s - 16, p->y, 140 * s + 32, 8 * s + 5);
        setColor(cr, roof.shade(0.15));
        cairo_fill(cr);
        cairo_rectangle(cr, p->x - 70 * s - 16, p->y + 8 * s + 5, 140 * s + 32, 4);
        setColor(cr, Rgb::hex(0x000000, 0.35));
        cairo_fill(cr);
    }
}

// x is where the row starts at the left and y the ground line; pieces are built upwards from there
// and scale with s. Crates and barrels draw no random numbers and the other kinds do, so changing
// a theme's cover also changes later details.
void coverObject(cairo_t* cr, Random& rng, const Theme& t, double x, double y, double s) {
    const Rgb shade = Rgb::hex(0x000000, 0.3);
    switch (t.cover) {
    case Cover::Sandbags:
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 4 - row; ++k) {
                // Rows hold 4, 3 and 2 bags, each row half a bag further right. They rise by 15
                // while a bag is 16 high, so no gap shows between them.
                const double bx = x + (k + row * 0.5) * 30 * s, by = y - (row + 1) * 15 * s;
                roundRect(cr, bx, by, 30 * s, 16 * s, 7 * s);
                setColor(cr,
                         lit(Rgb::hex(t.snow ? 0xd8dde0 : 0xb8a070), t.night).shade(rng.range(-0.1, 0.1)));
                cairo_fill_preserve(cr);
                setColor(cr, shade);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        break;
    case Cover::Crates:
        for (int k = 0; k < 2; ++k) {
            const double size = (k == 0 ? 56 : 40) * s;
            const double bx = x + k * 50 * s, by = y - size;
            cairo_rectangle(cr, bx, by, size, size);
            setColor(cr, lit(Rgb::hex(0x9a6a3a), t.night));
            cairo_fill(cr);
            cairo_rectangle(cr, bx + 2, by + 2, size - 4, size - 4);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + size, by + size);
            setColor(cr, lit(Rgb::hex(0x5a3a1a), t.night));
            cairo_set_line_width(cr, std::max(1.0, 4 * s));
            cairo_stroke(cr);
        }
        break;
    case Cover::Rocks:
        for (int k = 0; k < 3; ++k) {
            const double r = rng.range(18, 30) * s;
            cairo_save(cr);
            cairo_translate(cr, x + k * 26 * s, y - r * 0.5);
            cairo_scale(cr, 1.4, 0.8);
            circle(cr, 0, 0, r);
            cairo_restore(cr);
            setColor(cr, lit(Rgb::hex(t.wallColor), t.night).shade(rng.range(-0.3, 0.0)));
            cairo_fill(cr);
        }
        break;
    case Cover::Barrels:
        for (int k = 0; k < 2; ++k) {
            const double bx = x + k * 34 * s;
            roundRect(cr, bx, y - 50 * s, 30 * s, 50 * s, 4 * s);
            linearGradient(cr, bx, 0, bx + 30 * s, 0,
                           {lit(Rgb::hex(0x3a5a8a), t.night), lit(Rgb::hex(0x6a8ab8), t.night),
                            lit(Rgb::hex(0x2a3a5a), t.night)});
            cairo_fill(cr);
            for (int ring = 1; ring <= 2; ++ring) {
                cairo_rectangle(cr, bx, y - ring * 17 * s, 30 * s, 2 * s + 1);
                setColor(cr, shade);
                cairo_fill(cr);
            }
        }
        break;
    case Cover::Cars: {
        const Rgb body = lit(Rgb::hex(rng.unit() < 0.5 ? 0x8a2a2a : 0x3a5a7a), t.night);
        roundRect(cr, x, y - 34 * s, 130 * s, 26 * s, 8 * s);
        setColor(cr, body);
        cairo_fill(cr);
        roundRect(cr, x + 26 * s, y - 56 * s, 70 * s, 26 * s, 8 * s);
        setColor(cr, body.shade(-0.2));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 34 * s, y - 52 * s, 54 * s, 16 * s);
        setColor(cr, Rgb::hex(0x1a2a3a));
        cairo_fill(cr);
        for (int k = 0; k < 2; ++k) {
            circle(cr, x + (24 + k * 82) * s, y - 8 * s, 11 * s);
            setColor(cr, Rgb::hex(0x111111));
            cairo_fill(cr);
        }
        break;
    }
    case Cover::Bushes:
        for (int k = 0; k < 5; ++k) {
            const double lift = rng.range(10, 26), r = rng.range(14, 22);
            circle(cr, x + k * 16 * s, y - lift * s, r * s);
            setColor(cr, lit(Rgb::hex(0x2e6a2a), t.night).shade(rng.range(-0.2, 0.15)));
            cairo_fill(cr);
        }
        break;
    }
}

// An x for a tall prop that keeps clear of every spawn place, so that no soldier seems to
// stand in a tree or a chimney; falls back to the best of a few tries.
double clearX(Random& rng, int map, double lo, double hi, double gap) {
    // bestGap starts at -1 so that the first try replaces lo at once. A try that reaches gap is
    // returned straight away, so the number of draws varies; after 24 misses the widest one wins.
    // Only the distance along x counts, so a place high above the prop blocks it too.
    double best = lo, bestGap = -1;
    for (int attempt = 0; attempt < 24; ++attempt) {
        const double x = rng.range(lo, hi);
        double nearest = 1e9;
        for (const SpawnPoint& p : kSpawnPoints[map])
            nearest = std::min(nearest, std::abs(p.x - x));
        if (nearest >= gap)
            return x;
        if (nearest > bestGap) {
            bestGap = nearest;
            best = x;
        }
    }
    return best;
}

void props(cairo_t* cr, Random& rng, const Theme& t, int map, double w, double horizon) {
    const Rgb dark = lit(Rgb::hex(0x2a2a2a), t.night);
    // Chosen by map index, not by theme. Maps 1, 4, 6, 7 and 14 have no case and get nothing.
    switch (map) {
    case 0: // palms
    case 3: // jungle trees
        for (int k = 0; k < 3; ++k) {
            const double x = clearX(rng, map, 40, w - 40, 70), base = horizon + rng.range(10, 40);
            cairo_move_to(cr, x, base);
            cairo_curve_to(cr, x + 10, base - 60, x - 6, base - 120, x + 8, base - 170);
            setColor(cr, lit(Rgb::hex(0x6a4a2a), t.night));
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            for (int leaf = 0; leaf < 7; ++leaf) {
                const double ang = leaf * kPi / 3.5;
                cairo_save(cr);
                cairo_translate(cr, x + 8, base - 170);
                cairo_rotate(cr, ang);
                cairo_scale(cr, 1, 0.28);
                // Seven leaves share a full turn. Each is a circle beside the origin, flattened
                // and turned, so it begins at the trunk's top and reaches 72 units out.
                circle(cr, 36, 0, 36);
                cairo_restore(cr);
                setColor(cr, lit(Rgb::hex(0x3a7a2a), t.night));
                cairo_fill(cr);
            }
        }
        break;
    case 2: // pines with snow
        for (int k = 0; k < 6; ++k) {
            const double x = clearX(rng, map, 0, w, 50), base = horizon + rng.range(0, 30),
                         th = rng.range(70, 130);
            for (int tier = 0; tier < 3; ++tier) {
                // Each tier sits th / 3.5 higher but is th / 2 tall, so tiers overlap: with th =
                // 105 they start at 0, 30 and 60 and are 52.5 tall. The snow begins th / 3 up,
                // where the lowest tier is about 11 wide on each side, and its cap takes 12.
                const double ty = base - tier * th / 3.5;
                polygon(cr, {x - 34 + tier * 8, ty, x, ty - th / 2, x + 34 - tier * 8, ty});
                setColor(cr, Rgb::hex(0x2a4a3a));
                cairo_fill(cr);
                polygon(cr, {x - 12 + tier * 3, ty - th / 3, x, ty - th / 2, x + 12 - tier * 3, ty - th / 3});
                setColor(cr, Rgb::hex(0xf4f8fc));
                cairo_fill(cr);
            }
        }
        break;
    case 5: // chimneys with smoke
    case 11:
        for (int k = 0; k < 3; ++k) {
            // The three ranges, 40 to 300, 360 to 620 and 680 to 940, keep the chimneys apart.
            // clearX gives the middle, and 15 less is the left edge.
            const double x = clearX(rng, map, 40 + k * 320, 300 + k * 320, 60) - 15;
            cairo_rectangle(cr, x, horizon - 250, 30, 250);
            setColor(cr, lit(Rgb::hex(map == 5 ? 0x6a3a2a : 0x8a8e92), t.night));
            cairo_fill(cr);
            for (int puff = 0; puff < 6; ++puff) {
                circle(cr, x + 15 + puff * 16, horizon - 260 - puff * 20, 16 + puff * 5);
                setColor(cr, Rgb::hex(0x8a8a8a, 0.35 - puff * 0.04));
                cairo_fill(cr);
            }
        }
        if (map == 11)
            for (int k = 0; k < 2; ++k) { // storage tanks
                const double x = clearX(rng, map, 60 + k * 480, 360 + k * 480, 90) - 75;
                roundRect(cr, x, horizon - 80, 150, 90, 20);
                setColor(cr, lit(Rgb::hex(0xc8ccd0), t.night));
                cairo_fill(cr);
            }
        break;
    case 8: // watchtower and targets
        cairo_rectangle(cr, 590, horizon - 150, 8, 160);
        cairo_rectangle(cr, 652, horizon - 150, 8, 160);
        cairo_rectangle(cr, 580, horizon - 170, 90, 24);
        setColor(cr, lit(Rgb::hex(0x6a5030), t.night));
        cairo_fill(cr);
        polygon(cr, {570, horizon - 170, 625, horizon - 205, 680, horizon - 170});
        setColor(cr, lit(Rgb::hex(0x4a5a34), t.night));
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            const double x = 80 + k * 70, y = horizon + 40;
            cairo_rectangle(cr, x + 14, y, 4, 30);
            setColor(cr, dark);
            cairo_fill(cr);
            // The largest ring goes first, so the smaller ones stay visible: red at 21, white at
            // 14, red at 7.
            for (int ring = 3; ring >= 1; --ring) {
                circle(cr, x + 16, y - 4, ring * 7.0);
                setColor(cr, ring % 2 ? Rgb::hex(0xe03a2a) : Rgb::hex(0xffffff));
                cairo_fill(cr);
            }
        }
        break;
    case 9: // moon glow and street lamps
        for (int k = 0; k < 4; ++k) {
            const double x = 120 + k * 240;
            cairo_rectangle(cr, x, horizon - 90, 5, 110);
            setColor(cr, Rgb::hex(0x22252c));
            cairo_fill(cr);
            radialGradient(cr, x + 2, horizon - 92, 80, {Rgb::hex(0xffe0a0, 0.45), Rgb::hex(0xffe0a0, 0.0)});
            circle(cr, x + 2, horizon - 92, 80);
            cairo_fill(cr);
        }
        break;
    case 10: // rails on the ground
        for (int k = 0; k < 3; ++k) {
            const double y = horizon + 60 + k * 70;
            cairo_rectangle(cr, 0, y, w, 4);
            cairo_rectangle(cr, 0, y + 22, w, 4);
            setColor(cr, Rgb::hex(0x8a8a8a));
            cairo_fill(cr);
            for (double x = 0; x < w; x += 26) {
                cairo_rectangle(cr, x, y - 3, 10, 32);
                setColor(cr, Rgb::hex(0x4a3a2a, 0.8));
                cairo_fill(cr);
            }
        }
        break;
    case 12: // runway markings and a control tower
        for (double x = 20; x < w; x += 120) {
            cairo_rectangle(cr, x, horizon + 120, 60, 8);
            setColor(cr, Rgb::hex(0xf0f0f0, 0.8));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 900, horizon - 160, 34, 170);
        cairo_rectangle(cr, 884, horizon - 190, 66, 36);
        setColor(cr, lit(Rgb::hex(0xb8bcc0), t.night));
        cairo_fill(cr);
        cairo_rectangle(cr, 888, horizon - 184, 58, 16);
        setColor(cr, Rgb::hex(0x3a6a9a));
        cairo_fill(cr);
        break;
    case 13: // bridge truss
        cairo_rectangle(cr, 0, horizon + 20, w, 18);
        setColor(cr, lit(Rgb::hex(0x5a5854), t.night));
        cairo_fill(cr);
        // Each step adds a triangle from the deck up to horizon - 50 and back, and the top beam
        // then joins the tips. All of it is one path, stroked once.
        for (double x = 0; x < w; x += 80) {
            cairo_move_to(cr, x, horizon + 20);
            cairo_line_to(cr, x + 40, horizon - 50);
            cairo_line_to(cr, x + 80, horizon + 20);
        }
        cairo_move_to(cr, 0, horizon - 50);
        cairo_line_to(cr, w, horizon - 50);
        setColor(cr, lit(Rgb::hex(0x6a3a2a), t.night));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        break;
    case 15: // fence with barbed wire and searchlight beams
        for (double x = 0; x < w; x += 40) {
            cairo_rectangle(cr, x, horizon - 30, 4, 40);
            setColor(cr, dark);
            cairo_fill(cr);
        }
        cairo_move_to(cr, 0, horizon - 26);
        cairo_line_to(cr, w, horizon - 26);
        cairo_move_to(cr, 0, horizon - 12);
        cairo_line_to(cr, w, horizon - 12);
        setColor(cr, dark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int k = 0; k < 2; ++k) {
            // Each beam is a thin triangle with its point on the horizon, at 300 and 700, widening
            // to 130 at the top of the picture.
            polygon(cr, {300.0 + k * 400, horizon, 200.0 + k * 400, 0, 330.0 + k * 400, 0});
            setColor(cr, Rgb::hex(0xfff6d0, 0.1));
            cairo_fill(cr);
        }
        break;
    default:
        break;
    }
}

} // namespace

void paintBattlefield(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // An index out of range paints the first or last map rather than reading past the tables.
    const int map = std::clamp(a.i, 0, kMapCount - 1);
    const Theme& t = kThemes[map];
    Random rng(a.name);
    const SpawnPoint* points = kSpawnPoints[map];

    // The horizon lies just below the lowest window, so the windows sit in buildings standing
    // on the far edge of the ground and standing places under it are on the ground.
    double lowestWindow = 0;
    for (int k = 0; k < kPointsPerMap; ++k)
        if (points[k].kind >= 100)
            lowestWindow = std::max(lowestWindow, points[k].y);
    // A lowest window at 300 puts the horizon at 312; one at 400 would give 412 and is held at
    // 380. With no window the sum is 12 and 230 is used. That lower bound also keeps random ranges
    // such as 30 to horizon - 120 in order.
    const double horizon = std::clamp(lowestWindow + 12, 230.0, 380.0);

    // The sky takes less darkening than the ground: at night 0.85 the shares are about 0.15 at the
    // top and 0.26 at the horizon, against 0.51. It runs 40 past the horizon, and the ground
    // covers that part.
    scene::sky(cr, w, horizon + 40, lit(Rgb::hex(t.skyTop), t.night * 0.3),
               lit(Rgb::hex(t.skyHorizon), t.night * 0.5));
    if (t.night > 0.5) {
        for (int k = 0; k < 120; ++k) {
            const double sx = rng.range(0, w), sy = rng.range(0, horizon - 40), r = rng.range(0.5, 1.5);
            circle(cr, sx, sy, r);
            setColor(cr, Rgb::hex(0xffffff, rng.range(0.3, 0.9)));
            cairo_fill(cr);
        }
    }
    if (t.sunX > 0)
        scene::sun(cr, t.sunX, t.sunY, t.night > 0.5 ? 26 : 30, Rgb::hex(t.sunColor));
    // Clouds come after the sun and can veil it. The night test sits in the loop condition, so
    // dark maps draw no random numbers here.
    for (int k = 0; k < 5 && t.night < 0.5; ++k) { // clouds
        const double cx = rng.range(0, w), cy = rng.range(30, horizon - 120);
        for (int puff = 0; puff < 5; ++puff) {
            circle(cr, cx + puff * 26, cy + std::sin(puff * 1.7) * 6, 22 + (puff % 3) * 6);
            setColor(cr, Rgb::hex(0xffffff, 0.35));
            cairo_fill(cr);
        }
    }
    farLayer(cr, rng, t, w, horizon);
    if (t.wall == Wall::Stone && map == 7) { // the fortress wall running between its towers
        const Rgb stone = lit(Rgb::hex(t.wallColor), t.night).shade(-0.12);
        cairo_rectangle(cr, 0, horizon - 70, w, 72);
        setColor(cr, stone);
        cairo_fill(cr);
        for (double x = 0; x < w; x += 36) {
            cairo_rectangle(cr, x, horizon - 88, 20, 20);
            setColor(cr, stone);
            cairo_fill(cr);
        }
        for (double y = horizon - 70; y < horizon; y += 18)
            for (double x = (static_cast<int>(y) / 18 % 2) * 20.0; x < w; x += 40) {
                cairo_rectangle(cr, x + 0.5, y + 0.5, 39, 17);
            }
        setColor(cr, stone.shade(-0.35).withAlpha(0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    // Ground plane.
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    verticalGradient(cr, horizon, h, lit(Rgb::hex(t.groundFar), t.night),
                     lit(Rgb::hex(t.groundNear), t.night));
    cairo_fill(cr);
    if (t.water) {
        cairo_rectangle(cr, 0, horizon + 40, w, 60);
        verticalGradient(cr, horizon + 40, horizon + 100, lit(Rgb::hex(0x4a7a9a), t.night),
                         lit(Rgb::hex(0x2a5a7a), t.night));
        cairo_fill(cr);
    }
    if (t.road) {
        polygon(cr, {w * 0.38, horizon, w * 0.62, horizon, w * 0.95, h, w * 0.05, h});
        setColor(cr, lit(Rgb::hex(0x3a3a3e), t.night));
        cairo_fill(cr);
        for (double y = horizon + 10; y < h; y += 40) {
            // k runs from 0 at the horizon to 1 at the bottom. Halfway, a dash is 8 wide and 19
            // long, and its left edge is half its width from the middle.
            const double k = (y - horizon) / (h - horizon);
            cairo_rectangle(cr, w / 2 - 2 - 4 * k, y, 4 + 8 * k, 14 + 10 * k);
            setColor(cr, Rgb::hex(0xe8e0a0, 0.7));
            cairo_fill(cr);
        }
    }
    scene::speckle(cr, rng, 0, horizon, w, h - horizon, Rgb::hex(0x000000), Rgb::hex(0xffffff), 1400, 2.5);

    // High places: windows (kneeling soldiers) and roofs or ledges (standing soldiers above
    // the horizon), grouped into buildings by distance.
    std::vector<const SpawnPoint*> high;
    // This test and the one in the ground loop below are exact opposites, so each place is handled
    // once. Change both together. The 10 units of slack leave places barely above the horizon on
    // the ground.
    for (int k = 0; k < kPointsPerMap; ++k)
        if (points[k].kind >= 100 || points[k].y < horizon - 10)
            high.push_back(&points[k]);
    // The grouping compares with the last block alone, so the places must come from left to right.
    std::sort(high.begin(), high.end(), [](const SpawnPoint* l, const SpawnPoint* r) { return l->x < r->x; });
    std::vector<Block> blocks;
    for (const SpawnPoint* p : high) {
        // At scale 100 a place needs 84 units each side. Places at x 200 and 370 join, since the
        // first ends at 284 and the second starts at 286, not more than 10 further; one at 400
        // would start at 316 and open a new block.
        const double s = p->scale / 100, half = 60 * s + 24;
        if (blocks.empty() || p->x - half > blocks.back().right + 10) {
            blocks.push_back({p->x - half, p->x + half, p->y, horizon + 30, {}, {}});
        }
        Block& b = blocks.back();
        b.right = std::max(b.right, p->x + half);
        // left can move too: a larger scale can make a later place reach further left than the one
        // that opened the block.
        b.left = std::min(b.left, p->x - half);
        if (p->kind >= 100) {
            b.windows.push_back(p);
            // Leaves wall above the opening: at scale 100 the block's top is 168 above the sill
            // line and the opening's top 124.
            b.top = std::min(b.top, p->y - 118 * s - 50);
        } else {
            b.roofs.push_back(p);
            b.top = std::min(b.top, p->y);
        }
    }
    // Tall structures (chimneys, tanks, towers) stand behind the buildings; trees, lamps and
    // ground markings in front of them.
    const bool propsBehind = map == 5 || map == 8 || map == 11 || map == 12;
    // props runs once, here or after the buildings; where it runs also decides which random
    // numbers it gets.
    if (propsBehind)
        props(cr, rng, t, map, w, horizon);
    for (Block& b : blocks) {
        // A roof place at the block's top is the roof itself; others are balconies.
        double roofLine = 1e9;
        for (const SpawnPoint* p : b.roofs)
            roofLine = std::min(roofLine, p->y);
        // A value still at 1e9 means the block has no roof place. top is never below the highest
        // roof place, so this moves it down by at most 1 unit. A roof place 80 below the top,
        // because of a window higher up, is left as a balcony.
        if (roofLine < 1e9 && roofLine <= b.top + 1)
            b.top = roofLine;
        building(cr, rng, t, b, horizon);
    }
    if (!propsBehind)
        props(cr, rng, t, map, w, horizon);

    // Standing places on the ground: a shadow under the feet and cover beside them.
    for (int k = 0; k < kPointsPerMap; ++k) {
        const SpawnPoint& p = points[k];
        if (p.kind >= 100 || p.y < horizon - 10)
            continue;
        const double s = p.scale / 100;
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1, 0.25);
        circle(cr, 0, 0, 40 * s);
        cairo_restore(cr);
        setColor(cr, Rgb::hex(0x000000, 0.28));
        cairo_fill(cr);
        const double side = k % 2 ? 1 : -1;
        // Places with odd k get cover on the right, the others on the left. On the left the start
        // is a further 110 * s out, because coverObject builds to the right: at x 500 and scale
        // 100 it gets 542 or 348.
        coverObject(cr, rng, t, side > 0 ? p.x + 42 * s : p.x - 42 * s - 110 * s, p.y + 4 * s, s);
    }
    // Flakes lie over buildings and ground alike, so they come after both.
    if (t.snow)
        for (int k = 0; k < 260; ++k) {
            const double fx = rng.range(0, w), fy = rng.range(0, h), r = rng.range(0.8, 2.4);
            circle(cr, fx, fy, r);
            setColor(cr, Rgb::hex(0xffffff, rng.range(0.4, 0.9)));
            cairo_fill(cr);
        }
    if (t.haze) {
        // The band reaches from 120 above the horizon to 80 below and is clear at both ends, so it
        // has no visible border.
        cairo_rectangle(cr, 0, horizon - 120, w, 200);
        linearGradient(
            cr, 0, horizon - 120, 0, horizon + 80,
            {Rgb::hex(t.skyHorizon, 0.0), Rgb::hex(t.skyHorizon, 0.18), Rgb::hex(t.skyHorizon, 0.0)});
        cairo_fill(cr);
    }
    // Comes last, so that it darkens all that is painted: 0.35 by day, and about 0.6 at night
    // 0.85.
    scene::vignette(cr, w, h, 0.35 + t.night * 0.3);
}

} // namespace ag
