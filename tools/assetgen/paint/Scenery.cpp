/*
 * Paints background layers, from sky and sun through hills and buildings to a lying figure, into
 * the caller's cairo context. Later calls paint over earlier ones, so a scene is built from back
 * to front by the order of the calls. The hills, buildings and specks take their variation from a
 * generator passed by reference, so adding, dropping or reordering a random draw changes what is
 * painted afterwards from the same generator.
 */
#include "tools/assetgen/paint/Scenery.h"

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/paint/Weapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag::scene {

void sky(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& horizon) {
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, top, horizon);
    cairo_fill(cr);
}

void sun(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    // The glow reaches four disc radii and ends at zero alpha, so painting the whole clip area
    // leaves the picture beyond it as it was.
    radialGradient(cr, cx, cy, r * 4, {color.withAlpha(0.55), color.withAlpha(0.15), color.withAlpha(0.0)});
    cairo_paint(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    setColor(cr, color.shade(0.5));
    cairo_fill(cr);
}

void hills(cairo_t* cr, Random& rng, double w, double y, double amplitude, double bottom, const Rgb& color) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, bottom);
    const double phase1 = rng.range(0, 6.28), phase2 = rng.range(0, 6.28);
    const double f1 = rng.range(1.5, 3.0), f2 = rng.range(4.0, 7.0);
    // Running on to w + 8 puts the last point at or past the right edge when w is no multiple of
    // 8: for w = 100 the crest goes to x = 104.
    for (double x = 0; x <= w + 8; x += 8) {
        const double t = x / w * 2 * std::numbers::pi;
        // The weights 0.6 and 0.4 add up to 1, so the crest stays within `amplitude` of `y` and
        // the gradient below can start at y - amplitude.
        const double crest =
            y - amplitude * (0.6 * std::sin(t * f1 / 2 + phase1) + 0.4 * std::sin(t * f2 / 2 + phase2));
        cairo_line_to(cr, x, crest);
    }
    cairo_line_to(cr, w, bottom);
    cairo_close_path(cr);
    verticalGradient(cr, y - amplitude, bottom, color.shade(0.12), color.shade(-0.25));
    cairo_fill(cr);
}

void skyline(cairo_t* cr, Random& rng, double w, double baseline, double minH, double maxH, const Rgb& color,
             double windowLight) {
    // A step is at least 40 - 6 = 34, so the loop ends; neighbours overlap by up to 6 or stand up
    // to 10 apart.
    for (double x = -10; x < w;) {
        const double bw = rng.range(40, 110), bh = rng.range(minH, maxH);
        cairo_rectangle(cr, x, baseline - bh, bw, bh + 2);
        setColor(cr, color.shade(rng.range(-0.15, 0.1)));
        cairo_fill(cr);
        if (rng.unit() < 0.3) { // antenna or water tank
            cairo_rectangle(cr, x + bw * 0.45, baseline - bh - 16, 3, 16);
            setColor(cr, color);
            cairo_fill(cr);
        }
        // Window rows keep clear of roof and baseline: a block 45 high gets rows at 37, 25 and 13
        // above the baseline. Without light no random numbers are spent here, so later blocks come
        // out differently than in a lit skyline.
        if (windowLight > 0)
            for (double wy = baseline - bh + 8; wy < baseline - 8; wy += 12)
                for (double wx = x + 6; wx < x + bw - 8; wx += 10)
                    if (rng.unit() < 0.35) {
                        cairo_rectangle(cr, wx, wy, 4, 5);
                        setColor(cr, Rgb::hex(0xffd98a, windowLight * rng.range(0.4, 1.0)));
                        cairo_fill(cr);
                    }
        x += bw + rng.range(-6, 10);
    }
}

void speckle(cairo_t* cr, Random& rng, double x, double y, double w, double h, const Rgb& dark,
             const Rgb& light, int count, double size) {
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.unit() * w, py = y + rng.unit() * h;
        const double sw = size * rng.range(0.5, 1.5), sh = size * rng.range(0.3, 0.9);
        const bool isDark = rng.unit() < 0.5;
        const double alpha = rng.range(0.15, 0.5);
        cairo_rectangle(cr, px, py, sw, sh);
        setColor(cr, (isDark ? dark : light).withAlpha(alpha));
        cairo_fill(cr);
    }
}

void proneSniper(cairo_t* cr, double x, double y, double length, const Rgb& color) {
    const double k = length / 300.0;
    // The figure in a 300-wide box, feet at the left, head and rifle at the right; y = 0 is
    // the roof it lies on.
    auto body = [&](double dy) {
        // Restoring brings back the transformation but keeps the path, so the caller can still
        // fill it. `dy` is added before scaling and is therefore in the caller's units.
        cairo_save(cr);
        cairo_translate(cr, x, y + dy);
        cairo_scale(cr, k, k);
        cairo_new_path(cr);
        // One outline from the boots along the back to the shoulders, down the arm to the
        // elbow on the ground and back under the body.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 4, -14);
        cairo_line_to(cr, 18, -16);
        cairo_curve_to(cr, 50, -18, 84, -20, 112, -24);
        cairo_curve_to(cr, 140, -34, 172, -40, 204, -40);
        cairo_line_to(cr, 222, -36);
        cairo_line_to(cr, 230, -26);
        cairo_line_to(cr, 246, -6);
        cairo_line_to(cr, 262, -22);
        cairo_line_to(cr, 270, -18);
        cairo_line_to(cr, 254, 0);
        cairo_line_to(cr, 214, 0);
        cairo_curve_to(cr, 170, 4, 120, 3, 96, 0);
        cairo_close_path(cr);
        // Head and helmet.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 238, -36, 12, 0, 2 * std::numbers::pi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 236, -40, 15, std::numbers::pi * 0.95, 2 * std::numbers::pi);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    };
    Saved saved(cr);
    // Rim light from the low sun along the top edges, then the dark figure.
    body(-2.5);
    setColor(cr, Rgb::hex(0xff9a4a, 0.9));
    cairo_fill(cr);
    body(0);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    // The rifle goes into a group so that its alpha alone can serve as a stencil, once for the rim
    // light and once for the dark shape.
    cairo_push_group(cr);
    drawWeapon(cr, 6, 176, -66, 200, 56);
    cairo_pattern_t* rifle = cairo_pop_group(cr);
    cairo_save(cr);
    // Dividing by k cancels the scale, to match the body's rim: at length 600, k is 2 and the
    // shift of -1.25 becomes -2.5 again.
    cairo_translate(cr, 0, -2.5 / k);
    setColor(cr, Rgb::hex(0xff9a4a, 0.9));
    cairo_mask(cr, rifle);
    cairo_restore(cr);
    setColor(cr, color.shade(0.08));
    cairo_mask(cr, rifle);
    cairo_pattern_destroy(rifle);
    cairo_restore(cr);
}

void vignette(cairo_t* cr, double w, double h, double strength) {
    // At 800 x 480 the darkening runs from radius 168 to 600; a corner lies about 466 from the
    // centre and so gets some 0.69 of `strength`.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::max(w, h) * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void grid(cairo_t* cr, double w, double h, double step, const Rgb& color) {
    Saved saved(cr);
    cairo_set_line_width(cr, 1);
    // `step` must be positive or the loops never end. The half-unit offset centres a line on a
    // pixel row or column when the context is unscaled.
    for (double x = 0; x <= w; x += step) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, h);
    }
    for (double y = 0; y <= h; y += step) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    // One stroke for the whole path keeps a translucent colour from doubling where lines cross.
    setColor(cr, color);
    cairo_stroke(cr);
}

} // namespace ag::scene
