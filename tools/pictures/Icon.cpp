/*
 * Paints the icon in layers, each over the last: the clipped picture, a dark vignette, the
 * cross-hair with its dot, and the metal rim. All measures are fractions of the icon's size, so
 * the design scales with it. The rim comes last because it hides the edge of the clipped picture
 * and the outer ends of the bars.
 */
#include "Icon.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Surface makeIcon(cairo_surface_t* battlefield, int size) {
    Surface icon(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    Context cr(cairo_create(icon.get()));
    const double s = size;
    const double centre = s / 2;
    const double radius = s * 0.46;

    // The middle of the battlefield, where the soldiers stand, fills the glass.
    const double w = cairo_image_surface_get_width(battlefield);
    const double h = cairo_image_surface_get_height(battlefield);
    // The crop is a square of 70% of the shorter side. An 800 x 480 picture gives side 336, taken
    // from (232, 72).
    const double side = std::min(w, h) * 0.7;
    // The clip and the scale apply to the picture only; restoring drops both, so later layers use
    // icon pixels again.
    cairo_save(cr.get());
    cairo_arc(cr.get(), centre, centre, radius, 0, 2 * M_PI);
    cairo_clip(cr.get());
    // Set after the clip, so the circle is measured in icon pixels and the source offset below in
    // picture pixels.
    cairo_scale(cr.get(), s / side, s / side);
    cairo_set_source_surface(cr.get(), battlefield, -(w - side) / 2, -(h - side) / 2);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_restore(cr.get());

    // Darker towards the rim, as through real glass.
    cairo_pattern_t* vignette =
        cairo_pattern_create_radial(centre, centre, radius * 0.55, centre, centre, radius);
    // Inside the inner circle the first stop's full transparency continues, so the middle stays
    // clear.
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.6);
    cairo_arc(cr.get(), centre, centre, radius, 0, 2 * M_PI);
    cairo_set_source(cr.get(), vignette);
    cairo_fill(cr.get());
    cairo_pattern_destroy(vignette);

    // The cross-hair: thick bars from the rim, thin lines to the centre, a red dot.
    cairo_set_source_rgb(cr.get(), 0.05, 0.05, 0.05);
    const double gap = radius * 0.45;
    cairo_set_line_width(cr.get(), s * 0.035);
    // The bars go right, left, down and up. Each move_to starts a separate piece, so one stroke
    // draws all four.
    for (int k = 0; k < 4; ++k) {
        const double dx = k == 0 ? 1 : k == 1 ? -1 : 0;
        const double dy = k == 2 ? 1 : k == 3 ? -1 : 0;
        cairo_move_to(cr.get(), centre + dx * radius, centre + dy * radius);
        cairo_line_to(cr.get(), centre + dx * gap, centre + dy * gap);
    }
    cairo_stroke(cr.get());
    // Below size 125 the fraction would be thinner than one pixel, so the width stays at 1.
    cairo_set_line_width(cr.get(), std::max(1.0, s * 0.008));
    cairo_move_to(cr.get(), centre - gap, centre);
    cairo_line_to(cr.get(), centre + gap, centre);
    cairo_move_to(cr.get(), centre, centre - gap);
    cairo_line_to(cr.get(), centre, centre + gap);
    cairo_stroke(cr.get());
    cairo_set_source_rgb(cr.get(), 0.9, 0.1, 0.1);
    cairo_arc(cr.get(), centre, centre, s * 0.022, 0, 2 * M_PI);
    cairo_fill(cr.get());

    // The scope's metal rim.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.55, 0.58, 0.6);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.12, 0.13, 0.14);
    cairo_set_source(cr.get(), rim);
    // Centred on the radius 0.46 s, the ring spans 0.43 s to 0.49 s and stays inside the square.
    cairo_set_line_width(cr.get(), s * 0.06);
    cairo_arc(cr.get(), centre, centre, radius, 0, 2 * M_PI);
    cairo_stroke(cr.get());
    cairo_pattern_destroy(rim);
    return icon;
}

} // namespace pictures
