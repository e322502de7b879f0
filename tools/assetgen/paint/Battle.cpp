/*
 * Paints the battle screen's plates, buttons, scope and shield, and the panels and titles shown
 * around a mission, with cairo. Pictures with one appearance are plain functions; those with
 * variants come from functions that return a painter with the variant captured in it. Each painter
 * draws back to front on the canvas it is given, so later shapes cover earlier ones. Many
 * positions are fixed numbers that match where the game prints its own text and sprites, and have
 * to move together with those.
 */
#include "tools/assetgen/paint/Battle.h"

#include "game/shell/GameTables.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Ui.h"
#include "tools/assetgen/paint/Weapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {
namespace {

constexpr double kPi = std::numbers::pi;

// The path is inset by 1 and the border is 1.5 wide, so the stroke reaches only 0.75 outside the
// path and is not cut off at the canvas edge. Filling with preserve keeps the path for that
// stroke.
void hudPlate(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, 8);
    verticalGradient(cr, 0, h, Rgb::hex(0x26323a, 0.88), Rgb::hex(0x0d1216, 0.88));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x9fd0e8, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The trough the game's bar sprite fills: 57 x 12 at (55, 16) of a 34-high plate.
void barTrough(cairo_t* cr) {
    // Spans 54 to 113 by 15 to 29, one pixel more on each side than the bar, which covers 55 to
    // 112 by 16 to 28.
    cairo_rectangle(cr, 54, 15, 59, 14);
    setColor(cr, Rgb::hex(0x000000, 0.85));
    cairo_fill(cr);
    // The half-pixel offset makes the 1-wide line cover whole pixels (53 to 54 on the left)
    // instead of blurring over two.
    cairo_rectangle(cr, 53.5, 14.5, 60, 15);
    setColor(cr, Rgb::hex(0x9fd0e8, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void numberSlot(cairo_t* cr, double x, double w, double h) {
    roundRect(cr, x, 4, w, h - 8, 5);
    setColor(cr, Rgb::hex(0x000000, 0.55));
    cairo_fill(cr);
}

// Reticle lines with a dark edge so they read on bright and dark scenery.
void reticleLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& color) {
    // Drops any path left over from earlier drawing, since cairo_stroke would draw that along with
    // the line.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

} // namespace

void paintHealthPlate(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    hudPlate(cr, c.width(), c.height());
    icon::heart(cr, 26, 17, 26);
    // The caption sits over the trough: x = 84 is about the middle of 54 to 113, and y = 7.5 is
    // half of the 15 pixels above it.
    drawText(cr, "生命", 84, 7.5, {12, Rgb::hex(0xcfe8f5)});
    barTrough(cr);
}

void paintEquipPlate(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    hudPlate(cr, c.width(), c.height());
    circle(cr, 20, 18, 14); // the socket under the equipment icon
    setColor(cr, Rgb::hex(0x000000, 0.6));
    cairo_fill(cr);
    drawText(cr, "防具", 84, 7.5, {12, Rgb::hex(0xcfe8f5)});
    barTrough(cr);
}

ImagePainter counterPlate(std::string label, int iconKind) {
    // The label is moved into the painter, which therefore owns its text and can run long after
    // this call has returned. An iconKind of 0 gives the clock and any other value the skull.
    return [label = std::move(label), iconKind](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        hudPlate(cr, w, h);
        if (iconKind == 0)
            icon::clock(cr, 18, h / 2, 24);
        else
            icon::skull(cr, 18, h / 2, 24);
        drawText(cr, label, 58, h / 2, {16, Rgb::hex(0xeaf6ff), Rgb::hex(0x000000), 1.5});
        numberSlot(cr, 86, w - 92, h); // the game prints its number from x = 90
    };
}

void paintAmmoButton(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    hudPlate(cr, w, h);
    icon::bullet(cr, 18, h / 2, 28);
    // The slot ends at x = 98. The green cap starts 30 from the right edge, so the canvas has to
    // be wider than 128 for the two to stay apart.
    numberSlot(cr, 36, 62, h); // the game prints the bullets from x = 40
    roundRect(cr, w - 30, 4, 26, h - 8, 6);
    verticalGradient(cr, 4, h - 4, Rgb::hex(0x7fdc4a), Rgb::hex(0x2d7a1c));
    cairo_fill(cr);
    // 17 from the right is the middle of the cap, which runs from 30 to 4 from that edge.
    icon::plus(cr, w - 17, h / 2, 18, Rgb::hex(0xffffff));
}

ImagePainter medkitButton(bool pressed) {
    return [pressed](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        // Only the width is read, and it serves for both directions, so the canvas is expected to
        // be square.
        const double s = c.width();
        roundRect(cr, 2, 2 + (pressed ? 2 : 0), s - 4, s - 4, 12);
        verticalGradient(cr, 0, s, pressed ? Rgb::hex(0x3a4650) : Rgb::hex(0x56646e), Rgb::hex(0x1a2026));
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x9fd0e8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        icon::medkit(cr, 22, 22 + (pressed ? 2 : 0), 34);
        // Unlike the face and the icon, the count's box does not drop by 2 when pressed, because
        // the game prints the number at the same place for both pictures.
        roundRect(cr, 36, 24, s - 40, s - 28, 6); // the count, printed from (39, 25)
        setColor(cr, Rgb::hex(0x000000, 0.6));
        cairo_fill(cr);
    };
}

ImagePainter pauseButton(bool pressed) {
    // The face and its pressed state come from roundButton; only the symbol is drawn here, at 0.8
    // of the size it is offered.
    return roundButton(
        [](cairo_t* cr, double x, double y, double s) { icon::pause(cr, x, y, s * 0.8, Rgb::hex(0xffffff)); },
        "", Look::Steel, pressed);
}

ImagePainter shieldToggle(bool raised) {
    return [raised](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        drawButtonFace(cr, 0, 0, w, h, raised ? Look::Orange : Look::Blue, false);
        icon::shield(cr, 30, (h - 3) / 2, h * 0.7, raised ? Rgb::hex(0xffb45c) : Rgb::hex(0x6cc4ff));
        // The caption names what a tap will do, not the present state: a raised shield shows the
        // words for putting it away, a lowered one those for raising it.
        drawCaption(cr, raised ? "收盾" : "举盾", 82, (h - 3) / 2, w - 64, 24,
                    raised ? Look::Orange : Look::Blue);
    };
}

void paintShieldWall(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The generator is built from the picture's name, so renaming the picture changes its
    // scratches, and so does adding or reordering calls to rng.
    Random rng(a.name);
    // Three ballistic panels with a heavy rim along the top edge.
    for (int p = 0; p < 3; ++p) {
        const double x = p * w / 3;
        // The panels start at y = 28, under the rim drawn later from 0 to 40, so that no gap can
        // open between them.
        cairo_rectangle(cr, x, 28, w / 3, h - 28);
        linearGradient(cr, x, 0, x + w / 3, 0,
                       {Rgb::hex(0x3a4046), Rgb::hex(0x5a636b), Rgb::hex(0x2e3338), Rgb::hex(0x23272b)});
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1, 28, w / 3 - 2, h - 28);
        setColor(cr, Rgb::hex(0x0c0e10));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        drawRivets(cr, x, 28, w / 3, h - 28, 18, 5);
    }
    drawBrushed(cr, 0, 28, w, h - 28, 0.05);
    for (int k = 0; k < 40; ++k) {
        // Separate declarations fix the order in which the random numbers are drawn. As arguments
        // of one call their order would be up to the compiler. Half a turn of angle is enough, as
        // it already covers every slope.
        const double x = rng.range(0, w), y = rng.range(60, h), len = rng.range(8, 30),
                     ang = rng.range(0, kPi);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(ang) * len, y + std::sin(ang) * len);
    }
    // All the scratches form one path and are stroked together, so where two cross the faint white
    // is laid on once and leaves no brighter spot.
    setColor(cr, Rgb::hex(0xffffff, 0.08));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, w, 40);
    verticalGradient(cr, 0, 40, Rgb::hex(0x8a949c), Rgb::hex(0x30363b));
    cairo_fill(cr);
    // A dark line across y = 38 to 42 covers the rim's lower edge at 40 and marks the joint with
    // the panels.
    cairo_rectangle(cr, 0, 38, w, 4);
    setColor(cr, Rgb::hex(0x0c0e10));
    cairo_fill(cr);
    drawText(cr, "防 弹 盾", w / 2, h / 2 + 20, {64, Rgb::hex(0xffffff, 0.12), Rgb::hex(0x000000, 0.3), 2});
    drawHazardBand(cr, 0, h - 16, w, 16);
}

void paintScope(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    // The clamp keeps tier a valid index into the three zoom labels at the end, whatever the
    // picture's arguments hold.
    const int tier = std::clamp(a.i, 0, 2);
    const bool held = a.j != 0;
    // The radius is a fixed number and does not follow the canvas size; the distances measured
    // from the centre below are fitted to it.
    const double r = 226;
    // Black body of the scope around the lens.
    cairo_rectangle(cr, 0, 0, w, h);
    circle(cr, cx, cy, r);
    // With the even-odd rule the circle inside the rectangle counts as outside the shape, which
    // leaves a clear hole for the lens. The winding rule is put back afterwards because the later
    // fills expect it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, Rgb::hex(0x000000));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Lens edge: dark inner rim fading into the glass, and a faint tint.
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, r * 0.78, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(rim, 0.75, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.95);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(rim);
    circle(cr, cx, cy, r);
    setColor(cr, held ? Rgb::hex(0x60ff90, 0.05) : Rgb::hex(0x80c0ff, 0.04));
    cairo_fill(cr);
    // A glint on the glass.
    cairo_save(cr);
    circle(cr, cx, cy, r);
    // The glint's centre is about 163 from the middle and its radius is 120, so it reaches past
    // the lens at 226. The clip keeps it off the black body, and the restore lifts the clip again.
    cairo_clip(cr);
    radialGradient(cr, cx - 110, cy - 120, 120, {Rgb::hex(0xffffff, 0.08), Rgb::hex(0xffffff, 0.0)});
    cairo_paint(cr);
    cairo_restore(cr);

    const Rgb ink = Rgb::hex(0x050505, 0.95);
    const Rgb glow = held ? Rgb::hex(0xff2a1a) : Rgb::hex(0xff2a1a, 0.0);
    // Thick posts from the rim, thin lines at the centre: every tier.
    const double post = tier == 2 ? 7 : 5, gap = tier == 0 ? 60 : 80;
    reticleLine(cr, cx - r, cy, cx - gap, cy, post, ink);
    reticleLine(cr, cx + gap, cy, cx + r, cy, post, ink);
    reticleLine(cr, cx, cy + gap, cx, cy + r, post, ink);
    // The highest tier has no upper post, which leaves the view above the centre open except for
    // the thin line.
    if (tier != 2)
        reticleLine(cr, cx, cy - r, cx, cy - gap, post, ink);
    reticleLine(cr, cx - gap, cy, cx + gap, cy, 1.4, ink);
    reticleLine(cr, cx, cy - gap, cx, cy + gap, 1.4, ink);
    if (tier >= 1) { // mil dots
        for (int k = -4; k <= 4; ++k) {
            // The middle is skipped because the centre mark is drawn separately at the end, with a
            // look that depends on held and tier.
            if (k == 0)
                continue;
            // The circles gather in one path and are filled together after the loop.
            circle(cr, cx + k * 16, cy, 2.6);
            circle(cr, cx, cy + k * 16, 2.6);
        }
        setColor(cr, ink);
        cairo_fill(cr);
    }
    if (tier == 2) { // chevron and ranging ladder
        // The outer tip lies 1 below the centre, so the chevron points at the aiming spot without
        // covering it. The inner tip, 5 further down, makes the shape a band and not a solid
        // triangle.
        polygon(cr, {cx - 12, cy + 14, cx, cy + 1, cx + 12, cy + 14, cx + 12, cy + 18, cx, cy + 6, cx - 12,
                     cy + 18});
        setColor(cr, ink);
        cairo_fill(cr);
        for (int k = 1; k <= 5; ++k) {
            // The rungs get shorter further down: the first is at 44 below the centre with
            // half-width 15.5, the fifth at 100 with 5.5. Their labels run from 3 to 7.
            const double y = cy + 30 + k * 14, half = 18 - k * 2.5;
            reticleLine(cr, cx - half, y, cx + half, y, 1.4, ink);
            drawText(cr, std::to_string(k + 2), cx + half + 10, y, {12, ink});
        }
        // Short marks every 10 degrees, from 22 to 12 inside the lens edge.
        for (double ang = 0; ang < 2 * kPi; ang += kPi / 18) {
            reticleLine(cr, cx + std::cos(ang) * (r - 22), cy + std::sin(ang) * (r - 22),
                        cx + std::cos(ang) * (r - 12), cy + std::sin(ang) * (r - 12), 1.5,
                        Rgb::hex(0x050505, 0.6));
        }
    }
    if (held) { // the illuminated centre while breath is held
        circle(cr, cx, cy, 14);
        // The halo fades to nothing at 14, the radius of the circle it fills, so no edge shows
        // around it.
        radialGradient(cr, cx, cy, 14, {glow.withAlpha(0.6), glow.withAlpha(0.0)});
        cairo_fill(cr);
        circle(cr, cx, cy, 2.6);
        setColor(cr, glow);
        cairo_fill(cr);
        drawText(cr, "屏息", cx + 120, cy - 150, {16, Rgb::hex(0x7dffb0, 0.85)});
    } else {
        circle(cr, cx, cy, 1.8);
        // Without held breath the lowest tier keeps a plain dark dot, while the other two have a
        // red one.
        setColor(cr, tier == 0 ? ink : Rgb::hex(0xff2a1a, 0.9));
        cairo_fill(cr);
    }
    static const char* kZoom[3] = {"4x", "8x", "12x"};
    drawText(cr, kZoom[tier], cx - 150, cy + 150, {14, Rgb::hex(0xffffff, 0.3)});
}

ImagePainter breathButton(bool held) {
    return [held](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double s = c.width(), m = s / 2;
        // The circle's radius is 8 short of the half-width; with half of the 4-wide border added,
        // 6 pixels stay free around the button.
        circle(cr, m, m, m - 8);
        if (held)
            radialGradient(cr, m, m, m, {Rgb::hex(0x9af0ff, 0.95), Rgb::hex(0x1a8ab0, 0.9)});
        else
            radialGradient(cr, m, m, m, {Rgb::hex(0x5a7a8a, 0.8), Rgb::hex(0x1a2a34, 0.8)});
        cairo_fill_preserve(cr);
        setColor(cr, held ? Rgb::hex(0xffffff) : Rgb::hex(0x9fd0e8));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The held state changes colours only. Every shape keeps its place, so swapping the two
        // pictures does not make the button jump.
        icon::lungs(cr, m, m - 12, s * 0.42, held ? Rgb::hex(0xffffff) : Rgb::hex(0x9fe0ff));
        drawText(cr, "屏息", m, m + 34, {20, Rgb::hex(0xffffff), Rgb::hex(0x0a2430), 2});
    };
}

ImagePainter fireButton(bool cycling) {
    return [cycling](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double s = c.width(), m = s / 2;
        circle(cr, m, m, m - 8);
        if (cycling)
            radialGradient(cr, m, m, m, {Rgb::hex(0x7a5a5a, 0.85), Rgb::hex(0x2a1a1a, 0.85)});
        else
            radialGradient(cr, m - 14, m - 14, m * 1.3, {Rgb::hex(0xff7a6a, 0.95), Rgb::hex(0xa01010, 0.95)});
        cairo_fill_preserve(cr);
        setColor(cr, cycling ? Rgb::hex(0x8a7a7a) : Rgb::hex(0xffd0c0));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        icon::crosshair(cr, m, m - 10, s * 0.45, cycling ? Rgb::hex(0x9a8a8a) : Rgb::hex(0xffffff));
        drawText(cr, cycling ? "上膛" : "射击", m, m + 38, {22, Rgb::hex(0xffffff), Rgb::hex(0x3a0000), 2});
    };
}

void paintBreathGauge(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A quarter ring around the breath button in the lower-left corner. The game crops it
    // from the top as breath runs out, so the ring shortens from its upper end.
    cairo_new_path(cr);
    // The ring is centred on the lower-left corner. Angles grow clockwise here because y points
    // down, so -kPi / 2 is straight up and 0 points right.
    cairo_arc(cr, 0, h, w - 6, -kPi / 2, 0);
    // The inner edge has to run backwards to close a band 16 thick (w - 6 less w - 22). A plain
    // cairo_arc would go the long way round to get back to the top.
    cairo_arc_negative(cr, 0, h, w - 22, 0, -kPi / 2);
    cairo_close_path(cr);
    linearGradient(cr, 0, 0, 0, h, {Rgb::hex(0x9af0ff), Rgb::hex(0x2ab0e0), Rgb::hex(0x0a6a9a)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x002030, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 1; k < 6; ++k) {
        // A step of kPi / 12 is 15 degrees, so the five marks split the quarter ring into six
        // equal parts. Each mark sticks out 2 beyond both edges of the ring.
        const double ang = -kPi / 2 + k * kPi / 12;
        cairo_move_to(cr, std::cos(ang) * (w - 24), h + std::sin(ang) * (w - 24));
        cairo_line_to(cr, std::cos(ang) * (w - 4), h + std::sin(ang) * (w - 4));
    }
    setColor(cr, Rgb::hex(0x002030, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintPausePanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 1, 1, w - 2, h - 2, 10);
    verticalGradient(cr, 0, h, Rgb::hex(0x2c3a44, 0.97), Rgb::hex(0x10171c, 0.97));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x9fd0e8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The header is a band that narrows by 10 on each side from y = 2 to 24; its caption at y = 13
    // is the middle of that height.
    polygon(cr, {20, 2, w - 20, 2, w - 30, 24, 30, 24});
    verticalGradient(cr, 2, 24, Rgb::hex(0x6cc4ff), Rgb::hex(0x1f5fae));
    cairo_fill(cr);
    drawCaption(cr, "暂停", w / 2, 13, 80, 15, Look::Blue);
    drawRivets(cr, 1, 1, w - 2, h - 2, 7, 2);
}

void paintRevivePanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Red);
    // While the weapon offer shows, it covers this panel's top 55 points and its buy button
    // the middle of the next 50; the revive and give-up buttons cover the bottom from 187 on.
    // The words live in the band between, the banknotes between the two buttons.
    TextStyle title{26, Rgb::hex(0xffd0c0), Rgb::hex(0x3a0000), 3};
    title.bold = true;
    drawText(cr, "任务即将失败！", w / 2, 121, title);
    const TextStyle body{18, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2};
    // The price and the seconds are plain text inside the picture, so they do not follow the
    // game's own numbers and have to be edited here when those change.
    drawText(cr, "花费5000钞票立即复活：", w / 2, 149, body);
    drawText(cr, "生命回满，任务时间增加30秒。", w / 2, 172, body);
    icon::banknotes(cr, w / 2, 216, 26);
}

void paintGunOffer(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Gold);
    polygon(cr, {0, 0, 120, 0, 0, 120});
    setColor(cr, Rgb::hex(0xd8201a));
    cairo_fill(cr);
    cairo_save(cr);
    // The turn of -45 degrees sets the words parallel to the triangle's long side, which runs from
    // (0, 120) up to (120, 0). The restore below undoes both the shift and the turn.
    cairo_translate(cr, 36, 36);
    cairo_rotate(cr, -kPi / 4);
    drawText(cr, "特惠", 0, 0, {24, Rgb::hex(0xffffff), Rgb::hex(0x5a0000), 2});
    cairo_restore(cr);
    drawWeapon(cr, 9, 40, 40, 300, 100);
    TextStyle name{30, Rgb::hex(0xffe27a), Rgb::hex(0x3a1a00), 3};
    name.bold = true;
    drawText(cr, "Barret", 380, 54, name);
    drawText(cr, "八折特惠", 380, 92, {24, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2});
    // Reads the price from the game's own table, so the picture follows it when painted again.
    // Entry 9 has to be the weapon drawn above. The cast cuts off fractions: 999 would give 799.2
    // and print 799.
    const int price = static_cast<int>(g_GunTable[9][GUN_PRICE] * 0.8);
    icon::coin(cr, 330, 132, 26);
    // Aligned left so that a longer price grows away from the coin.
    drawText(cr, std::to_string(price), 348, 132, {24, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 2},
             Align::Left);
    drawText(cr, "开启无尽模式", 150, 150, {18, Rgb::hex(0xfff2c0), Rgb::hex(0x000000), 2});
}

void paintModePanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Blue, "选择操作模式", 42);
    // The hint is placed from the bottom edge, so it stays under the choices if the panel's height
    // changes.
    drawText(cr, "可在暂停菜单中随时更改", w / 2, h - 24, {16, Rgb::hex(0xc8e0ff)});
}

ImagePainter modeChoice(bool slide) {
    return [slide](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        roundRect(cr, 4, 4, w - 8, h - 8, 18);
        verticalGradient(cr, 0, h, Rgb::hex(0x3a6a9a), Rgb::hex(0x142a44));
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0xbfe4ff));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The picture shows the gesture: a finger between two arrows for sliding, a tilted phone
        // for steering by tilt. Both are centred 12 above the middle to leave room for the
        // caption.
        if (slide) {
            icon::finger(cr, w / 2, h / 2 - 12, 70);
            icon::arrowLeft(cr, w / 2 - 50, h / 2 - 12, 30, Rgb::hex(0xffe066));
            icon::arrowRight(cr, w / 2 + 50, h / 2 - 12, 30, Rgb::hex(0xffe066));
        } else {
            icon::phoneTilt(cr, w / 2, h / 2 - 12, 100);
        }
        drawCaption(cr, slide ? "滑动瞄准" : "重力感应", w / 2, h - 30, w - 24, 24, Look::Blue);
    };
}

void paintGameOver(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    // Moving the origin to the centre makes the tilt of about 3 degrees turn around the middle,
    // and it is why the shapes below use coordinates from -w / 2 and -h / 2.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.05);
    roundRect(cr, -w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 12);
    setColor(cr, Rgb::hex(0x2a0000, 0.85));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xe02a1a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    roundRect(cr, -w / 2 + 24, -h / 2 + 24, w - 48, h - 48, 8);
    // The inner outline keeps the red set for the outer one; only the width changes.
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle big{72, Rgb::hex(0xff3a2a), Rgb::hex(0x1a0000), 4};
    big.bold = true;
    // Moved 26 to the right of the centre to balance the skull at the left.
    drawText(cr, "任务失败", 26, 0, big);
    icon::skull(cr, -w / 2 + 70, 0, 70);
    cairo_restore(cr);
}

void paintSuccessPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    // The game's positions count up from the bottom while the canvas counts down from the top. On
    // a canvas 480 high, up(420) is 60.
    auto up = [h](double y) { return h - y; };
    // Dark plate on the left that carries the game's numbers (design points, y up). Its lower
    // edge stays above the bottom buttons, which stand on y 50 and are 64 points high.
    roundRect(cr, 40, up(420), 480, 296, 18);
    verticalGradient(cr, up(420), up(124), Rgb::hex(0x1a2a1a, 0.88), Rgb::hex(0x0a120a, 0.88));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffd84a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The line at x = 300 divides the plate into 40 to 300 and 300 to 520; the two headings stand
    // at the middles, 170 and 410.
    cairo_move_to(cr, 300, up(400));
    cairo_line_to(cr, 300, up(140));
    setColor(cr, Rgb::hex(0xffd84a, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle head{22, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 2};
    head.bold = true;
    drawText(cr, "战况", 170, up(395), head);
    drawText(cr, "奖励", 410, up(395), head);
    // The icons here sit 10 to 12 points below the y of the numbers they belong to, so an icon and
    // its number have to be moved by the same amount.
    icon::clock(cr, 150, up(228), 30);  // left of the clock number at (180, 240)
    icon::bullet(cr, 415, up(228), 30); // ammunition at (440, 238)
    icon::coin(cr, 415, up(285), 28);   // money at (440, 295)
    icon::skull(cr, 415, up(350), 28);  // enemies at (440, 360)
    // The plus signs stand between icon and number for ammunition and money, which are gains; the
    // enemies are a plain count and get none.
    drawText(cr, "+", 430, up(228), {22, Rgb::hex(0xffffff)});
    drawText(cr, "+", 430, up(285), {22, Rgb::hex(0xffffff)});
}

void paintSuccessEmblem(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2;
    radialGradient(cr, m, m, m, {Rgb::hex(0xfff2a0, 0.5), Rgb::hex(0xfff2a0, 0.0)});
    cairo_paint(cr);
    // Laurel branches around the centre, leaving room for the title in the middle.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 9; ++k) {
            // kPi / 2 points straight down, and side mirrors the branch. The leaves go from 0.3 to
            // 2.46 radians away from there, about 17 to 141 degrees, which leaves the top open.
            const double ang = kPi / 2 + side * (0.3 + k * 0.27);
            const double lx = m + std::cos(ang) * 118, ly = m + std::sin(ang) * 118;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, ang + side * kPi / 2.4);
            cairo_scale(cr, 1, 0.42);
            circle(cr, 0, 0, 17);
            // cairo fixes path points under the transform in force when they are added, so the
            // circle stays a flattened, turned leaf after the restore. The gradient and the fill
            // then work in plain canvas coordinates.
            cairo_restore(cr);
            linearGradient(cr, lx - 17, ly, lx + 17, ly, {Rgb::hex(0xffe27a), Rgb::hex(0xb8860b)});
            cairo_fill(cr);
        }
    // The stars over the laurel and the words on the ribbon are the game's: they tell what this
    // mission earned.
    polygon(cr, {m - 110, s - 70, m + 110, s - 70, m + 95, s - 40, m + 110, s - 12, m - 110, s - 12, m - 95,
                 s - 40});
    fillStroke(cr, Rgb::hex(0xc8281e), Rgb::hex(0x3a0000), 3);
}

namespace {
// A result title: the words on a rounded plate with a gradient and a border.
struct TitleLook {
    // The order matters: both users fill these in by position, and all five have the same type, so
    // a swap would compile and just paint wrong colours.
    Rgb top, bottom, border, ink, outline;
};

void paintTitlePlate(Canvas& c, const char* words, const TitleLook& look) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 3, 3, w - 6, h - 6, 14);
    verticalGradient(cr, 0, h, look.top, look.bottom);
    cairo_fill_preserve(cr);
    setColor(cr, look.border);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle t{36, look.ink, look.outline, 3};
    t.bold = true;
    // The words are held to the width less 12 on each side, so a longer title does not run over
    // the border.
    drawTextFit(cr, words, w / 2, h / 2, w - 24, t);
}
} // namespace

ImagePainter successTitle(bool record) {
    // A record changes the plate's two colours and the words; border, ink and outline are shared,
    // so both read as the same kind of title.
    return [record](Canvas& c, const Args&) {
        const TitleLook look{record ? Rgb::hex(0xff6a3a, 0.92) : Rgb::hex(0x3a6a2a, 0.92),
                             record ? Rgb::hex(0x8a1a0a, 0.92) : Rgb::hex(0x14280e, 0.92), Rgb::hex(0xffe27a),
                             Rgb::hex(0xfff6c8), Rgb::hex(0x3a1a00)};
        paintTitlePlate(c, record ? "新纪录！" : "任务完成", look);
    };
}

void paintRunOverTitle(Canvas& c, const Args&) {
    paintTitlePlate(c, "行动结束",
                    {Rgb::hex(0x4a5a6a, 0.92), Rgb::hex(0x1a222a, 0.92), Rgb::hex(0xc8d4e0),
                     Rgb::hex(0xf0f4f8), Rgb::hex(0x101820)});
}

void paintResultStar(Canvas& c, const Args&) {
    // A size 2 below the width leaves about a pixel free on each side. The unearned star uses the
    // same centre and size, so one picture can replace the other without a shift.
    icon::star(c.cr(), c.width() / 2.0, c.height() / 2.0, c.width() - 2.0, true);
}

void paintUnearnedStar(Canvas& c, const Args&) {
    icon::star(c.cr(), c.width() / 2.0, c.height() / 2.0, c.width() - 2.0, false);
}

} // namespace ag
