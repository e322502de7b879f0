/*
 * Draws the picture through a scaled cairo context onto a new surface, using one scale for both
 * axes.
 */
#include "Thumbnail.h"

#include <algorithm>
#include <cmath>

namespace pictures {

Surface makeThumbnail(cairo_surface_t* picture, int width) {
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    const double scale = static_cast<double>(width) / w;
    // A 1920 x 1080 picture at width 400 gives height 225. Very flat pictures keep at least one
    // row.
    const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cr(cairo_create(out.get()));
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return out;
}

} // namespace pictures
