#include "tools/assetgen/paint/AppIcon.h"

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Color.h"
#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/paint/Icons.h"

namespace ag {

Image paintAppIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double s = size;
    // Full bleed: a launcher that masks icons into circles or rounded squares cuts only sky.
    verticalGradient(cr, 0, s, Rgb::hex(0x1c2a44), Rgb::hex(0x7a4a2a));
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_fill(cr);
    // The scope's lens within the safe zone (the middle 80 %), its rim lit from above.
    radialGradient(cr, s * 0.5, s * 0.45, s * 0.36, {Rgb::hex(0x9fc7a0), Rgb::hex(0x2f5a3c)});
    circle(cr, s * 0.5, s * 0.5, s * 0.34);
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x111111));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    icon::crosshair(cr, s * 0.5, s * 0.5, s * 0.62, Rgb::hex(0xd02020));
    return canvas.image();
}

} // namespace ag
