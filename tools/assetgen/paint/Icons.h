// Small pictograms drawn into a square of side `s` centred on (cx, cy): the coins, kits,
// bullets, stars and locks that buttons and panels carry. Each fills and outlines itself.
#pragma once

#include "tools/assetgen/core/Color.h"

#include <cairo.h>

namespace ag::icon {

// Declares the shared pictogram set that other painters stamp into their own pictures through a
// cairo context. Position is the middle of the icon and not a corner, so a medkit asked for at (0,
// -0.58 r) with s 38 has a square reaching 19 to each side of that point. An Rgb parameter marks
// the icons whose colour the caller picks, while the bool and rank parameters select a variant of
// the same drawing.
void coin(cairo_t* cr, double cx, double cy, double s);
void banknotes(cairo_t* cr, double cx, double cy, double s);
void medkit(cairo_t* cr, double cx, double cy, double s);
void bullet(cairo_t* cr, double cx, double cy, double s); // standing cartridge
void star(cairo_t* cr, double cx, double cy, double s, bool lit);
void padlock(cairo_t* cr, double cx, double cy, double s);
void skull(cairo_t* cr, double cx, double cy, double s);
void clock(cairo_t* cr, double cx, double cy, double s);
void heart(cairo_t* cr, double cx, double cy, double s);
void shield(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void crosshair(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void arrowLeft(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void arrowRight(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void arrowDown(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void wrench(cairo_t* cr, double cx, double cy, double s);
void calendar(cairo_t* cr, double cx, double cy, double s);
void lungs(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void finger(cairo_t* cr, double cx, double cy, double s);
void phoneTilt(cairo_t* cr, double cx, double cy, double s);
void check(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void cross(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void plus(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void pause(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
void speaker(cairo_t* cr, double cx, double cy, double s, bool muted);
void trophy(cairo_t* cr, double cx, double cy, double s);
void vest(cairo_t* cr, double cx, double cy, double s, const Rgb& color);
// The record medals pass their picture index straight through as rank, with no clamping, and use
// that same number to look up the medal's name, so both must keep one numbering.
void medal(cairo_t* cr, double cx, double cy, double s, int rank, bool lit);
void gift(cairo_t* cr, double cx, double cy, double s);
void sandglass(cairo_t* cr, double cx, double cy, double s);

} // namespace ag::icon
