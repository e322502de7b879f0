/*
 * Paints protective gear as vector art through one routine, drawEquipment, which the card and icon
 * painters both call with their own rectangle. It maps a fixed 100-unit box onto that rectangle
 * and adds parts as the piece number rises: 0 is the vest alone, 1 brings the helmet and shoulder
 * guards, 2 the side pads, 3 a visor and ribs. The part helpers build a path, set the source, fill
 * while keeping the path, then outline it. The card also takes its name and protection figures
 * from the game's tables, so it changes when they do.
 */
#include "tools/assetgen/paint/Gear.h"

#include "game/shell/GameMessages.h"
#include "game/shell/GameTables.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/paint/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {
namespace {

// The cloth colour goes on the torso; the plate colour goes on the helmet, front plate, shoulder
// guards and pads.
struct Colors {
    uint32_t cloth, plate, trim;
};
// Indexed by piece number, so the order must match the rows of g_EquipTable.
constexpr Colors kColors[kEquipPieces] = {
    {0x5d6b3a, 0x4a5530, 0x2b3119}, // olive vest
    {0xa08a5c, 0x7e6a42, 0x43361c}, // tan suit
    {0x3d5a34, 0x2c4426, 0x18261a}, // woodland suit
    {0x7c8a96, 0x5a6772, 0x2a3138}, // alloy suit
};

// Outlines the current path and consumes it, so callers fill with cairo_fill_preserve first. The
// width is in box units and grows with the scale set in drawEquipment.
void stroke(cairo_t* cr, double width = 1.5) {
    setColor(cr, Rgb::hex(0x0c0c0c));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Only sets the source; the caller still has to fill. The gradient runs sideways, so x0 and x1
// should be the left and right edges of the shape for the dark ends to fall on its sides.
void fabric(cairo_t* cr, double x0, double x1, const Rgb& c) {
    linearGradient(cr, x0, 0, x1, 0, {c.shade(-0.35), c.shade(0.18), c, c.shade(-0.4)});
}

// Everything is drawn in a 100 x 100 box: helmet at the top, vest in the middle, pads at the sides.
void helmet(cairo_t* cr, int piece, const Rgb& c) {
    cairo_new_path(cr);
    // Cairo angles grow clockwise on screen because y points down, so pi to 2 pi runs over the top
    // and leaves the dome from x 35 to 65. The two points after it widen the brim to 33 and 67.
    cairo_arc(cr, 50, 22, 15, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 67, 24);
    cairo_line_to(cr, 33, 24);
    cairo_close_path(cr);
    fabric(cr, 33, 67, c);
    cairo_fill_preserve(cr);
    stroke(cr);
    if (piece == 3) { // visor
        roundRect(cr, 38, 16, 24, 7, 3);
        linearGradient(cr, 38, 16, 62, 23, {Rgb::hex(0x9fe7ff), Rgb::hex(0x1d6f9a)});
        cairo_fill_preserve(cr);
        stroke(cr, 1);
    } else {
        cairo_rectangle(cr, 35, 21, 30, 3);
        setColor(cr, c.shade(-0.5));
        cairo_fill(cr);
    }
}

void vestBody(cairo_t* cr, int piece, const Rgb& cloth, const Rgb& plate) {
    // Torso shell.
    polygon(cr, {38, 30, 44, 36, 56, 36, 62, 30, 72, 34, 74, 50, 72, 82, 28, 82, 26, 50, 28, 34});
    fabric(cr, 26, 74, cloth);
    cairo_fill_preserve(cr);
    stroke(cr);
    // Front plate and pouches.
    roundRect(cr, 36, 44, 28, 20, 3);
    fabric(cr, 36, 64, plate);
    cairo_fill_preserve(cr);
    stroke(cr, 1);
    for (int k = 0; k < 3; ++k) {
        // Pouches are 11 wide at a step of 13: they start at x 31, 44 and 57 and end at 68, within
        // the torso.
        roundRect(cr, 31 + k * 13, 66, 11, 13, 2);
        setColor(cr, plate.shade(-0.25));
        cairo_fill_preserve(cr);
        stroke(cr, 0.8);
    }
    if (piece >= 1) { // shoulder guards
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, 50 + side * 27, 37, 8, 0, 2 * std::numbers::pi);
            fabric(cr, 50 + side * 27 - 8, 50 + side * 27 + 8, plate);
            cairo_fill_preserve(cr);
            stroke(cr, 1);
        }
    }
    if (piece == 3) { // alloy ribs
        // Three short ribs on either side of the front plate, which spans x 36 to 64. The six
        // segments gather in one path and are stroked together.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 31, 50 + k * 5);
            cairo_line_to(cr, 35, 50 + k * 5);
            cairo_move_to(cr, 65, 50 + k * 5);
            cairo_line_to(cr, 69, 50 + k * 5);
        }
        setColor(cr, Rgb::hex(0xe0e8ef, 0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void pads(cairo_t* cr, const Rgb& plate) {
    for (int side = -1; side <= 1; side += 2) {
        // The pads cover x 4 to 16 and 84 to 96, clear of the torso and inside the 100-unit box.
        roundRect(cr, 50 + side * 40 - 6, 60, 12, 16, 4);
        fabric(cr, 50 + side * 40 - 6, 50 + side * 40 + 6, plate);
        cairo_fill_preserve(cr);
        stroke(cr, 1);
    }
}

} // namespace

// Piece 0 reads message entry 1, piece 3 entry 4. A piece outside the range is clamped, so -1
// gives the name of piece 0.
std::string equipmentName(int piece) {
    // The names as the message table's prize lines give them, without their leading "获得".
    const std::string line = g_sMessage[1 + std::clamp(piece, 0, kEquipPieces - 1)];
    // The prefix is cut by its length in bytes, without checking that it is there. The message
    // entries must keep it, or the name loses its own first characters.
    return line.substr(std::string("获得").size());
}

void drawEquipment(cairo_t* cr, int piece, double x, double y, double w, double h) {
    cairo_save(cr);
    // The smaller side sets the scale, which keeps proportions, and the rest is split evenly. For
    // the card's 150 x 128 area k is 1.28 and the drawing starts 11 to the right of x.
    const double k = std::min(w, h) / 100.0;
    cairo_translate(cr, x + (w - 100 * k) / 2, y + (h - 100 * k) / 2);
    cairo_scale(cr, k, k);
    if (piece < 0) {
        polygon(cr, {38, 30, 44, 36, 56, 36, 62, 30, 72, 34, 74, 50, 72, 82, 28, 82, 26, 50, 28, 34});
        setColor(cr, Rgb::hex(0xffffff, 0.08));
        cairo_fill_preserve(cr);
        // The dash pattern stays in the cairo state until restored, so this early exit needs its
        // own cairo_restore.
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        setColor(cr, Rgb::hex(0xc8d0c0, 0.7));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    // Negative pieces have already returned, so only the upper end needs a limit.
    const Colors& c = kColors[std::min(piece, kEquipPieces - 1)];
    if (piece >= 1)
        helmet(cr, piece, Rgb::hex(c.plate));
    vestBody(cr, piece, Rgb::hex(c.cloth), Rgb::hex(c.plate));
    if (piece >= 2)
        pads(cr, Rgb::hex(c.plate));
    cairo_restore(cr);
}

void paintEquipmentCard(Canvas& canvas, const Args& args) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const int piece = std::clamp(args.i, -1, kEquipPieces - 1);
    // Dividing by 3.0 keeps the fraction; whole-number division would give pieces 0, 1 and 2 the
    // same rim.
    const Rgb rim = piece < 0 ? Rgb::hex(0x6b7a70) : Rgb::hex(0x8fc16a).mix(Rgb::hex(0xf2c14e), piece / 3.0);
    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    verticalGradient(cr, 0, h, Rgb::hex(0x2a3530, 0.95), Rgb::hex(0x121815, 0.95));
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Spotlight behind the piece.
    radialGradient(cr, 95, 82, 80, {Rgb::hex(0xfff6d0, 0.22), Rgb::hex(0xfff6d0, 0.0)});
    // Paints the whole canvas, yet only the glow shows, because the outer colour of the gradient
    // is fully transparent.
    cairo_paint(cr);
    drawEquipment(cr, piece, 20, 14, 150, 128);

    TextStyle name{22, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2.5};
    name.bold = true;
    if (piece < 0) {
        drawText(cr, "未装备防具", 190, 50, name, Align::Left);
        // The hub shows the card at 0.65: 19 points come out 12 on the screen.
        drawParagraph(cr, "在装备商店购买防具，可减少敌人造成的伤害。", 190, 66, 175, 24,
                      {19, Rgb::hex(0xc0c8c0)});
        return;
    }
    drawTextFit(cr, equipmentName(piece), 190, 30, 180, name, Align::Left);
    // The table holds the share of damage let through, so 70 there is shown as 30% less damage.
    const int protect = 100 - g_EquipTable[piece][EQUIP_PASS_PERCENT];
    // Wear is in thousandths per use and serves as a divisor, so it must not be zero. The count of
    // uses is rounded down: a wear of 15 shows 66.
    const int wear = g_EquipTable[piece][EQUIP_WEAR_PERMILLE];
    const std::string lines[2] = {"减伤 " + std::to_string(protect) + "%",
                                  "耐久 " + std::to_string(1000 / wear) + " 次"};
    // In the hub the take-off button covers this card from x 295, 57 to 103 from the top.
    for (int k = 0; k < 2; ++k)
        drawTextFit(cr, lines[k], 192, 62 + k * 24, 100, {19, Rgb::hex(0xd8e6c8)}, Align::Left);
    // Protection bar.
    roundRect(cr, 192, 110, 160, 10, 4);
    setColor(cr, Rgb::hex(0x000000, 0.6));
    cairo_fill(cr);
    // The fill is protect percent of the 160-wide trough, so 30% gives 48.
    roundRect(cr, 192, 110, 160 * protect / 100.0, 10, 4);
    verticalGradient(cr, 110, 120, Rgb::hex(0x7fd8ff), Rgb::hex(0x1f6fae));
    cairo_fill(cr);
}

void paintEquipmentIcon(Canvas& canvas, const Args& args) {
    cairo_t* cr = canvas.cr();
    // The smaller side makes the disc round. Its radius stops 1.5 short so that the rim's stroke
    // is not clipped at the canvas edge.
    const double s = std::min(canvas.width(), canvas.height());
    cairo_new_sub_path(cr);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 1.5, 0, 2 * std::numbers::pi);
    radialGradient(cr, s / 2, s * 0.4, s * 0.6, {Rgb::hex(0x5a6a62), Rgb::hex(0x1c2420)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xc8e0b0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawEquipment(cr, args.i, 2, 2, s - 4, s - 4);
}

} // namespace ag
