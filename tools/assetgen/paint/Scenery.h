// Shared pieces of scenery for the full-screen pictures: skies, hill and skyline silhouettes,
// ground textures and a prone sniper figure.
#pragma once

#include "tools/assetgen/core/Color.h"
#include "tools/assetgen/core/Random.h"

#include <cairo.h>

namespace ag::scene {

void sky(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& horizon);
void sun(cairo_t* cr, double cx, double cy, double r, const Rgb& color);
// A band of hills whose crest wanders around `y` by `amplitude`, filled down to `bottom`.
void hills(cairo_t* cr, Random& rng, double w, double y, double amplitude, double bottom, const Rgb& color);
// City blocks from `baseline` up to random heights between minH and maxH, with lit windows.
void skyline(cairo_t* cr, Random& rng, double w, double baseline, double minH, double maxH, const Rgb& color,
             double windowLight);
// Speckled ground texture over a rectangle.
void speckle(cairo_t* cr, Random& rng, double x, double y, double w, double h, const Rgb& dark,
             const Rgb& light, int count, double size);
// A sniper lying prone, facing right, rifle forward; (x, y) is the left end of the body line.
void proneSniper(cairo_t* cr, double x, double y, double length, const Rgb& color);
// Soft dark edges.
void vignette(cairo_t* cr, double w, double h, double strength);
// A tactical grid of thin lines.
void grid(cairo_t* cr, double w, double h, double step, const Rgb& color);

} // namespace ag::scene
