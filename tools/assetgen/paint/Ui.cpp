/*
 * Draws buttons, panels and banners in two layers. The lower functions paint into a given
 * rectangle of a cairo context with the colours that lookColors returns for a scheme. The
 * factories at the end only capture their arguments by value and return a painter; drawing happens
 * when that painter is called, with sizes taken from the canvas it receives. A pressed face moves
 * down by 2, and the factories add the same 2 to icon and caption, so these numbers have to change
 * together.
 */
#include "tools/assetgen/paint/Ui.h"

#include "tools/assetgen/core/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {

// The values follow the field order of LookColors: top, bottom, outline, text, text outline.
// Swapping two of them still compiles.
LookColors lookColors(Look look) {
    switch (look) {
    case Look::Green:
        return {Rgb::hex(0x7fdc4a), Rgb::hex(0x2d7a1c), Rgb::hex(0x123a0c), Rgb::hex(0xffffff),
                Rgb::hex(0x14380c)};
    case Look::Olive:
        return {Rgb::hex(0xa9b46a), Rgb::hex(0x4c5528), Rgb::hex(0x23280f), Rgb::hex(0xfff6d8),
                Rgb::hex(0x262a10)};
    case Look::Blue:
        return {Rgb::hex(0x6cc4ff), Rgb::hex(0x1f5fae), Rgb::hex(0x0c2a52), Rgb::hex(0xffffff),
                Rgb::hex(0x0c2a52)};
    case Look::Red:
        return {Rgb::hex(0xff7b6b), Rgb::hex(0xb3201a), Rgb::hex(0x4e0906), Rgb::hex(0xffffff),
                Rgb::hex(0x4e0906)};
    case Look::Gold:
        return {Rgb::hex(0xffe680), Rgb::hex(0xd48a00), Rgb::hex(0x6a3a00), Rgb::hex(0xfffbe8),
                Rgb::hex(0x6a3a00)};
    case Look::Steel:
        return {Rgb::hex(0x8d9aa6), Rgb::hex(0x39434d), Rgb::hex(0x11161b), Rgb::hex(0xeaf6ff),
                Rgb::hex(0x11161b)};
    case Look::Purple:
        return {Rgb::hex(0xc89bff), Rgb::hex(0x6a2fb3), Rgb::hex(0x2c0c52), Rgb::hex(0xffffff),
                Rgb::hex(0x2c0c52)};
    case Look::Orange:
        return {Rgb::hex(0xffb45c), Rgb::hex(0xd2560c), Rgb::hex(0x5a2000), Rgb::hex(0xffffff),
                Rgb::hex(0x5a2000)};
    case Look::Grey:
        return {Rgb::hex(0xb4b4b4), Rgb::hex(0x5e5e5e), Rgb::hex(0x262626), Rgb::hex(0xf0f0f0),
                Rgb::hex(0x262626)};
    }
    // Reached only with a value outside the enumerators. Having no default label lets compilers
    // warn when a new Look has no case.
    return {};
}

void drawButtonFace(cairo_t* cr, double x, double y, double w, double h, Look look, bool pressed) {
    Saved saved(cr);
    const LookColors c = lookColors(look);
    // Corners grow with the height up to a limit: 15 at a height of 50, and 18 from 60 upwards.
    const double r = std::min(h * 0.3, 18.0);
    const double shift = pressed ? 2 : 0;
    // Drop shadow.
    roundRect(cr, x + 1, y + 3, w - 2, h - 3, r);
    setColor(cr, Rgb::hex(0x000000, 0.45));
    cairo_fill(cr);
    // Face.
    const double fy = y + shift, fh = h - 3;
    // The face is 3 shorter than the rectangle, which leaves room for the shadow and for the
    // pressed shift. Before the outline is stroked, 3 units of shadow show below a raised face and
    // 1 below a pressed one. The path is kept after filling so that the outline follows the same
    // shape.
    roundRect(cr, x + 1, fy, w - 2, fh, r);
    const Rgb top = pressed ? c.top.shade(-0.25) : c.top;
    const Rgb bottom = pressed ? c.bottom.shade(-0.3) : c.bottom;
    verticalGradient(cr, fy, fy + fh, top, bottom);
    cairo_fill_preserve(cr);
    setColor(cr, c.outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Inner rim.
    roundRect(cr, x + 4, fy + 3, w - 8, fh - 6, std::max(1.0, r - 3));
    setColor(cr, top.shade(0.45).withAlpha(0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!pressed) {
        // Gloss over the upper half.
        roundRect(cr, x + 6, fy + 4, w - 12, fh * 0.42, std::max(1.0, r - 4));
        verticalGradient(cr, fy + 4, fy + 4 + fh * 0.42, Rgb::hex(0xffffff, 0.45), Rgb::hex(0xffffff, 0.05));
        cairo_fill(cr);
    }
}

void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth, double size,
                 Look look) {
    const LookColors c = lookColors(look);
    TextStyle style;
    style.size = size;
    style.fill = c.text;
    style.outline = c.textOutline;
    // Outline and shadow scale with the text but have a floor for small captions: size 20 gives
    // 1.8 and 1.2, size 10 gives 1.5 and 1.
    style.outlineWidth = std::max(1.5, size * 0.09);
    style.shadow = Rgb::hex(0x000000, 0.35);
    style.shadowOffset = std::max(1.0, size * 0.06);
    style.bold = true;
    drawTextFit(cr, text, cx, cy, maxWidth, style);
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h, Look look, const std::string& title,
               double titleHeight) {
    Saved saved(cr);
    const LookColors c = lookColors(look);
    const double r = 16;
    roundRect(cr, x + 2, y + 4, w - 4, h - 4, r);
    setColor(cr, Rgb::hex(0x000000, 0.5));
    cairo_fill(cr);
    // The inset of 2 is half the rim's line width of 4, so the stroke ends at the rectangle's
    // left, top and right edges instead of being cut there.
    roundRect(cr, x + 2, y + 2, w - 4, h - 6, r);
    verticalGradient(cr, y, y + h, c.bottom.shade(-0.55).withAlpha(0.96),
                     c.bottom.shade(-0.75).withAlpha(0.96));
    cairo_fill_preserve(cr);
    setColor(cr, c.top);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundRect(cr, x + 8, y + 8, w - 16, h - 18, r - 6);
    setColor(cr, c.top.withAlpha(0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawBrushed(cr, x + 8, y + 8, w - 16, h - 18, 0.05);
    drawRivets(cr, x + 2, y + 2, w - 4, h - 6, 12, 3.5);
    if (titleHeight > 0) {
        // The outer limit wins over the minimum of 180: a panel 200 wide gets a band of 160. The
        // text is measured at the size it is drawn with later, and the caption width of tw - 40
        // stays inside the band's lower edge, which is tw - 36 long.
        const double tw = std::min(w - 40, std::max(180.0, textWidth(cr, title, titleHeight * 0.6) + 80));
        const double tx = x + (w - tw) / 2;
        polygon(cr,
                {tx, y + 4, tx + tw, y + 4, tx + tw - 18, y + 4 + titleHeight, tx + 18, y + 4 + titleHeight});
        verticalGradient(cr, y + 4, y + 4 + titleHeight, c.top, c.bottom);
        cairo_fill_preserve(cr);
        setColor(cr, c.outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        drawCaption(cr, title, x + w / 2, y + 4 + titleHeight / 2, tw - 40, titleHeight * 0.6, look);
    }
}

void drawHazardBand(cairo_t* cr, double x, double y, double w, double h) {
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, Rgb::hex(0xf2c21b));
    cairo_paint(cr);
    // Black and yellow take equal shares: at h = 10 a stripe is 8 wide and repeats every 16,
    // leaning right by 8. Starting h before the left edge lets a slanted stripe enter there, and
    // the clip trims the overhang. `h` must be positive, because it is also the step.
    for (double sx = x - h; sx < x + w + h; sx += h * 1.6) {
        polygon(cr, {sx, y + h, sx + h * 0.8, y + h, sx + h * 1.6, y, sx + h * 0.8, y});
        setColor(cr, Rgb::hex(0x1a1a1a));
        cairo_fill(cr);
    }
}

void drawBrushed(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    Saved saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    // The lines rise to the right at 45 degrees, so the first one starts h left of the rectangle
    // and just meets its top-left corner. A later start would leave that corner bare.
    for (double d = -h; d < w; d += 6) {
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    setColor(cr, Rgb::hex(0xffffff, alpha));
    cairo_stroke(cr);
}

void drawRivets(cairo_t* cr, double x, double y, double w, double h, double inset, double r) {
    Saved saved(cr);
    const double xs[2] = {x + inset, x + w - inset};
    const double ys[2] = {y + inset, y + h - inset};
    for (double px : xs)
        for (double py : ys) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, py, r, 0, 2 * std::numbers::pi);
            // The highlight sits up and to the left. The far rim is about 1.47 r from it, so a
            // radius of 1.5 r spreads the shading over the whole rivet.
            radialGradient(cr, px - r / 3, py - r / 3, r * 1.5, {Rgb::hex(0xf0f0f0), Rgb::hex(0x707070)});
            cairo_fill(cr);
        }
}

ImagePainter button(std::string caption, Look look, bool pressed, double captionSize) {
    return [caption = std::move(caption), look, pressed, captionSize](Canvas& c, const Args&) {
        const double w = c.width(), h = c.height();
        drawButtonFace(c.cr(), 0, 0, w, h, look, pressed);
        // A size of 0 or less means automatic: 27.6 at a height of 60, and at most 34. The caption
        // is centred on the face, which is 3 shorter than the canvas.
        const double size = captionSize > 0 ? captionSize : std::min(h * 0.46, 34.0);
        drawCaption(c.cr(), caption, w / 2, (h - 3) / 2 + (pressed ? 2 : 0), w - 20, size, look);
    };
}

ImagePainter iconButton(IconDraw icon, std::string caption, Look look, bool pressed) {
    return [icon = std::move(icon), caption = std::move(caption), look, pressed](Canvas& c, const Args&) {
        const double w = c.width(), h = c.height();
        const double shift = pressed ? 2 : 0;
        drawButtonFace(c.cr(), 0, 0, w, h, look, pressed);
        // The icon is limited by both sides so that it leaves room for the caption. At 160 x 50 it
        // is 31 wide and starts at 12; the caption may then fill 51 to 150. `icon` is called
        // unchecked, and an empty std::function would throw.
        const double s = std::min(h * 0.62, w * 0.35);
        if (caption.empty()) {
            icon(c.cr(), w / 2, (h - 3) / 2 + shift, s * 1.15);
            return;
        }
        icon(c.cr(), 8 + s / 2 + 4, (h - 3) / 2 + shift, s);
        const double left = 8 + s + 10;
        drawCaption(c.cr(), caption, (left + w - 8) / 2, (h - 3) / 2 + shift, w - left - 12,
                    std::min(h * 0.42, 30.0), look);
    };
}

ImagePainter roundButton(IconDraw icon, std::string caption, Look look, bool pressed) {
    return [icon = std::move(icon), caption = std::move(caption), look, pressed](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const LookColors lc = lookColors(look);
        const double w = c.width(), h = c.height();
        // The margin of 3 equals the shadow's downward offset, so on a square canvas the shadow
        // just reaches the lower edge. The shadow ignores the pressed shift; only the disc and its
        // contents move.
        const double r = std::min(w, h) / 2 - 3;
        const double cx = w / 2, cy = h / 2 + (pressed ? 2 : 0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2 + 1, h / 2 + 3, r, 0, 2 * std::numbers::pi);
        setColor(cr, Rgb::hex(0x000000, 0.45));
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
        radialGradient(
            cr, cx - r * 0.3, cy - r * 0.4, r * 1.6,
            {pressed ? lc.top.shade(-0.2) : lc.top.shade(0.2), pressed ? lc.bottom.shade(-0.3) : lc.bottom});
        cairo_fill_preserve(cr);
        setColor(cr, lc.outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r - 5, 0, 2 * std::numbers::pi);
        setColor(cr, lc.top.shade(0.5).withAlpha(0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (caption.empty()) {
            icon(cr, cx, cy, r * 1.15);
        } else {
            // Icon and caption share the disc: at r = 40 the icon is 38 in size and 7.2 above the
            // centre, the caption 20.8 below it at size 14.4.
            icon(cr, cx, cy - r * 0.18, r * 0.95);
            drawCaption(cr, caption, cx, cy + r * 0.52, r * 1.6, r * 0.36, look);
        }
    };
}

ImagePainter plainIcon(IconDraw icon) {
    return [icon = std::move(icon)](Canvas& c, const Args&) {
        icon(c.cr(), c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()) * 0.96);
    };
}

ImagePainter padded(ImagePainter inner, int x, int y, int w, int h) {
    return [inner = std::move(inner), x, y, w, h](Canvas& c, const Args& a) {
        // The inner painter gets a canvas of its own because painters lay themselves out by canvas
        // size; a mere translation would make it fill the larger picture. The surface is borrowed
        // from `part`, so it is not destroyed here, and it is flushed before being read as a
        // source.
        Canvas part(w, h);
        inner(part, a);
        cairo_surface_t* surface = cairo_get_target(part.cr());
        cairo_surface_flush(surface);
        Saved saved(c.cr());
        cairo_set_source_surface(c.cr(), surface, x, y);
        cairo_paint(c.cr());
    };
}

ImagePainter panel(std::string title, Look look) {
    return [title = std::move(title), look](Canvas& c, const Args&) {
        // An empty title passes height 0, which makes drawPanel leave out the band.
        drawPanel(c.cr(), 0, 0, c.width(), c.height(), look, title, title.empty() ? 0 : 44);
    };
}

ImagePainter banner(std::string text, Look look, IconDraw icon) {
    return [text = std::move(text), look, icon = std::move(icon)](Canvas& c, const Args&) {
        cairo_t* cr = c.cr();
        const LookColors lc = lookColors(look);
        const double w = c.width(), h = c.height();
        roundRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
        verticalGradient(cr, 0, h, lc.bottom.shade(-0.4).withAlpha(0.92),
                         lc.bottom.shade(-0.7).withAlpha(0.92));
        cairo_fill_preserve(cr);
        setColor(cr, lc.top);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        double left = 14;
        // Unlike in the button factories, the icon may be empty here. At h = 60 it spans about 12
        // to 50 and the text area starts at 58 instead of 14.
        if (icon) {
            icon(cr, 10 + h * 0.35, h / 2, h * 0.62);
            left = 16 + h * 0.7;
        }
        TextStyle style;
        style.size = std::min(h * 0.42, 30.0);
        style.fill = Rgb::hex(0xffffff);
        style.outline = lc.outline;
        style.outlineWidth = 2;
        style.bold = true;
        // One line when it fits at three quarters of the size or more; else two lines.
        const double room = w - left - 14;
        // The outline adds its width on both sides of the text, hence the doubled term. The style
        // still holds the full size here, and drawTextFit gets the same room as its limit.
        if (textWidth(cr, text, style.size * 0.75) + style.outlineWidth * 2 <= room) {
            drawTextFit(cr, text, (left + w - 14) / 2, h / 2, room, style);
            return;
        }
        style.size *= 0.8;
        const std::vector<std::string> lines = wrapText(cr, text, room, style.size);
        // Wrapping can still give a single line, as the test above was made at 0.75 of the size;
        // that line is fitted to the room as well.
        if (lines.size() <= 1) {
            drawTextFit(cr, text, (left + w - 14) / 2, h / 2, w - left - 14, style);
            return;
        }
        const double lh = style.size * 1.25;
        // Centres the block of lines on the plate: with two lines at h = 60 the size is 20.16, the
        // spacing 25.2, and the lines sit at 17.4 and 42.6.
        double y = h / 2 - lh * (static_cast<double>(lines.size()) - 1) / 2;
        for (const std::string& line : lines) {
            drawText(cr, line, (left + w - 14) / 2, y, style);
            y += lh;
        }
    };
}

} // namespace ag
