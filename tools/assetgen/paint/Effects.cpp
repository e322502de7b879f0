/*
 * Paints small pictures with cairo: bursts of blood, dust and sparks, hit markers, a medal badge,
 * touch hints, a tracer and a running figure. Painters take their scale from the canvas, and the
 * animated ones read a.i as the frame number, mostly by way of progress(), which turns it into a
 * time from 0 to 1. Painters that scatter particles build their generator afresh from a fixed
 * string on each call, so nothing is carried from one frame to the next. Within a painter the
 * order of the calls is the layering, since later fills cover earlier ones. Angles follow cairo,
 * with y pointing down, so negative angles lie above the centre.
 */
#include "tools/assetgen/paint/Effects.h"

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

// Progress 0..1 of frame i of n.
double progress(int i, int n) {
    // Dividing by n - 1 makes the last frame land exactly on 1: with n = 8, frame 0 gives 0 and
    // frame 7 gives 1. A single frame counts as finished, which also avoids a division by zero.
    // The result is not clamped, so i must stay within 0..n - 1.
    return n <= 1 ? 1.0 : static_cast<double>(i) / (n - 1);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& color) {
    // Drops any path left on the context, which would otherwise be stroked along with this limb.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, Rgb::hex(0x101010));
    // The dark stroke is 2.5 wider than the coloured one laid over the same path, so an outline of
    // 1.25 shows on each side. The path has to be preserved for the second stroke.
    cairo_set_line_width(cr, width + 2.5);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

} // namespace

std::string medalName(int medal) {
    static const char* kNames[5] = {"新兵勋章", "神枪手勋章", "精英勋章", "狙击之王", "传奇勋章"};
    // Out-of-range numbers fall to the nearest end: -1 gives the first name and 9 the fifth. The
    // order must match that of kConditions, as the badge looks both up with the same number.
    return kNames[std::clamp(medal, 0, 4)];
}

std::string medalCondition(int medal) {
    static const char* kConditions[5] = {"击毙50名敌人", "爆头100次", "击毙500名敌人", "爆头1000次",
                                         "击毙5000名敌人"};
    return kConditions[std::clamp(medal, 0, 4)];
}

void paintBloodBurst(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2, t = progress(a.i, 8);
    Random rng(std::string("blood"));
    // Full strength for the first half, then a straight fall: at t = 1 it is 1 - 0.5 * 1.8 = 0.1,
    // so a faint trace is still there in the eighth frame.
    const double fade = t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 1.8;
    // A core splash, then droplets flying outwards and falling.
    circle(cr, m, m, s * (0.1 + 0.18 * std::sqrt(t)));
    radialGradient(cr, m, m, s * 0.3,
                   {Rgb::hex(0xd01010, 0.9 * fade), Rgb::hex(0x700000, 0.6 * fade), Rgb::hex(0x500000, 0.0)});
    cairo_fill(cr);
    for (int k = 0; k < 22; ++k) {
        // The draws come in a fixed order and number that do not depend on t, so droplet k keeps
        // its angle, speed and size from frame to frame and appears to fly. A draw made only in
        // some frames would make the droplets jump.
        const double ang = rng.range(0, 2 * kPi), speed = rng.range(0.25, 0.5), size = rng.range(2, 6);
        // The square root makes the burst fast at first: frame 1 has t = 1/7 and is already at
        // about 38 % of the full distance. The t * t term in y works the other way, so the fall
        // shows mainly in the late frames.
        const double d = speed * s * std::sqrt(t);
        const double x = m + std::cos(ang) * d, y = m + std::sin(ang) * d + t * t * s * 0.12;
        circle(cr, x, y, size * (1.2 - t * 0.5));
        setColor(cr, Rgb::hex(0xb00c0c, std::max(0.0, fade)));
        cairo_fill(cr);
    }
}

void paintDustBurst(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2, t = progress(a.i, 8);
    Random rng(std::string("dust"));
    // Only frames 0 and 1 have the spark, with outer radii of 0.2 and 0.32 of the width. It takes
    // nothing from rng, so the puffs below get the same values whether or not it is drawn.
    if (a.i <= 1) { // the spark of the impact
        starPath(cr, m, m, s * (0.2 + a.i * 0.12), s * 0.05, 8);
        radialGradient(cr, m, m, s * 0.35, {Rgb::hex(0xffffff), Rgb::hex(0xffd070), Rgb::hex(0xff8020, 0.0)});
        cairo_fill(cr);
    }
    for (int k = 0; k < 9; ++k) {
        const double ang = rng.range(0, 2 * kPi), d = rng.range(0.05, 0.3) * s * (0.3 + t),
                     r = s * rng.range(0.08, 0.16);
        // Each puff drifts outwards, rises by up to a tenth of the width and grows from 0.6 to 1.5
        // times its radius while it thins out.
        circle(cr, m + std::cos(ang) * d, m + std::sin(ang) * d - t * s * 0.1, r * (0.6 + t * 0.9));
        setColor(cr, Rgb::hex(0x9a8a70).shade(rng.range(-0.2, 0.2)).withAlpha(0.75 * (1 - t * 0.85)));
        cairo_fill(cr);
    }
    for (int k = 0; k < 10; ++k) { // debris
        // Angles from -pi to 0 throw the debris upwards only; the t * t term then pulls it back
        // down.
        const double ang = rng.range(-kPi, 0), d = rng.range(0.2, 0.45) * s * std::sqrt(t);
        cairo_rectangle(cr, m + std::cos(ang) * d, m + std::sin(ang) * d + t * t * s * 0.2, 3, 3);
        setColor(cr, Rgb::hex(0x3a3020, 1 - t * 0.7));
        cairo_fill(cr);
    }
}

void paintShellCase(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, w * 0.2, h * 0.18, w * 0.6, h * 0.78, w * 0.12);
    // The gradient runs across the case, dark at both edges and bright between them, which makes
    // the flat rectangle look round.
    linearGradient(cr, w * 0.2, 0, w * 0.8, 0,
                   {Rgb::hex(0x8a5a10), Rgb::hex(0xfff0a0), Rgb::hex(0xd8a030), Rgb::hex(0x6a4008)});
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x3a2400));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    polygon(cr, {w * 0.28, h * 0.18, w * 0.72, h * 0.18, w * 0.62, h * 0.04, w * 0.38, h * 0.04});
    setColor(cr, Rgb::hex(0xb8862a));
    cairo_fill(cr);
    // The rim is wider than the body, 0.72 of the width against 0.6, and is painted last so that
    // it covers the body's outline at the foot.
    cairo_rectangle(cr, w * 0.14, h * 0.9, w * 0.72, h * 0.08);
    setColor(cr, Rgb::hex(0x7a5010));
    cairo_fill(cr);
}

void paintRound(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // A cartridge lying down, tip to the left (towards the cross-hair).
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // A quarter turn anticlockwise takes up to left. The length of the bullet then lies along the
    // canvas width, which is why its size is taken from w and not from h.
    cairo_rotate(cr, -kPi / 2);
    icon::bullet(cr, 0, 0, w * 0.95);
    cairo_restore(cr);
}

ImagePainter hitMarker(std::string text, bool head) {
    // The painter owns its text, moved into the closure, so it can be run after hitMarker has
    // returned.
    return [text = std::move(text), head](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const double w = c.width(), h = c.height();
        polygon(cr, {20, 6, w - 6, 6, w - 20, h - 6, 6, h - 6});
        if (head)
            linearGradient(cr, 0, 0, w, 0, {Rgb::hex(0xb0100a, 0.9), Rgb::hex(0xff5a2a, 0.9)});
        else
            linearGradient(cr, 0, 0, w, 0, {Rgb::hex(0x2a3a1a, 0.9), Rgb::hex(0x6a8a2a, 0.9)});
        cairo_fill_preserve(cr);
        setColor(cr, Rgb::hex(0xffffff));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (head)
            icon::skull(cr, 46, h / 2, 56);
        else
            icon::crosshair(cr, 46, h / 2, 56, Rgb::hex(0xffffff));
        TextStyle t{44, Rgb::hex(0xffffff), Rgb::hex(0x1a0000), 3};
        t.bold = true;
        // Centres the text in the space right of the icon: for w = 300 the centre is 185 and the
        // limit 200, so it stays between 85 and 285, while the icon is centred at 46.
        drawTextFit(cr, text, (84 + w - 14) / 2, h / 2, w - 100, t);
    };
}

// Four short strokes around the cross-hair's centre, leaving the aim point itself clear: white
// over a dark edge, so that it reads on sky and on sand alike.
void paintHitMark(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double cx = w / 2, cy = h / 2;
    const double inner = w * 0.16, outer = w * 0.44;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All four dark strokes go down before the white ones. The widths of 9 and 4.5 leave a dark
    // edge of 2.25 on either side.
    for (int pass = 0; pass < 2; ++pass) {
        for (int q = 0; q < 4; ++q) {
            // q runs through the four diagonals: 0 is right and down, 1 left and down, 2 right and
            // up, 3 left and up. Both offsets are scaled by the width, so the strokes stay at 45
            // degrees on a canvas that is not square.
            const double dx = (q % 2 == 0) ? 1 : -1;
            const double dy = (q < 2) ? 1 : -1;
            cairo_move_to(cr, cx + dx * inner, cy + dy * inner);
            cairo_line_to(cr, cx + dx * outer, cy + dy * outer);
        }
        if (pass == 0) {
            setColor(cr, Rgb::hex(0x1a0000, 0.8));
            cairo_set_line_width(cr, 9);
        } else {
            setColor(cr, Rgb::hex(0xffffff));
            cairo_set_line_width(cr, 4.5);
        }
        cairo_stroke(cr);
    }
}

void paintMedalBadge(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 4, 10, w - 8, h - 20, 18);
    verticalGradient(cr, 10, h - 10, Rgb::hex(0x3a2a0a, 0.92), Rgb::hex(0x1a1204, 0.92));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xffd84a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Here a.i is the number of the medal, not a frame; the same number picks the name and the
    // condition below.
    icon::medal(cr, 58, h / 2, 92, a.i, true);
    drawText(cr, "获得勋章", 180, 36, {20, Rgb::hex(0xffe8a0), Rgb::hex(0x000000), 2});
    TextStyle name{28, Rgb::hex(0xffffff), Rgb::hex(0x5a2a00), 3};
    name.bold = true;
    drawTextFit(cr, medalName(a.i), 180, 70, w - 120, name);
    drawText(cr, medalCondition(a.i), 180, 98, {15, Rgb::hex(0xd8c890)});
}

void paintSparks(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2, t = progress(a.i, 7);
    Random rng(std::string("sparks"));
    circle(cr, m, m, s * 0.3 * (1 - t));
    radialGradient(cr, m, m, s * 0.3,
                   {Rgb::hex(0xffffff, 1 - t), Rgb::hex(0xffc040, 0.6 * (1 - t)), Rgb::hex(0xff8000, 0.0)});
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        // The angles cover the upper half and a little below it on the right. A spark's inner end
        // moves out from 0.08 to 0.38 of the width while its length shrinks to 40 %.
        const double ang = rng.range(-kPi, 0.2), d0 = s * 0.08 + t * s * 0.3, len = s * 0.12 * (1 - t * 0.6);
        cairo_move_to(cr, m + std::cos(ang) * d0, m + std::sin(ang) * d0);
        cairo_line_to(cr, m + std::cos(ang) * (d0 + len), m + std::sin(ang) * (d0 + len));
    }
    setColor(cr, Rgb::hex(0xffe080, 1 - t * 0.8));
    cairo_set_line_width(cr, 1.6);
    // The twelve sparks form one path with one stroke, so places where they cross do not get
    // brighter through the transparent colour.
    cairo_stroke(cr);
    circle(cr, m, m + s * 0.05, s * 0.1 * (0.5 + t));
    setColor(cr, Rgb::hex(0x808080, 0.5 * (1 - t)));
    cairo_fill(cr);
}

void paintHealPulse(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2, t = progress(a.i, 10);
    circle(cr, m, m, s * (0.2 + 0.28 * t));
    setColor(cr, Rgb::hex(0x60ff80, 0.8 * (1 - t)));
    // The ring thins from 9 to 1 as it widens, and its alpha reaches 0 at t = 1, so the last frame
    // shows only the glow and the plus.
    cairo_set_line_width(cr, 8 * (1 - t) + 1);
    cairo_stroke(cr);
    radialGradient(cr, m, m, s * 0.45, {Rgb::hex(0x90ffa0, 0.45 * (1 - t * 0.7)), Rgb::hex(0x20c040, 0.0)});
    cairo_paint(cr);
    // The sine is 0 at both ends and 1 halfway, so the plus swells from 0.36 to 0.42 of the width
    // and returns to its first size.
    icon::plus(cr, m, m, s * (0.36 + 0.06 * std::sin(t * kPi)), Rgb::hex(0x40e060).withAlpha(1 - t * 0.5));
}

void paintTapPointer(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width(), m = s / 2;
    for (int ring = 0; ring < 2; ++ring) {
        circle(cr, m, m, s * (0.2 + ring * 0.14));
        setColor(cr, Rgb::hex(0xffe066, 0.9 - ring * 0.4));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    circle(cr, m, m, 6);
    setColor(cr, Rgb::hex(0xffffff));
    cairo_fill(cr);
    // The finger is set off to the lower right so that the dot marking the tap point stays in
    // view.
    icon::finger(cr, m + s * 0.18, m + s * 0.22, s * 0.42);
}

void paintSlideHint(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 3, 3, w - 6, h - 6, 18);
    setColor(cr, Rgb::hex(0x0a2a40, 0.45));
    cairo_fill_preserve(cr);
    const double dash[] = {10, 6};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, Rgb::hex(0x9fe0ff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash pattern stays on the context until it is changed; without this reset, strokes made
    // by the icons after it could come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    icon::finger(cr, w / 2, h / 2, 56);
    icon::arrowLeft(cr, w / 2 - 70, h / 2, 34, Rgb::hex(0xffe066));
    icon::arrowRight(cr, w / 2 + 70, h / 2, 34, Rgb::hex(0xffe066));
    drawText(cr, "在此区域滑动瞄准", w / 2, 26, {18, Rgb::hex(0xffffff), Rgb::hex(0x000000), 2});
}

void paintTracer(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The effect's anchor sits at 15 % of the height from the bottom: the bullet's line.
    const double y = h * 0.85;
    const int i = a.i;
    if (i < 4) { // muzzle flash at the right end, growing then fading
        // The scale for frames 0 to 3 is 0.6, 0.9, 1.2 and 0.8, so the flash peaks at frame 2.
        const double k = i < 2 ? 0.6 + i * 0.3 : 1.2 - (i - 2) * 0.4;
        starPath(cr, w - 24, y, 22 * k, 7 * k, 7);
        radialGradient(cr, w - 24, y, 26 * k,
                       {Rgb::hex(0xffffff), Rgb::hex(0xffd060), Rgb::hex(0xff7010, 0.0)});
        cairo_fill(cr);
    }
    // The trail grows by 14 a frame up to 180, reached at frame 10. It keeps full strength through
    // frame 14, then loses an eighth per frame and is gone at frame 22.
    const double len = std::min(180.0, 40.0 + i * 14.0), fade = i < 14 ? 1.0 : 1.0 - (i - 14) / 8.0;
    // The head flies left by 9 a frame and stops after 150, at frame 17. The tail, head + len,
    // never falls short of the right edge: it is at w + 10 in frame 0, w + 60 in frame 10 and w
    // from frame 17 on.
    const double head = w - 30 - std::min(150.0, i * 9.0);
    linearGradient(cr, head, 0, head + len, 0, {Rgb::hex(0xff9a20, 0.55 * fade), Rgb::hex(0xff6a00, 0.0)});
    roundRect(cr, head - 2, y - 6, len + 4, 12, 6);
    cairo_fill(cr);
    linearGradient(cr, head, 0, head + len, 0, {Rgb::hex(0xfffbe0, fade), Rgb::hex(0xffd040, 0.0)});
    roundRect(cr, head, y - 2.5, len, 5, 2.5);
    cairo_fill(cr);
    circle(cr, head + 2, y, 3.5);
    setColor(cr, Rgb::hex(0xffffff, fade));
    cairo_fill(cr);
    // Smoke left behind the muzzle.
    circle(cr, w - 30, y - 4 - i * 0.8, 6 + i * 0.7);
    setColor(cr, Rgb::hex(0xb0b0b0, 0.25 * std::max(0.0, 1.0 - i / 20.0)));
    cairo_fill(cr);
}

void paintBloodSlash(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double s = c.width(), t = progress(a.i, 7);
    // The cut is complete once t passes 1 / 2.2, which is frame 3 of the seven (t = 0.5). Fading
    // starts after t = 0.6 and leaves 0.12 at t = 1.
    const double sweep = std::min(1.0, t * 2.2), fade = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) * 2.2;
    // A crescent slash across the frame, then drops thrown off its edge.
    cairo_new_path(cr);
    cairo_arc(cr, s / 2, s * 0.8, s * 0.55, -kPi * 0.85, -kPi * 0.85 + kPi * 0.7 * sweep);
    // The way back follows a smaller circle centred lower down, which gives the slash its
    // thickness: at the top the edges lie at 0.25 and 0.36 of the size. The angles must mirror
    // those of the first arc for the shape to close properly.
    cairo_arc_negative(cr, s / 2, s * 0.86, s * 0.5, -kPi * 0.85 + kPi * 0.7 * sweep, -kPi * 0.85);
    cairo_close_path(cr);
    setColor(cr, Rgb::hex(0xe01818, 0.9 * std::max(0.0, fade)));
    cairo_fill(cr);
    Random rng(std::string("slash"));
    for (int k = 0; k < 14; ++k) {
        // The angle is scaled by sweep, so drops appear only along the part already cut; in frame
        // 0 all of them sit at its starting end.
        const double ang = -kPi * 0.85 + rng.unit() * kPi * 0.7 * sweep, d = s * 0.55 + t * rng.range(5, 30);
        circle(cr, s / 2 + std::cos(ang) * d, s * 0.8 + std::sin(ang) * d + t * t * 20, rng.range(2, 5));
        setColor(cr, Rgb::hex(0xb00c0c, std::max(0.0, fade)));
        cairo_fill(cr);
    }
}

void paintStudioLogo(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundRect(cr, 4, 4, w - 8, h - 8, 24);
    verticalGradient(cr, 0, h, Rgb::hex(0x1a2a44), Rgb::hex(0x060a14));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x7ec8ff));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    TextStyle t{64, Rgb::hex(0xffffff), Rgb::hex(0x1f5fae), 4};
    t.bold = true;
    drawText(cr, "ZORV", w / 2, h / 2 - 10, t);
    drawText(cr, "GAME STUDIO", w / 2, h - 34, {20, Rgb::hex(0x9fd0ff)});
}

void paintRunner(Canvas& c, const Args& a) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Twenty frames make one full stride, so frame 20 would equal frame 0 and the run loops
    // without a jump.
    const double phase = a.i * 2 * kPi / 20;
    // The absolute value lifts the body twice per stride, once for each leg, by up to 6 at frames
    // 5 and 15.
    const double bob = std::abs(std::sin(phase)) * 6;
    const double hipX = w * 0.45, hipY = h * 0.58 - bob;
    const Rgb uniform = Rgb::hex(0x4a5a30), dark = Rgb::hex(0x303a1e), skin = Rgb::hex(0xe0b090);
    auto leg = [&](double p, const Rgb& color) {
        const double thigh = 44, shin = 46;
        // Angles are measured from straight down, positive towards the right, the running
        // direction. The shin always trails the thigh by at least 0.6, and by up to 1.15 while the
        // thigh swings forward (cos p > 0), which lifts the foot: at p = 0 the foot is only about
        // 63 below the hip, although the leg is 90 long.
        const double a1 = 0.55 * std::sin(p), a2 = a1 - 0.6 - 0.55 * std::max(0.0, std::cos(p));
        const double kx = hipX + std::sin(a1) * thigh, ky = hipY + std::cos(a1) * thigh;
        const double fx = kx + std::sin(a2) * shin, fy = ky + std::cos(a2) * shin;
        limb(cr, hipX, hipY, kx, ky, 15, color);
        limb(cr, kx, ky, fx, fy, 13, color);
        roundRect(cr, fx - 6, fy - 5, 22, 10, 4);
        setColor(cr, Rgb::hex(0x1a1a1a));
        cairo_fill(cr);
    };
    // Set by hand to agree with the torso's lean of 0.22 below: a point 60 up the torso ends up
    // about 13 to the right and 59 above the hip. Change the two together.
    const double shoulderX = hipX + 14, shoulderY = hipY - 58;
    auto arm = [&](double p, const Rgb& color) {
        const double a1 = -0.5 * std::sin(p) + 0.3;
        const double ex = shoulderX + std::sin(a1) * 30, ey = shoulderY + std::cos(a1) * 30;
        limb(cr, shoulderX, shoulderY, ex, ey, 11, color);
        limb(cr, ex, ey, ex + 24, ey - 6, 10, color);
    };
    // The far leg and arm, in the darker colour, come first so that the torso covers their joints.
    // The near pair is drawn at the end, half a stride apart from them, over torso and rifle.
    leg(phase + kPi, dark);
    arm(phase, dark);
    // Torso with vest, leaning forward.
    cairo_save(cr);
    cairo_translate(cr, hipX, hipY);
    cairo_rotate(cr, 0.22);
    roundRect(cr, -14, -64, 32, 68, 10);
    setColor(cr, Rgb::hex(0x101010));
    cairo_set_line_width(cr, 2.5);
    // Stroked before it is filled, so the fill hides the inner half of the line and leaves a thin
    // outer edge.
    cairo_stroke_preserve(cr);
    linearGradient(cr, -14, 0, 18, 0, {uniform.shade(-0.3), uniform.shade(0.15), uniform.shade(-0.25)});
    cairo_fill(cr);
    roundRect(cr, -10, -52, 26, 34, 5);
    setColor(cr, Rgb::hex(0x2a3218));
    cairo_fill(cr);
    cairo_restore(cr);
    // Head with helmet.
    circle(cr, shoulderX + 14, shoulderY - 20, 13);
    setColor(cr, skin);
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x101010));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // From pi to 2 pi the arc passes over the top, and closing it gives a flat lower rim. It is
    // larger than the head and centred higher, so the face stays free.
    cairo_arc(cr, shoulderX + 12, shoulderY - 24, 15, kPi, 2 * kPi);
    cairo_close_path(cr);
    setColor(cr, Rgb::hex(0x3a4424));
    cairo_fill(cr);
    // Rifle held across the body.
    cairo_save(cr);
    cairo_translate(cr, shoulderX - 20, shoulderY + 10);
    // The negative angle raises the right-hand end of the rifle.
    cairo_rotate(cr, -0.35);
    drawWeapon(cr, 4, 0, -14, 96, 30);
    cairo_restore(cr);
    leg(phase, uniform);
    arm(phase + kPi, uniform);
}

void paintComboWord(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    TextStyle t{42, Rgb::hex(0xffe040), Rgb::hex(0x8a1a00), 4};
    t.bold = true;
    t.shadow = Rgb::hex(0x000000, 0.5);
    drawTextFit(cr, "连杀!", c.width() / 2.0, c.height() / 2.0, c.width() - 10.0, t);
}

void paintStreakDot(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    radialGradient(cr, s / 2, s / 2, s / 2,
                   {Rgb::hex(0xffffff), Rgb::hex(0xffffff, 0.6), Rgb::hex(0xffffff, 0.0)});
    // Paints the whole canvas instead of a circle; the gradient is fully transparent from radius s
    // / 2 on, so the dot has a soft border and the corners stay empty.
    cairo_paint(cr);
}

// Leaves the canvas just as it was handed over, with the same signature as the other painters.
void paintNothing(Canvas&, const Args&) {}

} // namespace ag
