/*
 * Draws the small pictograms used across the generated pictures, around a centre point (cx, cy)
 * and in fractions of a size s, so a single routine serves both tiny and large uses. Shapes are
 * layered from back to front, and later parts often hide the ends of earlier ones, so the order of
 * the blocks matters. Many outlines have a minimum width of 1 unit, which keeps them visible when
 * s is small. Some icons are built from others: the right arrow mirrors the left one, the muted
 * speaker borrows the cross and the tilted phone borrows the crosshair.
 */
#include "tools/assetgen/paint/Icons.h"

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag::icon {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kInk = Rgb::hex(0x1b1b1b);
const Rgb kGold = Rgb::hex(0xffc93c);
const Rgb kGoldDark = Rgb::hex(0xb8860b);

// Starts a new path, so anything built but not yet painted is lost; call it only after a fill or
// stroke. Round caps add w / 2 beyond both ends. It saves no state: the colour, width and cap stay
// set afterwards, and crosshair makes use of that.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

void coin(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    const double r = s * 0.45;
    circle(cr, cx, cy, r);
    // The gradient's centre sits up and to the left of the coin's, which puts the highlight there
    // and the dark gold on the opposite rim.
    radialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, {Rgb::hex(0xfff2a8), kGold, kGoldDark});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x7a5200));
    // At s = 16 the factor gives 0.96, so the minimum of 1 takes over; larger coins get a rim in
    // proportion.
    cairo_set_line_width(cr, std::max(1.0, s * 0.06));
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.7);
    setColor(cr, Rgb::hex(0xb8860b, 0.8));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    const SymbolNotWords sign;
    drawText(cr, "¥", cx, cy, {s * 0.5, Rgb::hex(0x8a5a00)});
}

void banknotes(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    // Counts down so that the rearmost note, shifted 0.16 s right and up, is painted first and the
    // unshifted one ends on top.
    for (int k = 2; k >= 0; --k) {
        const double dx = k * s * 0.08, dy = -k * s * 0.08;
        roundRect(cr, cx - s * 0.45 + dx, cy - s * 0.25 + dy, s * 0.8, s * 0.5, s * 0.05);
        linearGradient(cr, 0, cy - s * 0.25, 0, cy + s * 0.25, {Rgb::hex(0x9be27a), Rgb::hex(0x3e9a3a)});
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0x1f5a1c));
        cairo_set_line_width(cr, std::max(1.0, s * 0.04));
        cairo_stroke(cr);
    }
    // The front note runs from -0.45 s to 0.35 s, so its middle, where this seal belongs, is 0.05
    // s left of cx.
    circle(cr, cx - s * 0.05, cy, s * 0.14);
    setColor(cr, Rgb::hex(0x1f5a1c, 0.8));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
}

void medkit(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    // The handle reaches down to -0.26 s while the case starts at -0.3 s, so the case painted next
    // hides the lower bar and leaves a grip standing out.
    roundRect(cr, cx - s * 0.18, cy - s * 0.42, s * 0.36, s * 0.16, s * 0.05);
    setColor(cr, Rgb::hex(0x8a8a8a));
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    roundRect(cr, cx - s * 0.45, cy - s * 0.3, s * 0.9, s * 0.7, s * 0.1);
    verticalGradient(cr, cy - s * 0.3, cy + s * 0.4, Rgb::hex(0xffffff), Rgb::hex(0xcfd6dc));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x5b6168));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    // The case spans -0.3 s to 0.4 s, so the cross is centred at its middle, 0.05 s below cy. Both
    // bars run in the same direction, so their overlap stays filled under the default winding
    // rule.
    const double a = s * 0.11, b = s * 0.3;
    cairo_rectangle(cr, cx - a, cy + s * 0.05 - b, 2 * a, 2 * b);
    cairo_rectangle(cr, cx - b, cy + s * 0.05 - a, 2 * b, 2 * a);
    setColor(cr, Rgb::hex(0xe02424));
    cairo_fill(cr);
}

void bullet(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    // The case fills the lower 0.55 s of the height and the tip the upper 0.35 s; they meet at cy
    // - 0.1 s, so that value must change in both shapes together.
    const double w = s * 0.26, top = cy - s * 0.45, bottom = cy + s * 0.45;
    // Brass case and copper tip.
    cairo_rectangle(cr, cx - w / 2, cy - s * 0.1, w, bottom - (cy - s * 0.1));
    linearGradient(cr, cx - w / 2, 0, cx + w / 2, 0,
                   {Rgb::hex(0x9a6b12), Rgb::hex(0xffe08a), Rgb::hex(0xc9901d), Rgb::hex(0x7a520c)});
    cairo_fill_preserve(cr);
    setColor(cr, kInk.withAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.0, s * 0.03));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - s * 0.1);
    // The first control point lies straight above the case's edge and the second level with the
    // apex, so the side leaves the case upright and rounds over without a spike. The next curve is
    // its mirror image.
    cairo_curve_to(cr, cx - w / 2, top + s * 0.12, cx - w * 0.1, top, cx, top);
    cairo_curve_to(cr, cx + w * 0.1, top, cx + w / 2, top + s * 0.12, cx + w / 2, cy - s * 0.1);
    cairo_close_path(cr);
    linearGradient(cr, cx - w / 2, 0, cx + w / 2, 0,
                   {Rgb::hex(0x8d3b16), Rgb::hex(0xf0a070), Rgb::hex(0x7a2f10)});
    cairo_fill_preserve(cr);
    setColor(cr, kInk.withAlpha(0.8));
    // Reuses the line width set for the case above.
    cairo_stroke(cr);
    // The rim is 1.2 times as wide as the case and painted last, over the case's bottom outline.
    cairo_rectangle(cr, cx - w * 0.6, bottom - s * 0.06, w * 1.2, s * 0.06);
    setColor(cr, Rgb::hex(0x7a520c));
    cairo_fill(cr);
}

// Lit and unlit stars share path and outline width and differ only in colour, so one can take the
// place of the other without a visible shift.
void star(cairo_t* cr, double cx, double cy, double s, bool lit) {
    Saved saved(cr);
    starPath(cr, cx, cy + s * 0.04, s * 0.48, s * 0.2);
    if (lit)
        radialGradient(cr, cx, cy - s * 0.1, s * 0.6,
                       {Rgb::hex(0xfffbd0), Rgb::hex(0xffd21f), Rgb::hex(0xe08a00)});
    else
        radialGradient(cr, cx, cy - s * 0.1, s * 0.6,
                       {Rgb::hex(0x8c8c8c), Rgb::hex(0x555555), Rgb::hex(0x3a3a3a)});
    cairo_fill_preserve(cr);
    setColor(cr, lit ? Rgb::hex(0x8a4b00) : Rgb::hex(0x222222));
    cairo_set_line_width(cr, std::max(1.0, s * 0.06));
    // Round joins keep the outline close to the sharp tips, where mitred ones would stick out as
    // spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    cairo_new_path(cr);
    // The half circle runs from left to right over the top, and the right leg follows on from it.
    // The left leg is a separate sub-path that ends where the arc began. Both legs stop at 0.05 s
    // below cy, behind the body painted next.
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.22, kPi, 2 * kPi);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.05);
    cairo_move_to(cr, cx - s * 0.22, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.1);
    setColor(cr, Rgb::hex(0xb0b6bd));
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    roundRect(cr, cx - s * 0.36, cy - s * 0.05, s * 0.72, s * 0.5, s * 0.08);
    verticalGradient(cr, cy - s * 0.05, cy + s * 0.45, Rgb::hex(0xffd45c), Rgb::hex(0xb07a10));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x5a3d00));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
    // The keyhole is a round hole with a slot that starts at its centre, so the two overlap and
    // read as one shape.
    circle(cr, cx, cy + s * 0.15, s * 0.07);
    cairo_rectangle(cr, cx - s * 0.03, cy + s * 0.15, s * 0.06, s * 0.16);
    setColor(cr, Rgb::hex(0x3a2600));
    cairo_fill(cr);
}

void skull(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    circle(cr, cx, cy - s * 0.08, s * 0.36);
    cairo_rectangle(cr, cx - s * 0.2, cy + s * 0.1, s * 0.4, s * 0.28);
    setColor(cr, Rgb::hex(0xf2efe6));
    cairo_fill(cr);
    // Eyes and nose collect in one path for a single fill, which works only while circle and
    // polygon add to the path instead of clearing it.
    circle(cr, cx - s * 0.14, cy - s * 0.06, s * 0.1);
    circle(cr, cx + s * 0.14, cy - s * 0.06, s * 0.1);
    polygon(cr, {cx, cy + s * 0.04, cx - s * 0.05, cy + s * 0.14, cx + s * 0.05, cy + s * 0.14});
    setColor(cr, kInk);
    cairo_fill(cr);
    // These lines split the jaw into teeth. They end at 0.36 s, and their round caps add 0.02 s,
    // which brings them exactly to the jaw's lower edge at 0.38 s. They come after the fill
    // because line() drops any pending path.
    for (int k = -1; k <= 1; ++k)
        line(cr, cx + k * s * 0.09, cy + s * 0.22, cx + k * s * 0.09, cy + s * 0.36, kInk, s * 0.04);
}

void clock(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    circle(cr, cx, cy, s * 0.44);
    radialGradient(cr, cx, cy, s * 0.5, {Rgb::hex(0xffffff), Rgb::hex(0xdde6ee)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x2f3b46));
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {
        // Steps of 30 degrees, starting at three o'clock since angle 0 points right. The marks end
        // at 0.36 s plus a 0.02 s cap, just inside the ring, whose inner edge is at 0.4 s.
        const double a = k * kPi / 6;
        line(cr, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3, cx + std::cos(a) * s * 0.36,
             cy + std::sin(a) * s * 0.36, Rgb::hex(0x2f3b46), s * 0.04);
    }
    line(cr, cx, cy, cx, cy - s * 0.26, kInk, s * 0.07);
    line(cr, cx, cy, cx + s * 0.18, cy + s * 0.06, Rgb::hex(0xdd3333), s * 0.05);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.4);
    // From the bottom tip up the left side to the notch; the next curve returns down the right
    // side. Its control points are the same two, mirrored and in reverse order, so a change to one
    // curve needs the same change in the other.
    cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.02, cx - s * 0.45, cy - s * 0.45, cx, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.45, cx + s * 0.55, cy + s * 0.02, cx, cy + s * 0.4);
    cairo_close_path(cr);
    radialGradient(cr, cx - s * 0.15, cy - s * 0.15, s * 0.6,
                   {Rgb::hex(0xff9c9c), Rgb::hex(0xe8232e), Rgb::hex(0x8a0c12)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x4a0508));
    cairo_set_line_width(cr, std::max(1.0, s * 0.05));
    cairo_stroke(cr);
}

void shield(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.45);
    // Goes clockwise from the top point to the right shoulder, down to the tip, then back up the
    // left side. The left curves mirror the right ones, so edit them in pairs.
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.35, cx + s * 0.35, cy - s * 0.36, cx + s * 0.4,
                   cy - s * 0.34);
    cairo_curve_to(cr, cx + s * 0.42, cy + s * 0.05, cx + s * 0.25, cy + s * 0.3, cx, cy + s * 0.47);
    cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.3, cx - s * 0.42, cy + s * 0.05, cx - s * 0.4,
                   cy - s * 0.34);
    cairo_curve_to(cr, cx - s * 0.35, cy - s * 0.36, cx - s * 0.2, cy - s * 0.35, cx, cy - s * 0.45);
    cairo_close_path(cr);
    linearGradient(cr, cx - s * 0.4, 0, cx + s * 0.4, 0, {color.shade(0.35), color, color.shade(-0.45)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x10161c));
    cairo_set_line_width(cr, std::max(1.0, s * 0.06));
    cairo_stroke(cr);
    // A pale ridge in a lighter, partly transparent tint of the same colour. It stops short of the
    // top and bottom points, so its round caps stay inside the outline.
    line(cr, cx, cy - s * 0.36, cx, cy + s * 0.36, color.shade(0.5).withAlpha(0.7), s * 0.05);
}

void crosshair(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    circle(cr, cx, cy, s * 0.32);
    setColor(cr, color);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // The arms run from 0.14 s to 0.48 s and cross the ring at 0.32 s. With their caps they begin
    // 0.105 s from the centre, which leaves a clear gap around the dot of radius 0.05 s.
    line(cr, cx - s * 0.48, cy, cx - s * 0.14, cy, color, s * 0.07);
    line(cr, cx + s * 0.14, cy, cx + s * 0.48, cy, color, s * 0.07);
    line(cr, cx, cy - s * 0.48, cx, cy - s * 0.14, color, s * 0.07);
    line(cr, cx, cy + s * 0.14, cx, cy + s * 0.48, color, s * 0.07);
    circle(cr, cx, cy, s * 0.05);
    // No colour is set here: the fill uses the one left by the last line() call.
    cairo_fill(cr);
}

void arrowLeft(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    // Starts at the tip and goes round: the head is 0.76 s high, the shaft 0.32 s, and they meet
    // 0.05 s left of the centre.
    polygon(cr, {cx - s * 0.45, cy, cx - s * 0.05, cy - s * 0.38, cx - s * 0.05, cy - s * 0.16, cx + s * 0.45,
                 cy - s * 0.16, cx + s * 0.45, cy + s * 0.16, cx - s * 0.05, cy + s * 0.16, cx - s * 0.05,
                 cy + s * 0.38});
    fillStroke(cr, color, Rgb::hex(0x101010, 0.8), std::max(1.0, s * 0.05));
}

void arrowRight(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    // Together the two calls map x to 2 * cx - x, so cx stays in place: with cx = 40 and s = 20
    // the tip moves from 31 to 49. The translation has to come first; in the other order the arrow
    // would land at negative x.
    cairo_translate(cr, 2 * cx, 0);
    cairo_scale(cr, -1, 1);
    arrowLeft(cr, cx, cy, s, color);
}

void arrowDown(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    // Has the measures of arrowLeft turned to point down, but its own list of points, so a change
    // of proportions must be made in both.
    polygon(cr, {cx, cy + s * 0.45, cx - s * 0.38, cy + s * 0.05, cx - s * 0.16, cy + s * 0.05, cx - s * 0.16,
                 cy - s * 0.45, cx + s * 0.16, cy - s * 0.45, cx + s * 0.16, cy + s * 0.05, cx + s * 0.38,
                 cy + s * 0.05});
    fillStroke(cr, color, Rgb::hex(0x101010, 0.8), std::max(1.0, s * 0.05));
}

void wrench(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // The wrench is modelled upright around the origin and turned 45 degrees anticlockwise on
    // screen, so its head ends at the upper left.
    cairo_rotate(cr, -kPi / 4);
    roundRect(cr, -s * 0.08, -s * 0.2, s * 0.16, s * 0.62, s * 0.06);
    circle(cr, 0, -s * 0.28, s * 0.18);
    linearGradient(cr, -s * 0.2, 0, s * 0.2, 0, {Rgb::hex(0xe6eaee), Rgb::hex(0x8d969f)});
    cairo_fill(cr);
    cairo_rectangle(cr, -s * 0.06, -s * 0.5, s * 0.12, s * 0.2);
    setColor(cr, Rgb::hex(0x000000));
    // CLEAR makes the jaw opening transparent, whatever the source colour. It also erases a
    // background already painted there, so one that must show through has to be put behind the
    // finished icon later.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
}

void calendar(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    roundRect(cr, cx - s * 0.42, cy - s * 0.36, s * 0.84, s * 0.8, s * 0.08);
    setColor(cr, Rgb::hex(0xffffff));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x333333));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    // The red header repeats the page's position, width and corner radius, so the top corners
    // match. It is painted after the page's outline and covers the inner half of that line there.
    roundRect(cr, cx - s * 0.42, cy - s * 0.36, s * 0.84, s * 0.22, s * 0.08);
    setColor(cr, Rgb::hex(0xd8342c));
    cairo_fill(cr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // With steps of 0.17 s and 0.15 s the day cells cover -0.32 s to 0.29 s across and
            // -0.06 s to 0.33 s down, between the header's end at -0.14 s and the page's end at
            // 0.44 s.
            cairo_rectangle(cr, cx - s * 0.32 + c * s * 0.17, cy - s * 0.06 + r * s * 0.15, s * 0.1,
                            s * 0.09);
            setColor(cr, Rgb::hex(0x9aa4ad));
            cairo_fill(cr);
        }
    // The two binding rings straddle the page's top edge at -0.36 s.
    line(cr, cx - s * 0.2, cy - s * 0.44, cx - s * 0.2, cy - s * 0.28, kInk, s * 0.06);
    line(cr, cx + s * 0.2, cy - s * 0.44, cx + s * 0.2, cy - s * 0.28, kInk, s * 0.06);
}

void lungs(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    // The side factor mirrors the lobe's x offsets, so one set of curves gives both lungs. Their
    // inner edges keep 0.06 s from the middle, which leaves room for the windpipe, 0.04 s wide on
    // either side.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.06, cy - s * 0.2);
        cairo_curve_to(cr, cx + side * s * 0.45, cy - s * 0.35, cx + side * s * 0.5, cy + s * 0.3,
                       cx + side * s * 0.38, cy + s * 0.4);
        cairo_curve_to(cr, cx + side * s * 0.2, cy + s * 0.42, cx + side * s * 0.08, cy + s * 0.3,
                       cx + side * s * 0.06, cy - s * 0.2);
        cairo_close_path(cr);
        fillStroke(cr, color, Rgb::hex(0x102030, 0.9), std::max(1.0, s * 0.04));
    }
    line(cr, cx, cy - s * 0.45, cx, cy - s * 0.15, color.shade(-0.3), s * 0.08);
}

void finger(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    // Finger and fist overlap by 0.1 s and share one path. Filling before stroking leaves both
    // outlines visible, which marks where the finger lies over the fist.
    roundRect(cr, cx - s * 0.1, cy - s * 0.45, s * 0.2, s * 0.5, s * 0.1);
    roundRect(cr, cx - s * 0.3, cy - s * 0.05, s * 0.55, s * 0.45, s * 0.14);
    setColor(cr, Rgb::hex(0xf6d2b0));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x6b4428));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
}

void phoneTilt(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // About 20 degrees anticlockwise on screen. What follows is drawn around the origin, so the
    // screen and the crosshair, called with centre 0, 0, tilt with the case.
    cairo_rotate(cr, -0.35);
    roundRect(cr, -s * 0.42, -s * 0.24, s * 0.84, s * 0.48, s * 0.08);
    setColor(cr, Rgb::hex(0x23282e));
    cairo_fill(cr);
    cairo_rectangle(cr, -s * 0.32, -s * 0.17, s * 0.64, s * 0.34);
    verticalGradient(cr, -s * 0.17, s * 0.17, Rgb::hex(0x6fc3ff), Rgb::hex(0x1d5f9a));
    cairo_fill(cr);
    icon::crosshair(cr, 0, 0, s * 0.3, Rgb::hex(0xff3b30));
}

void check(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.38, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, Rgb::hex(0x0b2a0b, 0.9));
    cairo_set_line_width(cr, s * 0.22);
    // The same path is stroked twice: dark at 0.22 s, then in colour at 0.13 s. At s = 100 that
    // leaves a dark border of 4.5 on either side. The first stroke has to preserve the path for
    // the second.
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, s * 0.13);
    cairo_stroke(cr);
}

// Both dark bars go down before the coloured ones; finishing one bar at a time would lay the
// second bar's dark edge across the first bar's colour.
void cross(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    line(cr, cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, Rgb::hex(0x000000, 0.6), s * 0.22);
    line(cr, cx + s * 0.3, cy - s * 0.3, cx - s * 0.3, cy + s * 0.3, Rgb::hex(0x000000, 0.6), s * 0.22);
    line(cr, cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, color, s * 0.13);
    line(cr, cx + s * 0.3, cy - s * 0.3, cx - s * 0.3, cy + s * 0.3, color, s * 0.13);
}

void plus(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    const double a = s * 0.12, b = s * 0.4;
    cairo_rectangle(cr, cx - a, cy - b, 2 * a, 2 * b);
    cairo_rectangle(cr, cx - b, cy - a, 2 * b, 2 * a);
    // The bars overlap in the middle. The winding rule keeps that square filled even if the caller
    // had set the even-odd rule, which would punch it out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillStroke(cr, color, Rgb::hex(0x102010, 0.8), std::max(1.0, s * 0.04));
}

void pause(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    // The bars sit 0.1 s to 0.3 s away from cx on either side, so the gap is as wide as one bar.
    roundRect(cr, cx - s * 0.3, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
    roundRect(cr, cx + s * 0.1, cy - s * 0.35, s * 0.2, s * 0.7, s * 0.05);
    fillStroke(cr, color, Rgb::hex(0x000000, 0.7), std::max(1.0, s * 0.04));
}

void speaker(cairo_t* cr, double cx, double cy, double s, bool muted) {
    Saved saved(cr);
    polygon(cr, {cx - s * 0.4, cy - s * 0.14, cx - s * 0.2, cy - s * 0.14, cx + s * 0.05, cy - s * 0.38,
                 cx + s * 0.05, cy + s * 0.38, cx - s * 0.2, cy + s * 0.14, cx - s * 0.4, cy + s * 0.14});
    fillStroke(cr, Rgb::hex(0xffffff), Rgb::hex(0x1a1a1a), std::max(1.0, s * 0.05));
    if (muted) {
        // The smaller cross spans about 0.09 s to 0.47 s right of the centre, beside the cone's
        // edge at 0.05 s. It takes the place of the sound waves, hence the return.
        cross(cr, cx + s * 0.28, cy, s * 0.45, Rgb::hex(0xff4040));
        return;
    }
    for (int k = 1; k <= 2; ++k) {
        cairo_new_path(cr);
        // The waves share a centre on the cone's right edge, with radii 0.3 s and 0.44 s. Angle 0
        // points right, so -0.8 to 0.8 radians opens about 46 degrees up and down.
        cairo_arc(cr, cx + s * 0.05, cy, s * (0.16 + 0.14 * k), -0.8, 0.8);
        setColor(cr, Rgb::hex(0xffffff));
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
    }
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    cairo_new_path(cr);
    // One closed outline for cup, stem and foot: down the right side, across the foot and back up
    // the left with mirrored points, so both halves must be edited together.
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.05, cx + s * 0.1, cy + s * 0.1, cx + s * 0.06, cy + s * 0.15);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.28);
    cairo_line_to(cr, cx + s * 0.22, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.4);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.28);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.15);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.3, cy + s * 0.05, cx - s * 0.3, cy - s * 0.4);
    cairo_close_path(cr);
    linearGradient(cr, cx - s * 0.3, 0, cx + s * 0.3, 0, {kGoldDark, Rgb::hex(0xfff0a0), kGold, kGoldDark});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x6a4400));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // Each handle is a full ring centred just outside the cup's rim and painted after the cup,
        // so its inner part lies on the metal.
        cairo_arc(cr, cx + side * s * 0.32, cy - s * 0.22, s * 0.12, 0, 2 * kPi);
        setColor(cr, kGoldDark);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
}

void vest(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    Saved saved(cr);
    cairo_new_path(cr);
    // The outline dips between the shoulder tops at -0.45 s to a neckline at -0.3 s, then widens
    // down the sides.
    cairo_move_to(cr, cx - s * 0.16, cy - s * 0.45);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.45);
    cairo_line_to(cr, cx + s * 0.32, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.1);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.45);
    cairo_line_to(cr, cx - s * 0.34, cy + s * 0.45);
    cairo_line_to(cr, cx - s * 0.36, cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.4);
    cairo_close_path(cr);
    linearGradient(cr, cx - s * 0.36, 0, cx + s * 0.36, 0,
                   {color.shade(-0.3), color.shade(0.2), color.shade(-0.35)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x111111));
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        // The pouches start at -0.28 s, -0.09 s and 0.1 s and are 0.15 s wide, with gaps of 0.04
        // s. Their colour is a darker shade of the vest's, so it follows the colour passed in.
        roundRect(cr, cx - s * 0.28 + k * s * 0.19, cy + s * 0.08, s * 0.15, s * 0.2, s * 0.03);
        setColor(cr, color.shade(-0.45));
        cairo_fill(cr);
    }
}

// Rank sets the ribbon colour, the metal and the shape of the disc. Unlit medals turn grey but
// keep the rank's shape. Rank must not be negative, since it indexes the ribbon table.
void medal(cairo_t* cr, double cx, double cy, double s, int rank, bool lit) {
    Saved saved(cr);
    const Rgb ribbon[5] = {Rgb::hex(0x3b7dd8), Rgb::hex(0xd83b3b), Rgb::hex(0x3bb86a), Rgb::hex(0x9b4bd8),
                           Rgb::hex(0xe0a020)};
    // The remainder keeps higher ranks inside the table: rank 5 gets the first ribbon again.
    const Rgb r = lit ? ribbon[rank % 5] : Rgb::hex(0x6b6b6b);
    polygon(cr, {cx - s * 0.3, cy - s * 0.48, cx - s * 0.08, cy - s * 0.48, cx + s * 0.06, cy - s * 0.05,
                 cx - s * 0.14, cy - s * 0.05});
    polygon(cr, {cx + s * 0.3, cy - s * 0.48, cx + s * 0.08, cy - s * 0.48, cx - s * 0.06, cy - s * 0.05,
                 cx + s * 0.14, cy - s * 0.05});
    fillStroke(cr, r, Rgb::hex(0x111111, 0.8), std::max(1.0, s * 0.03));
    // Rank 0 is bronze, 1 and 2 are silver, 3 and up gold.
    const Rgb metal = lit ? (rank >= 3   ? Rgb::hex(0xffd23c)
                             : rank >= 1 ? Rgb::hex(0xd8dde3)
                                         : Rgb::hex(0xd08a4a))
                          : Rgb::hex(0x7d7d7d);
    // The last argument grows with rank, from 8 at rank 0 to 14 at rank 3, while both radii stay
    // the same. The disc is painted after the ribbon and lies over its lower end.
    starPath(cr, cx, cy + s * 0.18, s * 0.3, s * 0.22, 8 + rank * 2);
    radialGradient(cr, cx - s * 0.08, cy + s * 0.08, s * 0.4, {metal.shade(0.6), metal, metal.shade(-0.45)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x222222));
    cairo_set_line_width(cr, std::max(1.0, s * 0.03));
    cairo_stroke(cr);
    starPath(cr, cx, cy + s * 0.19, s * 0.13, s * 0.055);
    setColor(cr, lit ? metal.shade(-0.5) : Rgb::hex(0x4d4d4d));
    cairo_fill(cr);
}

void gift(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    roundRect(cr, cx - s * 0.38, cy - s * 0.12, s * 0.76, s * 0.52, s * 0.04);
    verticalGradient(cr, cy - s * 0.12, cy + s * 0.4, Rgb::hex(0xff5a5a), Rgb::hex(0xa81c1c));
    cairo_fill(cr);
    // The lid is 0.06 s wider than the box on either side and overlaps its top by 0.02 s, so no
    // gap shows between them.
    cairo_rectangle(cr, cx - s * 0.44, cy - s * 0.26, s * 0.88, s * 0.16);
    setColor(cr, Rgb::hex(0xd92c2c));
    cairo_fill(cr);
    // The vertical band runs from the lid's top to the box's bottom, so it has to follow both.
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.26, s * 0.14, s * 0.66);
    setColor(cr, kGold);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The bow's loops reach just below the lid's top edge at -0.26 s, so they seem tied to it.
        cairo_arc(cr, cx + side * s * 0.14, cy - s * 0.34, s * 0.1, 0, 2 * kPi);
        setColor(cr, kGold);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
}

void sandglass(cairo_t* cr, double cx, double cy, double s) {
    Saved saved(cr);
    // The glass narrows from 0.6 s at its ends to a neck of 0.08 s at cy.
    polygon(cr, {cx - s * 0.3, cy - s * 0.4, cx + s * 0.3, cy - s * 0.4, cx + s * 0.04, cy, cx + s * 0.3,
                 cy + s * 0.4, cx - s * 0.3, cy + s * 0.4, cx - s * 0.04, cy});
    fillStroke(cr, Rgb::hex(0xeaf4ff, 0.9), Rgb::hex(0x3a2a10), std::max(1.0, s * 0.05));
    // The heap of sand is 0.36 s wide at its base, where the glass is about 0.52 s wide, so it
    // stays inside.
    polygon(cr, {cx - s * 0.18, cy + s * 0.34, cx + s * 0.18, cy + s * 0.34, cx, cy + s * 0.12});
    setColor(cr, Rgb::hex(0xe0b050));
    cairo_fill(cr);
    // The wooden ends span 0.39 s to 0.46 s from the centre and are painted last, to cover the
    // glass's flat edges at 0.4 s.
    cairo_rectangle(cr, cx - s * 0.36, cy - s * 0.46, s * 0.72, s * 0.07);
    cairo_rectangle(cr, cx - s * 0.36, cy + s * 0.39, s * 0.72, s * 0.07);
    setColor(cr, Rgb::hex(0x6b4a1c));
    cairo_fill(cr);
}

} // namespace ag::icon
