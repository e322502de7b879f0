/*
 * Draws the backgrounds of two message boxes and builds painters for strips of ten digits. The box
 * painters draw straight onto the canvas they are given and leave room for text that is added
 * later. digitStrip draws nothing when called: it returns a painter that keeps the chosen style
 * and does its work when it is run on a canvas. Sizes in the strip follow from the canvas, so one
 * painter suits different strip sizes.
 */
#include "tools/assetgen/paint/Dialogs.h"

#include "tools/assetgen/core/Draw.h"
#include "tools/assetgen/paint/Icons.h"
#include "tools/assetgen/paint/Ui.h"

#include <string>

namespace ag {

void paintConfirmBox(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawPanel(cr, 0, 0, w, h, Look::Olive, "提示", 38);
    // The text is drawn by the game over the middle; the buttons sit on the lower band.
    cairo_move_to(cr, 24, h - 90);
    cairo_line_to(cr, w - 24, h - 90);
    setColor(cr, Rgb::hex(0xd9c27a, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void paintNoticeBox(Canvas& c, const Args&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The 3 pixel inset leaves room for the border: a stroke 3 wide reaches 1.5 to each side of
    // the path, so it stays inside the canvas.
    roundRect(cr, 3, 3, w - 6, h - 6, 18);
    verticalGradient(cr, 0, h, Rgb::hex(0x24301c, 0.94), Rgb::hex(0x0c1208, 0.94));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xd9c27a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The text sits on the left part; a badge fills the right end.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - 50, h / 2, 28, 0, 6.2832);
    verticalGradient(cr, h / 2 - 28, h / 2 + 28, Rgb::hex(0xffe27a), Rgb::hex(0xc88a00));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x4a2a00));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, "!", w - 50, h / 2, {36, Rgb::hex(0x5a2a00)});
}

ImagePainter digitStrip(DigitStyle style) {
    return [style](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        // For a canvas 200 wide a cell is 20, so digit 3 owns x 60 to 80, is centred at 70 and may
        // be at most 18 wide.
        const double cell = c.width() / 10.0, h = c.height();
        for (int d = 0; d < 10; ++d) {
            const double cx = cell * d + cell / 2, cy = h / 2;
            const std::string digit(1, static_cast<char>('0' + d));
            const double size = h * 0.98;
            // Each digit is clipped to its cell, so nothing of it shows in a neighbour's.
            cairo_save(cr);
            cairo_rectangle(cr, cell * d, 0, cell, h);
            cairo_clip(cr);
            if (style == DigitStyle::Plain) {
                TextStyle t{size, Rgb::hex(0xffffff), Rgb::hex(0x10161c), h * 0.07};
                t.bold = true;
                drawTextFit(cr, digit, cx, cy, cell - 2, t);
            } else {
                // Shadow first, then an outline whose own fill is fully transparent, then the
                // gradient face on top; another order would bury the face.
                drawTextFit(cr, digit, cx + h * 0.03, cy + h * 0.04, cell - 2,
                            {size, Rgb::hex(0x000000, 0.5), Rgb::hex(0x000000, 0.5), h * 0.08});
                drawTextFit(cr, digit, cx, cy, cell - 2,
                            {size, Rgb::hex(0x000000, 0.0), Rgb::hex(0x3a1400), h * 0.07});
                // The white digit is drawn into a group only for its coverage. Popping the group
                // also restores the earlier source, so the gradient has to be set after the pop
                // and before cairo_mask.
                cairo_push_group(cr);
                drawTextFit(cr, digit, cx, cy, cell - 2, {size, Rgb::hex(0xffffff)});
                cairo_pattern_t* mask = cairo_pop_group(cr);
                if (style == DigitStyle::Gold)
                    linearGradient(cr, 0, 0, 0, h,
                                   {Rgb::hex(0xfff7c2), Rgb::hex(0xffd24a), Rgb::hex(0xd98a00)});
                else
                    linearGradient(cr, 0, 0, 0, h,
                                   {Rgb::hex(0xfff2a0), Rgb::hex(0xff9a1a), Rgb::hex(0xd0200a)});
                cairo_mask(cr, mask);
                cairo_pattern_destroy(mask);
            }
            // Lifts the clip; clips intersect, so without this the next digit would have no area
            // left to draw in.
            cairo_restore(cr);
        }
    };
}

} // namespace ag
