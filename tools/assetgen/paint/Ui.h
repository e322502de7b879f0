// The look of the pack's interface: glossy buttons with Chinese captions, framed panels and
// title bars, in a few colour schemes, plus the factories that turn them into manifest
// painters. Every button has a pressed twin: darker, without the gloss, shifted down.
#pragma once

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/core/Color.h"
#include "tools/assetgen/core/Draw.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace ag {

enum class Look { Green, Olive, Blue, Red, Gold, Steel, Purple, Orange, Grey };

struct LookColors {
    Rgb top, bottom, outline, text, textOutline;
};
LookColors lookColors(Look look);

// Draws a button face into the rectangle; `pressed` gives the pushed-in twin.
void drawButtonFace(cairo_t* cr, double x, double y, double w, double h, Look look, bool pressed);
// A caption in the button style: white (or the look's text colour), heavy outline.
void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth, double size,
                 Look look);
// A framed panel: dark translucent body, bevelled rim in the look's colour, optional title band.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, Look look, const std::string& title = {},
               double titleHeight = 0);
// A stencilled hazard stripe band (military decoration).
void drawHazardBand(cairo_t* cr, double x, double y, double w, double h);
// Subtle diagonal brushed-metal lines over a rectangle.
void drawBrushed(cairo_t* cr, double x, double y, double w, double h, double alpha);
// Screws in the corners of a rectangle.
void drawRivets(cairo_t* cr, double x, double y, double w, double h, double inset, double r);

using IconDraw = std::function<void(cairo_t*, double cx, double cy, double size)>;

// Painters for the manifest.
// `captionSize` 0 sizes the caption by the button's height; a flat button may ask for more.
ImagePainter button(std::string caption, Look look, bool pressed = false, double captionSize = 0);
ImagePainter iconButton(IconDraw icon, std::string caption, Look look, bool pressed = false);
ImagePainter roundButton(IconDraw icon, std::string caption, Look look, bool pressed = false);
ImagePainter plainIcon(IconDraw icon);
// `inner` painted as a w x h picture with its top-left corner at (x, y) of a larger transparent
// one: for a button whose layout position would put part of a full-size picture off the screen,
// so that only the empty padding lies beyond the edge.
ImagePainter padded(ImagePainter inner, int x, int y, int w, int h);
ImagePainter panel(std::string title, Look look);
// A banner of text only (notices, hints): translucent plate with a bright caption.
ImagePainter banner(std::string text, Look look, IconDraw icon = {});

} // namespace ag
