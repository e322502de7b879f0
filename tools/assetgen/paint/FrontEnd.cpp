/*
 * Paints the menu, loading, intro and help pictures with cairo, from small badges and bars to
 * whole backgrounds. A painter takes its size from the canvas, and where it has variants they come
 * from a.i or from flags captured by a factory that returns the painter as a closure. Later calls
 * cover earlier ones, so the order of statements is the order of layers. Painters that scatter
 * details hand one generator, built from a.name, from step to step, so an added or moved random
 * draw changes what follows it. The large scenes mix the canvas size with fixed coordinates laid
 * out for a picture about 800 wide.
 */
#include "tools/assetgen/paint/FrontEnd.h"

#include "game/shell/GameMessages.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Scenery.h"
#include "tools/assetgen/paint/Ui.h"
#include "tools/assetgen/paint/Weapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {
namespace {

// Angles here are in radians, as cairo expects. Since y grows downwards, a growing angle turns
// clockwise on the picture.
constexpr double kPi = std::numbers::pi;

// Large title lettering: gold gradient, dark rim, drop shadow.
void titleText(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool metal = true) {
    // Offset and rim scale with the size, so the look holds at 34 as well as at 70. At 70 the
    // shadow falls 3.5 to the right and 4.9 down, with a rim 5.6 wide.
    TextStyle shadow{size, Rgb::hex(0x000000, 0.55), Rgb::hex(0x000000, 0.55), size * 0.08};
    drawText(cr, text, cx + size * 0.05, cy + size * 0.07, shadow);
    // The fill is fully transparent here, so this pass adds just the dark rim. The gradient laid
    // on afterwards covers the inner half of that rim and leaves the letter shapes crisp.
    drawText(cr, text, cx, cy, {size, Rgb::hex(0x000000, 0.0), Rgb::hex(0x2a1a00), size * 0.07});
    // Fill through a gradient by masking the text with itself.
    cairo_push_group(cr);
    // Within the group the text serves as a stencil. cairo_mask reads its alpha and ignores its
    // colour, so white is as good as any opaque colour.
    drawText(cr, text, cx, cy, {size, Rgb::hex(0xffffff)});
    // Popping the group restores the state saved by the push, including the source. The gradient
    // therefore has to be set after this line, because one set inside the group would be lost. The
    // returned pattern belongs to this function.
    cairo_pattern_t* mask = cairo_pop_group(cr);
    if (metal)
        linearGradient(cr, 0, cy - size / 2, 0, cy + size / 2,
                       {Rgb::hex(0xfff7c2), Rgb::hex(0xffd24a), Rgb::hex(0xc97a00), Rgb::hex(0xffe07a)});
    else
        linearGradient(cr, 0, cy - size / 2, 0, cy + size / 2,
                       {Rgb::hex(0xffffff), Rgb::hex(0xd8e4ee), Rgb::hex(0x8796a5)});
    // Paints the gradient across the canvas, let through where the mask has letters. The gradient
    // runs from cy - size / 2 to cy + size / 2, so its bands fit the height of one line of text.
    cairo_mask(cr, mask);
    // Releases the reference taken over from cairo_pop_group; without it each title would leak a
    // surface as large as the clip area.
    cairo_pattern_destroy(mask);
}

// Lays a base colour and then one layer of random blobs for each further colour. The list must
// hold at least one colour, since palette[0] is read unchecked; with exactly one the result is a
// plain fill.
void camo(cairo_t* cr, Random& rng, double w, double h, std::initializer_list<Rgb> colors) {
    std::vector<Rgb> palette(colors);
    setColor(cr, palette[0]);
    cairo_paint(cr);
    // Blob count follows the area, so the pattern is equally dense at other sizes. A canvas of 800
    // by 480 gives 384000 / 9000, cut to 42 blobs per layer. Later colours cover earlier ones, so
    // the last in the list shows most.
    for (size_t layer = 1; layer < palette.size(); ++layer)
        for (int i = 0; i < static_cast<int>(w * h / 9000); ++i) {
            const double cx = rng.unit() * w, cy = rng.unit() * h, r = rng.range(14, 46);
            cairo_new_path(cr);
            for (int k = 0; k < 9; ++k) {
                // Nine corners 40 degrees apart, each with its own radius, make an uneven patch.
                // The factors 1.4 and 0.8 stretch it sideways: a blob of radius 40 with a corner
                // factor of 1 reaches 56 across but 32 down.
                const double a = k * 2 * kPi / 9, rr = r * rng.range(0.55, 1.25);
                cairo_line_to(cr, cx + std::cos(a) * rr * 1.4, cy + std::sin(a) * rr * 0.8);
            }
            cairo_close_path(cr);
            setColor(cr, palette[layer]);
            cairo_fill(cr);
        }
}

// Draws a help label centred on the from point, with a dashed line leading to a dot on the to
// point. The line comes first so that the label box, painted later, hides its start.
void callout(cairo_t* cr, double fromX, double fromY, double toX, double toY, const std::string& text) {
    cairo_new_path(cr);
    cairo_move_to(cr, fromX, fromY);
    cairo_line_to(cr, toX, toY);
    setColor(cr, Rgb::hex(0xffe066));
    cairo_set_line_width(cr, 3);
    const double dash[] = {8, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays in the cairo state after the stroke. It is cleared here so that the
    // border of the label box below comes out solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    circle(cr, toX, toY, 7);
    setColor(cr, Rgb::hex(0xffe066));
    cairo_fill(cr);
    TextStyle style{19, Rgb::hex(0xffffff), Rgb::hex(0x000000), 3};
    style.bold = true;
    // The box is built from this width, so the size given here has to stay equal to the 19 in the
    // style. A text 150 wide gets a box 170 wide, 10 of padding on either side.
    const double tw = textWidth(cr, text, 19);
    roundRect(cr, fromX - tw / 2 - 10, fromY - 16, tw + 20, 32, 10);
    setColor(cr, Rgb::hex(0x1c2a16, 0.9));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffe066));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, text, fromX, fromY, style);
}

// Wheel of fortune drawn to fit a square of side s centred on (cx, cy). Its measures are fractions
// of s, so it works at whatever size the button asks for.
void wheelIcon(cairo_t* cr, double cx, double cy, double s) {
    const Rgb colors[2] = {Rgb::hex(0xff5a4a), Rgb::hex(0xffd84a)};
    for (int k = 0; k < 10; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        // The arc joins itself to the current point at the centre with a straight line, and
        // closing the path adds the other side of the wedge. Ten wedges of 36 degrees alternate
        // two colours; the count must stay even, or two equal colours would meet where the last
        // wedge touches the first.
        cairo_arc(cr, cx, cy, s * 0.42, k * kPi / 5, (k + 1) * kPi / 5);
        cairo_close_path(cr);
        setColor(cr, colors[k % 2]);
        cairo_fill(cr);
    }
    circle(cr, cx, cy, s * 0.42);
    setColor(cr, Rgb::hex(0x5a2a00));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    circle(cr, cx, cy, s * 0.08);
    setColor(cr, Rgb::hex(0xffffff));
    cairo_fill(cr);
    // The pointer's tip lies at 0.34 of s above the centre, inside the wheel's radius of 0.42, so
    // it bites into the rim. It has to be drawn after the wedges to stay visible.
    polygon(cr, {cx - s * 0.08, cy - s * 0.5, cx + s * 0.08, cy - s * 0.5, cx, cy - s * 0.34});
    fillStroke(cr, Rgb::hex(0xffffff), Rgb::hex(0x333333), 1);
}

// Slot machine in the same square convention as wheelIcon, so either can be handed to the round
// button.
void slotIcon(cairo_t* cr, double cx, double cy, double s) {
    roundRect(cr, cx - s * 0.4, cy - s * 0.35, s * 0.8, s * 0.75, s * 0.1);
    verticalGradient(cr, cy - s * 0.35, cy + s * 0.4, Rgb::hex(0xff6a5a), Rgb::hex(0x9a1010));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x3a0505));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        // Reels are 0.2 wide at a pitch of 0.23, which leaves gaps of 0.03. They run from -0.33 to
        // 0.33 of s and so sit centred in the body.
        roundRect(cr, cx - s * 0.33 + k * s * 0.23, cy - s * 0.2, s * 0.2, s * 0.32, s * 0.03);
        setColor(cr, Rgb::hex(0xfffaf0));
        cairo_fill(cr);
        const SymbolNotWords seven;
        // The offsets put the digit in the middle of its reel: -0.33 plus half of 0.2 gives -0.23
        // across, and -0.2 plus half of 0.32 gives -0.04 down. A change to the reel's box needs
        // the same change here.
        drawText(cr, "7", cx - s * 0.23 + k * s * 0.23, cy - s * 0.04, {s * 0.26, Rgb::hex(0xd01010)});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.35);
    setColor(cr, Rgb::hex(0x909090));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    // The knob is centred slightly above the end of the lever and drawn after it, so it hides the
    // line's blunt end.
    circle(cr, cx + s * 0.5, cy - s * 0.38, s * 0.07);
    setColor(cr, Rgb::hex(0xff3030));
    cairo_fill(cr);
}

} // namespace

void paintMoneyPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The radius is half of the inset height, which turns the short sides into half circles. The
    // inset of 2 leaves room for the outer half of the 2.5 wide border.
    roundRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
    verticalGradient(cr, 0, h, Rgb::hex(0x1d2619, 0.92), Rgb::hex(0x0b0f09, 0.92));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xd9b24a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    icon::banknotes(cr, 32, h / 2, h * 0.8);
    // The balance digits start 50 points right of the panel's left edge.
    cairo_move_to(cr, 56, 8);
    cairo_line_to(cr, 56, h - 8);
    setColor(cr, Rgb::hex(0xd9b24a, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintBulletHole(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    // Only the width is read for both directions, so the picture is expected to be square.
    const double s = c.width(), m = s / 2;
    Random rng(a.name);
    // Cracks radiating through the glass.
    for (int k = 0; k < 9; ++k) {
        // The cracks are 40 degrees, about 0.7 radians, apart and stray by at most 0.2 either way.
        // Two neighbours thus keep at least 0.3 radians between them and never swap places.
        const double angle = k * 2 * kPi / 9 + rng.range(-0.2, 0.2);
        double x = m, y = m;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        for (int seg = 0; seg < 3; ++seg) {
            // The bend is measured from the crack's own angle and not added to the previous bend,
            // so the line wavers but keeps heading outwards. Three segments of 6 to 11 give a
            // crack between 18 and 33 long.
            const double len = rng.range(6, 11), bend = rng.range(-0.35, 0.35);
            x += std::cos(angle + bend) * len;
            y += std::sin(angle + bend) * len;
            cairo_line_to(cr, x, y);
        }
        setColor(cr, Rgb::hex(0xffffff, 0.75));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    for (int ring = 1; ring <= 2; ++ring) {
        circle(cr, m, m, ring * 8.0 + rng.range(-1, 1));
        setColor(cr, Rgb::hex(0xffffff, 0.35));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The gradient fades to nothing at radius 8, the same radius as the circle filled next, so the
    // hole has a soft edge. It is painted last to cover the point where the cracks meet.
    radialGradient(cr, m, m, 8, {Rgb::hex(0x000000, 0.95), Rgb::hex(0x202020, 0.8), Rgb::hex(0xffffff, 0.0)});
    circle(cr, m, m, 8);
    cairo_fill(cr);
}

void paintEndlessBox(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Red, "无尽模式", 46);
    TextStyle body{19, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2};
    drawParagraph(cr, "拥有Barret即可开启无尽模式，挑战源源不断的敌人，刷新你的最高得分！", 30, 70, 280, 28,
                  body);
    drawText(cr, "立即前往武器商店？", 30, 190, {20, Rgb::hex(0xffd84a), Rgb::hex(0x000000), 2}, Align::Left);
    // The rifle that opens the mode, on a plinth at the right.
    radialGradient(cr, 410, 170, 120, {Rgb::hex(0xffd080, 0.35), Rgb::hex(0xffd080, 0.0)});
    // Painting the whole canvas is harmless here, because the last colour stop has no opacity and
    // continues outwards: beyond 120 from the centre nothing changes.
    cairo_paint(cr);
    cairo_save(cr);
    // With the origin moved to the middle of the plinth, the box from -110, -40 sized 220 by 80 is
    // centred on it and turns about its own middle. The angle of -0.35 radians, about 20 degrees,
    // lifts the right-hand end. Save and restore keep the caption below upright.
    cairo_translate(cr, 410, 165);
    cairo_rotate(cr, -0.35);
    drawWeapon(cr, 9, -110, -40, 220, 80);
    cairo_restore(cr);
    drawText(cr, "Barret", 410, 250, {22, Rgb::hex(0xffe9a0), Rgb::hex(0x3a1a00), 2.5});
}

void paintMissionIcon(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    // The disc is moved up by 6 and its radius cut by 14 to make room for the ribbon. For a canvas
    // of 120 by 120 this gives cy 54 and r 46; the ribbon then runs from 94 to 120, exactly down
    // to the lower edge.
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2 - 6, r = std::min(w, h) / 2 - 14;
    // Zero means the mission can be played; a value other than zero gives the locked look.
    const bool locked = a.i != 0;
    circle(cr, cx + 2, cy + 4, r);
    setColor(cr, Rgb::hex(0x000000, 0.45));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    // The highlight is shifted up and left by 0.3 r each way, so the far side of the disc lies
    // about 1.42 r from it. The gradient's radius of 1.6 r is large enough to shade the disc right
    // to its rim.
    if (locked)
        radialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.6, {Rgb::hex(0x8a8a8a), Rgb::hex(0x3b3b3b)});
    else
        radialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.6, {Rgb::hex(0xc8d87a), Rgb::hex(0x4a5a22)});
    cairo_fill_preserve(cr);
    setColor(cr, locked ? Rgb::hex(0x202020) : Rgb::hex(0xffe27a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int ring = 1; ring <= 2; ++ring) {
        circle(cr, cx, cy, r * (1 - ring * 0.28));
        setColor(cr, Rgb::hex(0x000000, 0.25));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (locked) {
        icon::padlock(cr, cx, cy, r * 1.1);
    } else {
        icon::crosshair(cr, cx, cy, r * 1.3, Rgb::hex(0xb3120c));
    }
    // Ribbon across the bottom.
    const double ry = cy + r - 6;
    // The points at mid height are pulled in by 10 on both sides, which cuts the swallowtail
    // notches into the ribbon's ends.
    polygon(cr, {cx - r - 10, ry, cx + r + 10, ry, cx + r, ry + 13, cx + r + 10, ry + 26, cx - r - 10,
                 ry + 26, cx - r, ry + 13});
    fillStroke(cr, locked ? Rgb::hex(0x555555) : Rgb::hex(0xb3261e), Rgb::hex(0x1a0a0a), 2);
    drawText(cr, locked ? "未解锁" : "出击", cx, ry + 13, {17, Rgb::hex(0xffffff), Rgb::hex(0x000000), 1.5});
}

ImagePainter endlessCover(bool open) {
    // The flag is captured by value because the painter runs after endlessCover has returned.
    return [open](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        roundRect(cr, 4, 4, w - 8, h - 8, 20);
        if (open)
            radialGradient(cr, w / 2, h / 2, w * 0.7, {Rgb::hex(0xff8a3a, 0.95), Rgb::hex(0x7a1a0a, 0.95)});
        else
            radialGradient(cr, w / 2, h / 2, w * 0.7, {Rgb::hex(0x5a5a5a, 0.95), Rgb::hex(0x1e1e1e, 0.95)});
        cairo_fill_preserve(cr);
        setColor(cr, open ? Rgb::hex(0xffd84a) : Rgb::hex(0x9a9a9a));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Infinity sign.
        cairo_new_path(cr);
        // The sign is centred 10 above the middle, between the title at the top and the status
        // text at the bottom.
        const double cx = w / 2, cy = h / 2 - 10;
        for (int k = 0; k <= 64; ++k) {
            const double t = k * 2 * kPi / 64;
            // Points follow a lemniscate: x is 48 cos t / d and y is 48 sin t cos t / d. At t = 0
            // that is the right-hand tip, 48 from the centre; at a quarter turn it passes the
            // crossing at the centre; at 45 degrees d is 1.5 and the point is about 23 right and
            // 16 down.
            const double d = 1 + std::sin(t) * std::sin(t);
            cairo_line_to(cr, cx + 48 * std::cos(t) / d, cy + 48 * std::sin(t) * std::cos(t) / d);
        }
        cairo_close_path(cr);
        setColor(cr, Rgb::hex(0x000000, 0.5));
        cairo_set_line_width(cr, 13);
        // The path is kept so that the bright line can follow the same curve. Widths of 13 and 8
        // leave a dark rim of 2.5 on each side.
        cairo_stroke_preserve(cr);
        setColor(cr, open ? Rgb::hex(0xfff1a0) : Rgb::hex(0xbcbcbc));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        TextStyle title{26, Rgb::hex(0xffffff), Rgb::hex(0x000000), 3};
        title.bold = true;
        drawText(cr, "无尽模式", w / 2, 30, title);
        if (!open) {
            icon::padlock(cr, w - 34, h - 50, 40);
            // The text moves 14 left of centre to make room for the padlock in the right corner.
            drawText(cr, "拥有Barret开启", w / 2 - 14, h - 26,
                     {16, Rgb::hex(0xffd84a), Rgb::hex(0x000000), 2});
        } else {
            drawText(cr, "已开启", w / 2, h - 26, {18, Rgb::hex(0xfff6c8), Rgb::hex(0x5a1a00), 2});
        }
    };
}

void paintComingSoon(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    // Same centre and radius as in paintMissionIcon, so on an equal canvas the two discs line up.
    // Change both together.
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2 - 6, r = std::min(w, h) / 2 - 14;
    circle(cr, cx, cy, r);
    radialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.6, {Rgb::hex(0x6a7a9a), Rgb::hex(0x222a3a)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xa8c0e8));
    const double dash[] = {10, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Dashes are switched off before the texts, whose outlines would otherwise be at the mercy of
    // the leftover state.
    cairo_set_dash(cr, nullptr, 0, 0);
    drawText(cr, "?", cx, cy - 4, {r * 1.2, Rgb::hex(0xffffff), Rgb::hex(0x1a2233), 4});
    drawText(cr, "敬请期待", cx, cy + r + 8, {19, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2.5});
}

void paintPageTab(Canvas& c, const Args& a) {
    static const char* kNames[3] = {"第一战区", "第二战区", "第三战区"};
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    polygon(cr, {14, 4, w - 14, 4, w - 2, h - 4, 2, h - 4});
    verticalGradient(cr, 0, h, Rgb::hex(0x6d7a3e), Rgb::hex(0x2c3316));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x151a08));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawBrushed(cr, 8, 6, w - 16, h - 12, 0.06);
    // An index outside 0 to 2 picks the nearest name: -1 shows the first and 5 the third. This
    // keeps the lookup inside the array.
    drawCaption(cr, kNames[std::clamp(a.i, 0, 2)], w / 2, h / 2, w - 40, 24, Look::Olive);
}

void paintPageMarker(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The same trapezoid as in paintPageTab, so the marker frames a tab of equal size exactly. The
    // two point lists must stay equal.
    polygon(cr, {14, 4, w - 14, 4, w - 2, h - 4, 2, h - 4});
    setColor(cr, Rgb::hex(0xffe066, 0.18));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffe066, 0.35));
    cairo_set_line_width(cr, 8);
    // Builds a glow from one path: a faint fill, a wide translucent line and finally a thin bright
    // one. The preserving calls keep the path alive until the last stroke consumes it.
    cairo_stroke_preserve(cr);
    setColor(cr, Rgb::hex(0xfff2a0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {w / 2 - 10, h - 2, w / 2 + 10, h - 2, w / 2, h - 12});
    setColor(cr, Rgb::hex(0xfff2a0));
    cairo_fill(cr);
}

void paintAboutTop(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h - 10);
    verticalGradient(cr, 0, h - 10, Rgb::hex(0x3d4a52), Rgb::hex(0x1b2329));
    cairo_fill(cr);
    drawBrushed(cr, 0, 0, w, h - 10, 0.05);
    // The band starts at h - 12 while the plate ends at h - 10. This overlap of 2 leaves no gap
    // between them, and the title is centred on the part above the band.
    drawHazardBand(cr, 0, h - 12, w, 12);
    titleText(cr, "客服中心", w / 2, (h - 12) / 2, 44, false);
    drawRivets(cr, 0, 0, w, h - 12, 14, 4);
}

void paintAboutDown(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 40, 20, w - 80, h - 30, Look::Steel);
    TextStyle lead{22, Rgb::hex(0xffd84a), Rgb::hex(0x000000), 2};
    drawText(cr, g_sMessage[49], w / 2, 70, lead);
    TextStyle line{24, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2};
    // The texts are looked up on every call, while the marks below are fixed. Both arrays are read
    // with the same k, so mark and line must stay in the same order.
    const char* kLines[3] = {g_sMessage[50], g_sMessage[51], g_sMessage[52]};
    for (int k = 0; k < 3; ++k) {
        // Rows fall at y 140, 196 and 252. The mark is centred on x 150 in a disc of radius 18,
        // and the text starts left-aligned at 190.
        const double y = 140 + k * 56;
        circle(cr, 150, y, 18);
        setColor(cr, Rgb::hex(0x3b7dd8));
        cairo_fill(cr);
        static const char* kMarks[3] = {"☎", "@", "Q"};
        drawText(cr, kMarks[k], 150, y, {20, Rgb::hex(0xffffff)});
        drawText(cr, kLines[k], 190, y, line, Align::Left);
    }
    drawText(cr, g_sMessage[53], w / 2, h - 50, {20, Rgb::hex(0xc8e0ff), Rgb::hex(0x000000), 2});
}

ImagePainter barFill(Rgb left, Rgb right) {
    // Both colours are copied into the closure, so the painter does not depend on the caller's
    // objects.
    return [left, right](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        cairo_rectangle(cr, 0, 0, w, h);
        linearGradient(cr, 0, 0, w, 0, {left, right});
        cairo_fill(cr);
        // A translucent white strip over the upper 45 percent gives the gloss, and a dark one 2
        // high at the bottom gives the shade. They work over any pair of colours because they tint
        // what is already there.
        cairo_rectangle(cr, 0, 0, w, h * 0.45);
        setColor(cr, Rgb::hex(0xffffff, 0.35));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, h - 2, w, 2);
        setColor(cr, Rgb::hex(0x000000, 0.3));
        cairo_fill(cr);
    };
}

void paintBarTrough(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, Rgb::hex(0x0c0f0c, 0.85));
    cairo_fill(cr);
    // Half a pixel of inset puts the 1 wide line on whole pixels; on whole coordinates it would
    // smear over two.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    setColor(cr, Rgb::hex(0xbfc9b0, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Ticks stand at one quarter, one half and three quarters. The fourth step reaches w and ends
    // the loop, so no tick falls on the right-hand border. The stroke below draws the three lines
    // together.
    for (double x = w / 4; x < w; x += w / 4) {
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x, h - 1);
    }
    setColor(cr, Rgb::hex(0xffffff, 0.15));
    cairo_stroke(cr);
}

void paintDivider(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, w, 0,
                   {Rgb::hex(0xd9c27a, 0.0), Rgb::hex(0xd9c27a, 0.9), Rgb::hex(0xfff0b0),
                    Rgb::hex(0xd9c27a, 0.9), Rgb::hex(0xd9c27a, 0.0)});
    cairo_fill(cr);
}

void paintSlash(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w - 3, 3);
    cairo_line_to(cr, 3, h - 3);
    // Round caps add half the line width beyond each end, 2.5 for the wider stroke. The ends are
    // set in by 3, so the caps are not cut off at the corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, Rgb::hex(0x000000, 0.7));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, Rgb::hex(0xffe27a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintLoadPanel(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Olive);
    cairo_move_to(cr, w / 2, 30);
    cairo_line_to(cr, w / 2, h - 30);
    setColor(cr, Rgb::hex(0xd9c27a, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle head{26, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 2.5};
    head.bold = true;
    // This heading and the next sit 170 from the left and right edges, mirrored about the dividing
    // line.
    drawText(cr, "推荐武器", 170, 42, head);
    drawText(cr, "推荐防具", w - 170, 42, head);
    drawText(cr, "装备越好，任务越轻松", w / 2, h - 22, {18, Rgb::hex(0xd8e0c8)});
}

void paintLoadingTitle(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    polygon(cr, {12, 2, w - 12, 2, w - 2, h / 2, w - 12, h - 2, 12, h - 2, 2, h / 2});
    verticalGradient(cr, 0, h, Rgb::hex(0x8a1c14), Rgb::hex(0x3a0806));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffc24a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawCaption(cr, "正在进入战场…", w / 2, h / 2, w - 40, 26, Look::Red);
}

void paintSpinner(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2;
    for (int k = 0; k < 12; ++k) {
        // Twelve spokes stand 30 degrees apart, clockwise from the right. Opacity climbs from 0.15
        // for the first to 1.0 for the twelfth, so the brightest is followed directly by the
        // faintest and the ring suggests a clockwise turn even in a still picture.
        const double a = k * kPi / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, m + std::cos(a) * s * 0.22, m + std::sin(a) * s * 0.22);
        cairo_line_to(cr, m + std::cos(a) * s * 0.42, m + std::sin(a) * s * 0.42);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, Rgb::hex(0xffe27a, 0.15 + 0.85 * k / 11.0));
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke(cr);
    }
    icon::crosshair(cr, m, m, s * 0.32, Rgb::hex(0xffffff));
}

void paintHubHelp(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, Rgb::hex(0x000000, 0.6));
    cairo_fill(cr);
    // Positions of the hub's buttons, turned from the screen's y-up into the picture's y-down.
    auto up = [h](double y) { return h - y; };
    // The first pair of coordinates places the label, the second the dot on the button. Heights
    // are written as the hub counts them, from the bottom: with h at 480, up(194) is 286 from the
    // top. If a button moves in the hub, its dot must be moved here by hand.
    callout(cr, 200, up(300), 410, up(194), "修理武器，恢复耐久");
    callout(cr, 560, up(260), 410, up(242), "更换武器和防具");
    callout(cr, 620, up(400), 743, up(330), "购买急救包和弹药");
    callout(cr, 330, up(110), 540, up(45), "准备好后开始任务");
    callout(cr, 190, up(160), 60, up(70), "每日任务奖励");
    callout(cr, 560, up(215), 580, up(150), "抽奖和老虎机赢钞票");
    TextStyle tip{24, Rgb::hex(0xffffff), Rgb::hex(0x000000), 3};
    tip.bold = true;
    drawText(cr, "欢迎来到战前整备！", w / 2, 40, tip);
    drawText(cr, "点击任意位置继续", w / 2, 78, {20, Rgb::hex(0xffe066), Rgb::hex(0x000000), 2});
}

ImagePainter sideGameButton(bool slotMachine, bool pressed) {
    // Both flags are used up here, to choose icon, caption and colours, and roundButton supplies
    // the finished painter.
    return roundButton(slotMachine ? IconDraw(slotIcon) : IconDraw(wheelIcon),
                       slotMachine ? "老虎机" : "抽奖", slotMachine ? Look::Purple : Look::Orange, pressed);
}

ImagePainter recordsButton(bool pressed) {
    return roundButton([](cairo_t* cr, double x, double y, double s) { icon::trophy(cr, x, y, s); }, "战绩",
                       Look::Gold, pressed);
}

ImagePainter dailyButton() {
    return roundButton([](cairo_t* cr, double x, double y, double s) { icon::calendar(cr, x, y, s); },
                       "每日任务", Look::Blue);
}

ImagePainter soundButton(bool muted) {
    return roundButton(
        [muted](cairo_t* cr, double x, double y, double s) { icon::speaker(cr, x, y, s, muted); }, "",
        muted ? Look::Grey : Look::Green);
}

void paintMenuBackground(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    // The sky covers the upper 80 percent, which is 384 at a height of 480. The rooftop's ledge
    // starts at 380, so it closes the seam; a lower ledge or a shorter sky would open a gap.
    scene::sky(cr, w, h * 0.8, Rgb::hex(0x161c2e), Rgb::hex(0xe0793a));
    scene::sun(cr, 640, 300, 34, Rgb::hex(0xffb060));
    scene::hills(cr, rng, w, 300, 26, h, Rgb::hex(0x5a3a4a));
    scene::skyline(cr, rng, w, 360, 40, 170, Rgb::hex(0x2a2230), 0.8);
    // Ruined building edges: broken tops.
    for (int k = 0; k < 6; ++k) {
        const double x = rng.range(0, w), y = rng.range(230, 300);
        // A strip 52 wide standing on y 360 with a jagged top between y - 6 and y + 20. One near
        // the right-hand edge simply runs off the canvas.
        polygon(cr, {x, 360, x, y, x + 14, y + 12, x + 26, y - 6, x + 40, y + 20, x + 52, 360});
        setColor(cr, Rgb::hex(0x1d1822));
        cairo_fill(cr);
    }
    // Rooftop in the foreground.
    cairo_rectangle(cr, 0, 390, w, h - 390);
    verticalGradient(cr, 390, h, Rgb::hex(0x2b2a2e), Rgb::hex(0x0e0d10));
    cairo_fill(cr);
    // The ledge spans 380 to 394 and overlaps the roof below by 4, so no line of sky shows between
    // them.
    cairo_rectangle(cr, 0, 380, w, 14);
    setColor(cr, Rgb::hex(0x3b3a40));
    cairo_fill(cr);
    scene::speckle(cr, rng, 0, 394, w, h - 394, Rgb::hex(0x000000), Rgb::hex(0x6a6a70), 500, 2);
    scene::proneSniper(cr, 30, 392, 360, Rgb::hex(0x0a0a0c));
    // The scope's reticle watching over the city.
    icon::crosshair(cr, 610, 230, 330, Rgb::hex(0xffffff, 0.12));
    titleText(cr, "狙击行动", 220, 82, 70);
    drawText(cr, "精准 · 隐蔽 · 致命", 220, 140, {22, Rgb::hex(0xffe8c0), Rgb::hex(0x2a1400), 2});
    // Laid on last, so it tones the title along with the scene.
    scene::vignette(cr, w, h, 0.55);
}

void paintMapBackground(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    camo(cr, rng, w, h, {Rgb::hex(0x46553a), Rgb::hex(0x3d4b33), Rgb::hex(0x52613f)});
    // Contour lines of a few hills.
    for (int hill = 0; hill < 7; ++hill) {
        // Centres start no higher than y 100, since the area above is mostly covered by the dark
        // tab band later on.
        const double cx = rng.range(0, w), cy = rng.range(100, h), r0 = rng.range(40, 90);
        for (int ring = 0; ring < 6; ++ring) {
            cairo_new_path(cr);
            const double r = r0 + ring * 22;
            for (int k = 0; k <= 40; ++k) {
                const double t = k * 2 * kPi / 40;
                // The two waves vary the radius by at most 20 percent either way. Their factors 3
                // and 5 must be whole numbers, or the curve would not meet itself after a full
                // turn. The hill and ring numbers shift the waves, so the outlines differ from
                // each other.
                const double rr = r * (1 + 0.12 * std::sin(3 * t + hill) + 0.08 * std::cos(5 * t + ring));
                cairo_line_to(cr, cx + std::cos(t) * rr * 1.3, cy + std::sin(t) * rr * 0.8);
            }
            cairo_close_path(cr);
            setColor(cr, Rgb::hex(0xd8d0a0, 0.16));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // A river and a road.
    cairo_new_path(cr);
    // River and road end at x 810, and the river also starts at -10, so on a canvas 800 wide those
    // blunt ends stay out of sight.
    cairo_move_to(cr, -10, 330);
    cairo_curve_to(cr, 200, 260, 330, 420, 520, 330);
    cairo_curve_to(cr, 650, 270, 700, 350, 810, 300);
    setColor(cr, Rgb::hex(0x5a8ab0, 0.7));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 90, h);
    cairo_curve_to(cr, 200, 300, 500, 250, 810, 140);
    setColor(cr, Rgb::hex(0xc8b27a, 0.6));
    cairo_set_line_width(cr, 5);
    const double dash[] = {14, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // Cleared before the grid, whose lines come next and could otherwise inherit the road's
    // dashes.
    cairo_set_dash(cr, nullptr, 0, 0);
    scene::grid(cr, w, h, 80, Rgb::hex(0x000000, 0.2));
    // The route between the six mission places of a page (screen y-up turned into y-down).
    const double xs[3] = {150, 400, 650}, ys[2] = {h - 290, h - 110};
    cairo_new_path(cr);
    cairo_move_to(cr, xs[0], ys[0]);
    // The route runs along the upper row to the right, swings round and returns along the lower
    // row. At both middle stops the control points lie opposite each other, 90 across and 60 up or
    // down, so the line passes through without a kink. With h at 480 the rows are at y 190 and
    // 370.
    cairo_curve_to(cr, 240, ys[0] - 60, 310, ys[0] + 60, xs[1], ys[0]);
    cairo_curve_to(cr, 490, ys[0] - 60, 560, ys[0] + 60, xs[2], ys[0]);
    cairo_curve_to(cr, 760, ys[0] + 60, 760, ys[1] - 60, xs[2], ys[1]);
    cairo_curve_to(cr, 560, ys[1] + 60, 490, ys[1] - 60, xs[1], ys[1]);
    cairo_curve_to(cr, 310, ys[1] + 60, 240, ys[1] - 60, xs[0], ys[1]);
    setColor(cr, Rgb::hex(0xe03a2a, 0.75));
    cairo_set_line_width(cr, 4);
    const double route[] = {10, 8};
    cairo_set_dash(cr, route, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Dark band for the page tabs.
    cairo_rectangle(cr, 0, 0, w, 108);
    verticalGradient(cr, 0, 108, Rgb::hex(0x0e120a, 0.9), Rgb::hex(0x0e120a, 0.55));
    cairo_fill(cr);
    drawHazardBand(cr, 0, 104, w, 6);
    // Compass rose in the free corner right of the upper row.
    const double kx = 760, ky = 160;
    // Starts a fresh piece of path, so that the arc is not joined by a line to a point left over
    // from earlier drawing.
    cairo_new_sub_path(cr);
    cairo_arc(cr, kx, ky, 26, 0, 2 * kPi);
    setColor(cr, Rgb::hex(0x000000, 0.35));
    cairo_fill(cr);
    polygon(cr, {kx, ky - 24, kx + 7, ky, kx, ky + 24, kx - 7, ky});
    setColor(cr, Rgb::hex(0xe8dcb0));
    cairo_fill(cr);
    // The needle's upper half is painted again in red over the pale diamond. It uses the same
    // three upper points, so the halves match along the line through the centre.
    polygon(cr, {kx, ky - 24, kx + 7, ky, kx - 7, ky});
    setColor(cr, Rgb::hex(0xd83a2a));
    cairo_fill(cr);
    drawText(cr, "N", kx, ky - 34, {14, Rgb::hex(0xe8dcb0)});
    scene::vignette(cr, w, h, 0.5);
}

void paintHubBackground(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    // Armoury wall: concrete with metal lockers.
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, Rgb::hex(0x3a3f3a), Rgb::hex(0x1a1d1a));
    cairo_fill(cr);
    // The grain goes on before the lockers, whose fill is half transparent, so it shows through
    // them and marks the metal as well.
    scene::speckle(cr, rng, 0, 0, w, h, Rgb::hex(0x000000), Rgb::hex(0x8a8f86), 1200, 2);
    for (double x = 0; x < w; x += 100) {
        // Doors are 96 wide at a pitch of 100, leaving 4 of bare wall between neighbours. They
        // begin at y 60, just where the hazard band under the top bar ends.
        cairo_rectangle(cr, x + 2, 60, 96, h - 60);
        setColor(cr, Rgb::hex(0x2a302c, 0.5));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 2, 60, 96, h - 60);
        setColor(cr, Rgb::hex(0x000000, 0.4));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int slot = 0; slot < 3; ++slot) {
            cairo_rectangle(cr, x + 30, 80 + slot * 10, 40, 4);
            setColor(cr, Rgb::hex(0x000000, 0.35));
            cairo_fill(cr);
        }
    }
    auto up = [h](double y) { return h - y; };
    // Frames behind the weapon card (at (160, 198) y-up, 0.78 scale, to 315) with its condition
    // bar and buttons, and the equipment card (at (170, 54), 0.65, to 168) with its own. The cards
    // fill them to the top, so they carry no heading.
    drawPanel(cr, 146, up(326), 324, 152, Look::Olive);
    // On a canvas 480 high the upper frame covers 154 to 306 and this one 308 to 478, which leaves
    // 2 between them. Both heights and both tops have to change together.
    drawPanel(cr, 146, up(172), 324, 170, Look::Olive);
    // Supplies: med kits at y 335 and bullets at y 292, count at x 590, price at x 680.
    drawPanel(cr, 510, up(385), 285, 130, Look::Steel, "补给", 30);
    // Icon and coin of a row share the same height, 335 or 292 from the bottom. The icons at 545
    // and the coins at 645 leave the columns at 590 and 680 free for the count and the price.
    icon::medkit(cr, 545, up(335), 34);
    icon::bullet(cr, 545, up(292), 34);
    icon::coin(cr, 645, up(335), 20);
    icon::coin(cr, 645, up(292), 20);
    // Side games.
    drawText(cr, "娱乐中心", 580, up(218), {20, Rgb::hex(0xffe27a), Rgb::hex(0x000000), 2});
    cairo_rectangle(cr, 0, 0, w, 56);
    verticalGradient(cr, 0, 56, Rgb::hex(0x10140f, 0.95), Rgb::hex(0x10140f, 0.6));
    cairo_fill(cr);
    drawHazardBand(cr, 0, 54, w, 6);
    titleText(cr, "战前整备", 330, 28, 34, false);
    scene::vignette(cr, w, h, 0.45);
}

void paintShopBackground(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    camo(cr, rng, w, h, {Rgb::hex(0x2e3526), Rgb::hex(0x3a4330), Rgb::hex(0x242a1e), Rgb::hex(0x47503a)});
    cairo_rectangle(cr, 0, 0, w, h);
    // A translucent black layer evens out the camouflage, so that what is placed on top stands
    // out. The crosshair comes after it, or it would be dimmed too.
    setColor(cr, Rgb::hex(0x000000, 0.25));
    cairo_fill(cr);
    icon::crosshair(cr, w / 2, h / 2, 420, Rgb::hex(0xffffff, 0.06));
    scene::vignette(cr, w, h, 0.7);
}

void paintListBackground(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, Rgb::hex(0x2a2f33), Rgb::hex(0x121517));
    cairo_fill(cr);
    drawBrushed(cr, 0, 0, w, h, 0.04);
    // Gun racks: two columns of rails.
    for (int col = 0; col < 2; ++col)
        for (double y = 40; y < h; y += 80) {
            // Each column is 400 wide with its rail inset by 16 on both sides, giving 16 to 384
            // and 416 to 784. The divider drawn later is centred on x 400. At a height of 480
            // there are six rails per column, from y 40 to 440.
            cairo_rectangle(cr, col * 400 + 16, y, 368, 6);
            setColor(cr, Rgb::hex(0x4a5258));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, 398, 0, 4, h);
    setColor(cr, Rgb::hex(0x000000, 0.5));
    cairo_fill(cr);
    scene::vignette(cr, w, h, 0.5);
}

ImagePainter shopHeader(std::string title) {
    // The title is moved into the closure, which then owns the text for as long as the painter
    // exists.
    return [title = std::move(title)](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        cairo_rectangle(cr, 0, 0, w, h);
        verticalGradient(cr, 0, h, Rgb::hex(0x4a555c), Rgb::hex(0x1b2226));
        cairo_fill(cr);
        drawBrushed(cr, 0, 0, w, h, 0.06);
        drawHazardBand(cr, 0, h - 10, w, 10);
        drawRivets(cr, 0, 0, w, h - 10, 12, 4);
        // The title sits 40 right of the middle and is centred on the height above the hazard
        // band.
        titleText(cr, title, w / 2 + 40, (h - 10) / 2, 42);
    };
}

void paintLogo(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    radialGradient(cr, w / 2, h / 2 - 30, w * 0.7, {Rgb::hex(0x1f2a44), Rgb::hex(0x05070c)});
    cairo_paint(cr);
    // A faceted gem.
    const double cx = w / 2, cy = 190, s = 90;
    // Corners are given in units of s around the centre, from the left across the top to the lower
    // tip. With s at 90, the corner (-0.5, -0.8) lands 45 left of the centre and 72 above it.
    const double pts[][2] = {{-1, -0.35}, {-0.5, -0.8}, {0.5, -0.8}, {1, -0.35}, {0, 1}};
    const Rgb facets[] = {Rgb::hex(0x7ee8ff), Rgb::hex(0xc4a0ff), Rgb::hex(0xff9ad0), Rgb::hex(0x8affc0)};
    for (int k = 0; k < 4; ++k) {
        polygon(cr, {cx, cy - 0.1 * s, cx + pts[k][0] * s, cy + pts[k][1] * s, cx + pts[k + 1][0] * s,
                     cy + pts[k + 1][1] * s});
        // Each facet blends into the colour of the next one, and the remainder sends the last
        // facet back to the first colour.
        linearGradient(cr, cx - s, cy - s, cx + s, cy + s,
                       {facets[k].shade(0.4), facets[k], facets[(k + 1) % 4]});
        cairo_fill(cr);
    }
    // The outline repeats the five corners written out by hand, so a change in the table above
    // needs the same change here.
    polygon(cr, {cx - s, cy - 0.35 * s, cx - 0.5 * s, cy - 0.8 * s, cx + 0.5 * s, cy - 0.8 * s, cx + s,
                 cy - 0.35 * s, cx, cy + s});
    setColor(cr, Rgb::hex(0xffffff, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    titleText(cr, "OPAL GAMES", w / 2, 350, 56, false);
    drawText(cr, "出品", w / 2, 405, {22, Rgb::hex(0x9fb4d8)});
}

// The intro's stage: a burning town at dusk seen across a road, with a sniper's nest in the
// ruins on the right. The running figure crosses the road (its feet near the bottom), the
// tracers fly low over it and the blood strikes at the right edge, where the nest is.
void paintIntroScene(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    Random rng(a.name);
    const double horizon = 300;
    // The sky runs 20 past the horizon, and the ground painted from the horizon down covers the
    // surplus, so the two meet without a seam.
    scene::sky(cr, w, horizon + 20, Rgb::hex(0x141a33), Rgb::hex(0xd8743a));
    scene::sun(cr, 170, horizon - 40, 46, Rgb::hex(0xffb45a));
    // Smoke rising from the town, drifting right.
    for (int column = 0; column < 3; ++column) {
        const double x0 = 260 + column * 190;
        for (int puff = 0; puff < 9; ++puff) {
            // Going up a column, puffs grow from 18 to 58 in radius, move 12 right and 26 up at a
            // time, and fade from 0.28 to about 0.10 in opacity. More than 12 steps would drive
            // the opacity below zero.
            const double r = 18 + puff * 5;
            circle(cr, x0 + puff * 12 + rng.range(-6, 6), horizon - 70 - puff * 26, r);
            setColor(cr, Rgb::hex(0x2a2628, 0.28 - puff * 0.022));
            cairo_fill(cr);
        }
    }
    scene::hills(cr, rng, w, horizon - 60, 24, horizon + 10, Rgb::hex(0x3a2a3a));
    scene::skyline(cr, rng, w, horizon + 6, 40, 120, Rgb::hex(0x1e1a24), 0.5);
    // Fires in the town.
    for (double fx : {330.0, 560.0, 700.0}) {
        radialGradient(cr, fx, horizon, 60,
                       {Rgb::hex(0xffb040, 0.8), Rgb::hex(0xff5a20, 0.35), Rgb::hex(0xff5a20, 0)});
        // The glow is transparent beyond 60 from its centre. Its lower half is hidden by the
        // ground painted next, so the fires seem to stand behind the horizon.
        cairo_paint(cr);
    }
    // Waste ground, then the road the figure runs along.
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    verticalGradient(cr, horizon, h, Rgb::hex(0x4a3a2c), Rgb::hex(0x2a2018));
    cairo_fill(cr);
    scene::speckle(cr, rng, 0, horizon, w, 110, Rgb::hex(0x2a2018), Rgb::hex(0x6a5640), 260, 2.2);
    cairo_rectangle(cr, 0, 410, w, h - 410);
    verticalGradient(cr, 410, h, Rgb::hex(0x3a3634), Rgb::hex(0x1c1a1a));
    cairo_fill(cr);
    for (double x = 20; x < w; x += 90) { // the road's broken centre line
        // Marks 46 long at a pitch of 90 leave gaps of 44.
        cairo_rectangle(cr, x, 446, 46, 5);
        setColor(cr, Rgb::hex(0xd8c890, 0.55));
        cairo_fill(cr);
    }
    // Wreckage on the far side of the road.
    const double wrecks[][3] = {{70, 404, 1.0}, {470, 406, 0.8}};
    for (const auto& wr : wrecks) {
        const double x = wr[0], y = wr[1], s = wr[2];
        // The wreck's entry gives left edge, base height and scale. The hull reaches up to 34 s
        // above the base and the cab's lower edge lies at 32 s, so they overlap by 2 s. The wheels
        // are centred on the base line and painted last, over the hull.
        roundRect(cr, x, y - 34 * s, 120 * s, 34 * s, 6);
        fillStroke(cr, Rgb::hex(0x3a4030), Rgb::hex(0x101208), 2);
        roundRect(cr, x + 28 * s, y - 58 * s, 56 * s, 26 * s, 5);
        fillStroke(cr, Rgb::hex(0x343a2a), Rgb::hex(0x101208), 2);
        for (double wx : {x + 22 * s, x + 98 * s}) {
            circle(cr, wx, y, 13 * s);
            fillStroke(cr, Rgb::hex(0x141414), Rgb::hex(0x000000), 1.5);
        }
    }
    // The ruined house of the sniper's nest on the right, sandbags at its window.
    polygon(cr, {620, 410, 620, 180, 690, 150, 740, 190, 800, 170, 800, 410});
    fillStroke(cr, Rgb::hex(0x4a3e36), Rgb::hex(0x1a1410), 3);
    roundRect(cr, 668, 250, 90, 60, 4);
    setColor(cr, Rgb::hex(0x0e0a0a));
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        // Bags are 28 wide at a pitch of 24, so they overlap by 4. The four span x 662 to 762 and
        // cover the window's sill from end to end.
        roundRect(cr, 662 + k * 24, 300, 28, 16, 7);
        fillStroke(cr, Rgb::hex(0x8a7a54), Rgb::hex(0x3a2e1a), 1.5);
    }
    scene::proneSniper(cr, 676, 296, 70, Rgb::hex(0x1a1e14));
    // Sandbags in front, left, for cover.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5 - row; ++k) {
            // The upper row has one bag fewer and is shifted by 17, half the pitch, so its bags
            // rest on the joints below. Rising by 16 with a height of 18 makes the rows overlap by
            // 2.
            roundRect(cr, 8 + k * 34 + row * 17, 392 - row * 16, 36, 18, 8);
            fillStroke(cr, Rgb::hex(0x9a8a60), Rgb::hex(0x3a2e1a), 1.5);
        }
    // Comes before the story line, so the text keeps its full brightness.
    scene::vignette(cr, w, h, 0.55);
    // The story line, over the sky.
    drawText(cr, "敌军攻入城镇，狙击手就位", w / 2, 52, {30, Rgb::hex(0xffe8c0), Rgb::hex(0x1a0a00, 0.9), 3});
}

void paintHelpPage(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A page number out of range shows the first or last page; this also keeps the title lookup
    // and the switch below within four cases.
    const int page = std::clamp(a.i, 0, 3);
    Random rng(a.name);
    camo(cr, rng, w, h, {Rgb::hex(0x263021), Rgb::hex(0x2f3a28), Rgb::hex(0x1e261a)});
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, Rgb::hex(0x000000, 0.35));
    cairo_fill(cr);
    static const char* kTitles[4] = {"进入狙击视角", "控制准星", "屏息与射击", "生存与补给"};
    titleText(cr, kTitles[page], w / 2, 44, 40, false);
    drawText(cr, std::to_string(page + 1) + " / 4", w - 60, 44, {20, Rgb::hex(0xd8e0c8)});

    // A small picture of the battle screen on the left.
    const double sx = 40, sy = 90, sw = 400, sh = 240;
    roundRect(cr, sx - 6, sy - 6, sw + 12, sh + 12, 10);
    setColor(cr, Rgb::hex(0x0a0a0a));
    cairo_fill(cr);
    // Saves the state ahead of the clip and the shifted origin. Until the matching restore,
    // drawing is cut to the small screen.
    cairo_save(cr);
    cairo_rectangle(cr, sx, sy, sw, sh);
    cairo_clip(cr);
    // Drawn before the origin moves, so its size is given up to the far corner of the small screen
    // and the clip trims the rest. After the translate, coordinates run from 0 to 400 and 0 to
    // 240.
    scene::sky(cr, sx + sw, sy + sh, Rgb::hex(0x6aa0d0), Rgb::hex(0xe0d0a0));
    cairo_translate(cr, sx, sy);
    // The hills get their own generator, so their shape does not depend on how many numbers the
    // camouflage used up.
    Random hillRng(std::string(a.name) + "hills");
    scene::hills(cr, hillRng, sw, 140, 18, sh, Rgb::hex(0x7a8a50));
    cairo_rectangle(cr, 250, 80, 110, 100);
    setColor(cr, Rgb::hex(0xb8a078));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, 262 + k * 34, 100, 20, 26);
        setColor(cr, Rgb::hex(0x2a2018));
        cairo_fill(cr);
    }
    // A soldier figure where the tap lands.
    auto soldier = [cr](double x, double y, double s) {
        // The position given is the ground between the feet: legs, body and head are stacked
        // upwards from y, about 47 s in total. The shapes form one path and are filled once, so
        // their shared edges show no seams.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - 40 * s, 7 * s, 0, 2 * kPi);
        roundRect(cr, x - 9 * s, y - 32 * s, 18 * s, 22 * s, 3 * s);
        cairo_rectangle(cr, x - 8 * s, y - 10 * s, 6 * s, 10 * s);
        cairo_rectangle(cr, x + 2 * s, y - 10 * s, 6 * s, 10 * s);
        setColor(cr, Rgb::hex(0x3a4a2a));
        cairo_fill(cr);
    };
    // The nearer soldier stands lower and is larger. The other has his feet at 180, the bottom
    // edge of the house.
    soldier(150, 200, 1.4);
    soldier(300, 180, 0.9);
    if (page >= 1) {
        cairo_rectangle(cr, 0, 0, sw, sh);
        cairo_new_sub_path(cr);
        cairo_arc(cr, sw / 2, sh / 2, 105, 0, 2 * kPi);
        // Under the even-odd rule the circle lies inside two shapes and stays empty, while the
        // rest of the rectangle is blackened. That leaves a round view of radius 105, which fits
        // the half height of 120.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cr, Rgb::hex(0x000000, 0.92));
        cairo_fill(cr);
        // Set back at once because the crosshair is drawn before the state is restored, and its
        // shapes should be filled by the normal rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        icon::crosshair(cr, sw / 2, sh / 2, 200, Rgb::hex(0x101010));
    }
    // Ends the clip and the shifted origin. The icons below therefore add sx and sy themselves and
    // may stick out over the frame.
    cairo_restore(cr);

    TextStyle step{22, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2};
    TextStyle note{18, Rgb::hex(0xd8e6c0), Rgb::hex(0x000000), 1.5};
    // The text column runs from 470 to 770, clear of the small screen's frame, which ends at 446.
    const double tx = 470, tw = 300;
    switch (page) {
    case 0:
        // The finger touches near the larger soldier: 160, 175 in the small screen's own
        // coordinates, against his feet at 150, 200.
        icon::finger(cr, sx + 160, sy + 175, 60);
        drawParagraph(cr, g_sMessage[34], tx, 110, tw, 30, step);
        drawParagraph(cr, g_sMessage[38], tx, 200, tw, 30, step);
        drawParagraph(cr, "敌人站在地面、屋顶和窗口，注意观察整个战场。", tx, 290, tw, 26, note);
        break;
    case 1:
        icon::phoneTilt(cr, sx + 70, sy + 190, 90);
        icon::finger(cr, sx + 340, sy + 200, 60);
        drawParagraph(cr, g_sMessage[35], tx, 110, tw, 30, step);
        drawParagraph(cr, g_sMessage[46], tx, 200, tw, 30, step);
        drawParagraph(cr, "暂停菜单中可以随时切换操作模式。", tx, 290, tw, 26, note);
        break;
    case 2:
        // Lungs and fire button are placed 40 in from the lower corners of the small screen,
        // breath on the left and trigger on the right.
        icon::lungs(cr, sx + 40, sy + sh - 40, 60, Rgb::hex(0x7fd8ff));
        cairo_new_sub_path(cr);
        cairo_arc(cr, sx + sw - 40, sy + sh - 40, 32, 0, 2 * kPi);
        setColor(cr, Rgb::hex(0xd02020));
        cairo_fill(cr);
        icon::bullet(cr, sx + sw - 40, sy + sh - 40, 40);
        drawParagraph(cr, g_sMessage[36], tx, 110, tw, 30, step);
        drawParagraph(cr, g_sMessage[37], tx, 200, tw, 30, step);
        drawParagraph(cr, "爆头造成更高伤害，连续击杀获得连杀奖励。", tx, 290, tw, 26, note);
        break;
    // Page numbers are clamped to 0 to 3, so this branch stands for the fourth page alone.
    default:
        icon::shield(cr, sx + 60, sy + sh - 50, 70, Rgb::hex(0x3b7dd8));
        icon::medkit(cr, sx + sw - 50, sy + 40, 50);
        drawParagraph(cr, "举起盾牌可以挡住子弹，并慢慢恢复生命。", tx, 100, tw, 28, step);
        drawParagraph(cr, "生命耗尽时会自动使用急救包。", tx, 180, tw, 28, step);
        drawParagraph(cr, "小心不要误伤人质！", tx, 240, tw, 28,
                      {22, Rgb::hex(0xff8a7a), Rgb::hex(0x000000), 2});
        drawParagraph(cr, g_sMessage[39], tx, 300, tw, 30, {24, Rgb::hex(0xffe066), Rgb::hex(0x000000), 2});
        break;
    }
    drawText(cr, "点击右下角继续", w / 2, h - 30, {18, Rgb::hex(0xb8c4a8)});
    scene::vignette(cr, w, h, 0.4);
}

} // namespace ag
