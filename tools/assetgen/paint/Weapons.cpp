/*
 * Paints rifles as cairo vector drawings and composes the card that shows one of them. A constant
 * table holds one shape per weapon, and a single drawing routine turns a row into a silhouette by
 * layering parts from stock to bolt handle in a fixed 100 x 30 space, so later parts cover the
 * joints of earlier ones. The card painter lays down background, grid, name and tier badge, then
 * has the rifle drawn into an off-screen group that serves for both its shadow and itself. Power
 * and stability bars come last, from the game's own gun table, which is read with the same index
 * as the shapes, so both tables must keep the same order.
 */
#include "tools/assetgen/paint/Weapons.h"

#include "game/shell/GameTables.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/paint/Ui.h"

#include <algorithm>
#include <cmath>

namespace ag {
namespace {

// The stock also steers the layout: Bullpup moves the receiver, grip and magazine, and Wood gives
// the fore-end the furniture colour.
enum class Stock { Wood, Skeleton, Thumbhole, Folding, Bullpup };
enum class Mag { Box, Curved, None, Big };

// One row of pure data; drawWeapon derives every position from it, so a new look needs a new row,
// or a new enum value with its own case in the switches.
struct GunShape {
    const char* name;
    Stock stock;
    Mag mag;
    double barrel; // barrel length as a share of the whole
    double scope;  // scope length share (0 = iron sights)
    bool suppressor;
    bool bipod;
    bool brake;
    uint32_t body;      // receiver / barrel colour
    uint32_t furniture; // stock and grip colour
};

// Cheapest (0) to best (9): the silhouettes grow heavier with the price.
constexpr GunShape kGuns[kWeaponCount] = {
    {"训练步枪", Stock::Wood, Mag::None, 0.36, 0.0, false, false, false, 0x3a3a3a, 0x8a5a2b},
    {"猎鹰", Stock::Wood, Mag::Box, 0.38, 0.26, false, false, false, 0x2d2d2d, 0x6e4522},
    {"VSS", Stock::Skeleton, Mag::Box, 0.30, 0.22, true, false, false, 0x2a2a2a, 0x7a5130},
    {"毒蛇", Stock::Thumbhole, Mag::Box, 0.40, 0.30, false, false, false, 0x333a30, 0x4c5a3a},
    {"AK107", Stock::Folding, Mag::Curved, 0.32, 0.20, false, false, false, 0x2b2b2b, 0x3d3d3d},
    {"雷霆", Stock::Thumbhole, Mag::Box, 0.40, 0.30, false, true, false, 0x3b3326, 0x9c8456},
    {"AWM", Stock::Thumbhole, Mag::Box, 0.42, 0.32, false, true, false, 0x2e3a2a, 0x5f7a3a},
    {"幽灵", Stock::Skeleton, Mag::Box, 0.42, 0.30, true, true, false, 0x1f2326, 0x2b3033},
    {"DSR-1", Stock::Bullpup, Mag::Box, 0.44, 0.30, false, true, false, 0x25282b, 0x3a3f44},
    {"Barret", Stock::Skeleton, Mag::Big, 0.40, 0.30, false, true, true, 0x2b2d2f, 0x44484c},
};

void outline(cairo_t* cr, const Rgb& fill, double width) {
    fillStroke(cr, fill, Rgb::hex(0x0a0a0a), width);
}

// Only prepares a vertical gradient as the source; the caller still has to fill. y0 and y1 are in
// the caller's coordinates and should match the top and bottom of the shape, or the shading falls
// off-centre.
void metal(cairo_t* cr, double y0, double y1, const Rgb& base) {
    linearGradient(cr, 0, y0, 0, y1, {base.shade(0.35), base, base.shade(-0.5)});
}

} // namespace

std::string weaponName(int weapon) {
    // Out-of-range numbers are pulled to the nearest end: -3 gives the first rifle's name, 12 the
    // last one's.
    return kGuns[std::clamp(weapon, 0, kWeaponCount - 1)].name;
}

void drawWeapon(cairo_t* cr, int weapon, double x, double y, double w, double h) {
    const GunShape& g = kGuns[std::clamp(weapon, 0, kWeaponCount - 1)];
    cairo_save(cr);
    // Work in a 100 x 30 box.
    const double k = std::min(w / 100.0, h / 30.0);
    // Centres the box along whichever side has room to spare. For a 300 x 74 area k is 74 / 30,
    // about 2.47, so the drawing is about 247 wide and starts some 27 in from the left.
    cairo_translate(cr, x + (w - 100 * k) / 2, y + (h - 30 * k) / 2);
    // From here every number is in box units, line widths included: a width of 0.6 at scale 2.47
    // comes out about 1.5 wide.
    cairo_scale(cr, k, k);
    const double lw = 0.6;
    const Rgb body = Rgb::hex(g.body), wood = Rgb::hex(g.furniture);

    const double receiverX = g.stock == Stock::Bullpup ? 8 : 28;
    const double receiverW = g.stock == Stock::Bullpup ? 46 : 30;
    const double barrelX = receiverX + receiverW - 2;
    // The barrel stops 1 short of the box's right edge, or 6 short when a brake must fit in front.
    // For a receiver at 28, barrelX is 56: a share of 0.30 gives 38, while 0.40 asks for 48 and is
    // cut to 43, or to 38 with a brake.
    const double barrelW = std::min(100.0 - barrelX - (g.brake ? 6 : 1), g.barrel * 100 + 8);

    // Stock.
    switch (g.stock) {
    // Each stock runs slightly past the receiver's rear edge (to x 29 or more against 28, or 10
    // against 8 for the bullpup), so the receiver drawn next hides the joint.
    case Stock::Wood:
        polygon(cr, {2, 14, 10, 12, 30, 13, 30, 19, 14, 21, 4, 25, 1, 24});
        linearGradient(cr, 0, 12, 0, 25, {wood.shade(0.3), wood, wood.shade(-0.4)});
        // Filling with preserve keeps the path, so the same shape can then be stroked as its
        // outline once the colour replaces the gradient.
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x0a0a0a));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    case Stock::Skeleton:
        polygon(cr, {2, 12, 29, 12, 29, 15, 8, 15, 8, 20, 29, 18, 29, 21, 4, 25, 1, 24});
        outline(cr, wood, lw);
        break;
    case Stock::Thumbhole:
        polygon(cr, {1, 12, 30, 12, 31, 20, 24, 20, 22, 16, 16, 16, 15, 22, 4, 25, 1, 24});
        metal(cr, 12, 25, wood);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x0a0a0a));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        break;
    case Stock::Folding:
        polygon(cr, {4, 13, 29, 13, 29, 15, 7, 15, 7, 21, 5, 21});
        outline(cr, wood, lw);
        break;
    case Stock::Bullpup:
        polygon(cr, {1, 12, 10, 12, 10, 25, 3, 25, 1, 23});
        outline(cr, wood, lw);
        break;
    }

    // Receiver.
    roundRect(cr, receiverX, 11, receiverW, 8, 1.5);
    metal(cr, 11, 19, body);
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x0a0a0a));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Pistol grip and trigger guard.
    const double gripX = g.stock == Stock::Bullpup ? receiverX + receiverW - 16 : receiverX + 4;
    polygon(cr, {gripX, 19, gripX + 6, 19, gripX + 4, 27, gripX - 1, 27});
    outline(cr, wood.shade(-0.1), lw);
    // cairo_arc draws a line from the current point if there is one, so the path is emptied first.
    // With y pointing down, angles 0 to pi trace the lower half circle, which hangs below the
    // receiver.
    cairo_new_path(cr);
    cairo_arc(cr, gripX + 9, 19, 3.2, 0, 3.1416);
    setColor(cr, Rgb::hex(0x151515));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    // Magazine.
    const double magX = g.stock == Stock::Bullpup ? receiverX + 4 : receiverX + 14;
    switch (g.mag) {
    case Mag::Box:
        polygon(cr, {magX, 19, magX + 7, 19, magX + 7.5, 25, magX + 0.5, 25});
        outline(cr, body.shade(-0.2), lw);
        break;
    case Mag::Big:
        polygon(cr, {magX, 19, magX + 10, 19, magX + 10, 27, magX, 27});
        outline(cr, body.shade(-0.2), lw);
        break;
    case Mag::Curved:
        cairo_new_path(cr);
        cairo_move_to(cr, magX, 19);
        cairo_line_to(cr, magX + 7, 19);
        cairo_curve_to(cr, magX + 8, 23, magX + 11, 26, magX + 13, 28);
        cairo_line_to(cr, magX + 7, 29);
        cairo_curve_to(cr, magX + 4, 26, magX + 1, 23, magX, 19);
        cairo_close_path(cr);
        outline(cr, Rgb::hex(0x8a4a1c), lw);
        break;
    case Mag::None:
        break;
    }

    // Fore-end and barrel.
    polygon(cr, {barrelX, 12.5, barrelX + barrelW * 0.45, 13, barrelX + barrelW * 0.45, 17.5, barrelX, 18});
    if (g.stock == Stock::Wood) {
        linearGradient(cr, 0, 12, 0, 18, {wood.shade(0.3), wood, wood.shade(-0.4)});
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x0a0a0a));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    } else {
        outline(cr, body.shade(0.1), lw);
    }
    // A suppressor is simply a thicker barrel, still centred on y 15.
    const double barrelH = g.suppressor ? 4.2 : 2.2;
    // Starts at 40% of the length while the fore-end ends at 45%, so the two overlap and leave no
    // gap.
    cairo_rectangle(cr, barrelX + barrelW * 0.4, 15 - barrelH / 2, barrelW * 0.6, barrelH);
    metal(cr, 15 - barrelH / 2, 15 + barrelH / 2, body);
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x0a0a0a));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    const double muzzle = barrelX + barrelW;
    if (g.brake) {
        // Overlaps the muzzle by 1 and reaches 6 beyond it, which is the room kept free in
        // barrelW: with the muzzle at 94 it ends exactly at 100.
        roundRect(cr, muzzle - 1, 12.5, 7, 5, 0.8);
        metal(cr, 12.5, 17.5, body);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x0a0a0a));
        cairo_stroke(cr);
        for (int s = 0; s < 3; ++s) {
            cairo_rectangle(cr, muzzle + s * 2.0, 13.5, 0.9, 3);
            setColor(cr, Rgb::hex(0x050505));
            cairo_fill(cr);
        }
    }

    // Bipod, folded forward under the fore-end.
    if (g.bipod) {
        cairo_new_path(cr);
        const double bx = barrelX + barrelW * 0.35;
        cairo_move_to(cr, bx, 17.5);
        cairo_line_to(cr, bx + 4, 27);
        cairo_move_to(cr, bx + 1.5, 17.5);
        cairo_line_to(cr, bx + 8, 26);
        setColor(cr, Rgb::hex(0x1a1a1a));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }

    // Scope or iron sights.
    if (g.scope > 0) {
        // The scope's middle sits 3 right of the receiver's middle. A share of 0.30 on a receiver
        // at 28 spans x 31 to 61.
        const double sw = g.scope * 100, sx = receiverX + receiverW / 2 - sw / 2 + 3;
        cairo_rectangle(cr, sx + sw * 0.3, 9, 2.5, 3);
        cairo_rectangle(cr, sx + sw * 0.65, 9, 2.5, 3);
        setColor(cr, Rgb::hex(0x151515));
        cairo_fill(cr);
        polygon(cr, {sx, 4.5, sx + 4, 5.5, sx + sw - 5, 5.5, sx + sw, 4, sx + sw, 10, sx + sw - 5, 8.5,
                     sx + 4, 8.5, sx, 9.5});
        metal(cr, 4, 10, Rgb::hex(0x26292c));
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x050505));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        // The bright strip at the front end is the lens; it goes on after the tube's outline so
        // that it stays visible.
        cairo_rectangle(cr, sx + sw - 1.2, 4.4, 1, 5.4);
        setColor(cr, Rgb::hex(0x4fc3ff, 0.9));
        cairo_fill(cr);
        cairo_rectangle(cr, sx + sw * 0.45, 3.2, 3, 2.4);
        setColor(cr, Rgb::hex(0x151515));
        cairo_fill(cr);
    } else {
        polygon(cr, {muzzle - 3, 12.8, muzzle - 1.5, 10.5, muzzle - 0.5, 12.8});
        polygon(cr, {receiverX + 4, 11, receiverX + 6, 9, receiverX + 8, 11});
        setColor(cr, Rgb::hex(0x151515));
        cairo_fill(cr);
    }
    // Bolt handle.
    cairo_new_path(cr);
    cairo_move_to(cr, receiverX + receiverW - 8, 15);
    cairo_line_to(cr, receiverX + receiverW - 11, 20);
    setColor(cr, Rgb::hex(0x202020));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, receiverX + receiverW - 11, 20.5, 1.2, 0, 6.2832);
    cairo_fill(cr);
    // Undoes the shift and scale, so the caller's coordinates hold again.
    cairo_restore(cr);
}

void paintWeaponCard(Canvas& canvas, const Args& args) {
    cairo_t* cr = canvas.cr();
    const int i = std::clamp(args.i, 0, kWeaponCount - 1);
    const double w = canvas.width(), h = canvas.height();
    // The tier indexes two arrays of three without a clamp, so the table must hold 0, 1 or 2 here.
    const int tier = g_GunTable[i][GUN_TIER];
    const Rgb tierColor[3] = {Rgb::hex(0x7fb3d5), Rgb::hex(0xb57edc), Rgb::hex(0xf5b041)};

    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    verticalGradient(cr, 0, h, Rgb::hex(0x2c3a2a, 0.95), Rgb::hex(0x141b14, 0.95));
    cairo_fill_preserve(cr);
    setColor(cr, tierColor[tier]);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A faint range grid behind the rifle.
    cairo_save(cr);
    roundRect(cr, 8, 8, w - 16, h - 16, 10);
    // Clipping keeps the grid inside the rounded frame and also empties the path, so the rounded
    // rectangle is not stroked along with the lines.
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    for (double gx = 8; gx < w; gx += 20) {
        cairo_move_to(cr, gx, 8);
        cairo_line_to(cr, gx, h);
    }
    for (double gy = 8; gy < h; gy += 20) {
        cairo_move_to(cr, 8, gy);
        cairo_line_to(cr, w, gy);
    }
    setColor(cr, Rgb::hex(0xb8ffb0, 0.06));
    // All lines go down in one stroke, so crossings are no brighter than the rest despite the
    // transparency.
    cairo_stroke(cr);
    cairo_restore(cr);

    TextStyle name{22, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2.5};
    name.bold = true;
    drawText(cr, weaponName(i), 16, 20, name, Align::Left);
    static const char* kTiers[3] = {"初级", "中级", "高级"};
    roundRect(cr, w - 70, 8, 60, 24, 8);
    setColor(cr, tierColor[tier].withAlpha(0.9));
    cairo_fill(cr);
    drawText(cr, kTiers[tier], w - 40, 20, {18, Rgb::hex(0x101010)});

    // The rifle across the upper band, with a soft shadow.
    cairo_push_group(cr);
    drawWeapon(cr, i, 10, 24, w - 20, 74);
    cairo_pattern_t* rifle = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 3, 4);
    setColor(cr, Rgb::hex(0x000000, 0.45));
    // The group's alpha acts as a stencil for the translucent black, which gives a shadow of the
    // rifle's exact outline, shifted by (3, 4).
    cairo_mask(cr, rifle);
    cairo_restore(cr);
    cairo_set_source(cr, rifle);
    cairo_paint(cr);
    // The pop handed over a reference that must be released here; the context holds its own for as
    // long as the pattern is its source.
    cairo_pattern_destroy(rifle);

    // Power and stability bars, between the price (bottom left) and the button (right). In the hub
    // the card is shown at 0.78 with the condition bar across its bottom 25 points and the repair
    // cost from x 256, so the bars end 30 above the bottom and 12 short of the button. Their
    // words start right of the longest price (six digits from x 45 in the shop), and are 18 tall
    // so that the gear check, which shows the card at 0.7, still draws them 12 points tall.
    const double power = g_GunTable[i][GUN_BODY_DAMAGE] / 20.0;
    // Less breath means steadier: 5 gives a full bar, 30 a half and 55 nothing.
    const double steady = 1.0 - (g_GunTable[i][GUN_BREATH] - 5) / 50.0;
    const double bx = 168, bw = 80;
    const struct {
        const char* label;
        double value;
        uint32_t color;
    } bars[2] = {{"威力", power, 0xff6b3d}, {"稳定", std::max(0.08, steady), 0x5fd35f}};
    for (int b = 0; b < 2; ++b) {
        const double by = h - 58 + b * 18;
        drawText(cr, bars[b].label, bx - 6, by + 4, {18, Rgb::hex(0xd0d8c8)}, Align::Right);
        roundRect(cr, bx, by, bw, 8, 3);
        setColor(cr, Rgb::hex(0x000000, 0.6));
        cairo_fill(cr);
        roundRect(cr, bx, by, bw * bars[b].value, 8, 3);
        verticalGradient(cr, by, by + 8, Rgb::hex(bars[b].color).shade(0.3),
                         Rgb::hex(bars[b].color).shade(-0.3));
        cairo_fill(cr);
    }
}

} // namespace ag
