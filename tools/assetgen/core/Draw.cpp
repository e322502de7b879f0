/*
 * Builds cairo paths, sets colours and gradients as the source, and lays out and paints text. The
 * path helpers add to the current path and leave painting to the caller. Paragraphs are wrapped
 * first and fitted lines are scaled first, then both go through drawText, which paints glyph
 * outlines in layers. Measuring and drawing share one font set-up, so the widths agree. drawText
 * also keeps the smallest size drawn in a per-thread variable, which takeSmallestText reads and
 * resets.
 */
#include "tools/assetgen/core/Draw.h"

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Fonts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag {

void setColor(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side, so the arcs cannot overlap: a 40 by 10 box with
    // radius 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    const double pi = std::numbers::pi;
    // Without a new sub-path, the first arc would be joined by a line to any current point. The
    // straight sides need no calls, since cairo_arc draws a line from the end of the previous arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and inner corners alternate at equal steps, starting straight up because y grows
        // downwards. With 5 points there are 10 corners, 36 degrees apart, and even ones are tips.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? r1 : r2;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
}

void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_sub_path(cr);
    // Coordinates are taken in pairs; a leftover single value at the end is ignored.
    for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2)
        cairo_line_to(cr, *it, *(it + 1));
    cairo_close_path(cr);
}

namespace {
void addStops(cairo_pattern_t* pattern, std::initializer_list<Rgb> stops) {
    const size_t n = stops.size();
    size_t i = 0;
    for (const Rgb& c : stops) {
        // Stops are spread evenly, so three land at 0, 0.5 and 1. A single stop is placed at 0 to
        // avoid dividing zero by zero.
        const double at = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
        ++i;
    }
}
} // namespace

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    linearGradient(cr, 0, y0, 0, y1, {top, bottom});
}

void linearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                    std::initializer_list<Rgb> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this only drops ours.
    cairo_pattern_destroy(pattern);
}

void radialGradient(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Rgb> stops) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStops(pattern, stops);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// Both branches consume the current path. The stroke is centred on the edge, so half of its width
// covers the fill.
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& outline, double width) {
    setColor(cr, fill);
    if (width > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, outline);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

namespace {

// With hinting off, widths grow in proportion to the size, which drawTextFit relies on when it
// scales a line. The caller wraps this in Saved to get the previous font back.
void useFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, Fonts::face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

double textWidth(cairo_t* cr, std::string_view text, double size) {
    Saved saved(cr);
    useFont(cr, size);
    // The view may not end in a zero byte, which cairo needs, hence the copy.
    const std::string s(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // The advance counts trailing spaces, which the inked width would leave out.
    return extents.x_advance;
}

namespace {
// Pictures are painted one to a thread at a time, so each thread keeps its own.
thread_local double t_smallestText = 0;

void noteTextSize(cairo_t* cr, double size) {
    double dx = 0, dy = size;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const double drawn = std::hypot(dx, dy);
    if (drawn > 0 && (t_smallestText == 0 || drawn < t_smallestText))
        t_smallestText = drawn;
}
} // namespace

// Sets the current minimum aside and starts from zero; the destructor puts it back, which discards
// whatever was noted in between.
SymbolNotWords::SymbolNotWords() : smallest_(takeSmallestText()) {}

SymbolNotWords::~SymbolNotWords() {
    t_smallestText = smallest_;
}

double takeSmallestText() {
    const double smallest = t_smallestText;
    t_smallestText = 0;
    return smallest;
}

void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style, Align align) {
    if (text.empty())
        return;
    noteTextSize(cr, style.size);
    Saved saved(cr);
    useFont(cr, style.size);
    const std::string s(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double left = x;
    if (align == Align::Center)
        left = x - extents.x_advance / 2;
    else if (align == Align::Right)
        left = x - extents.x_advance;
    // Centre on the font's ascent/descent box, so mixed Chinese and digits share one middle.
    const double baseline = y + (font.ascent - font.descent) / 2;

    // Each layer starts a fresh path, because cairo's save and restore do not cover the path. Any
    // path the caller was building is lost.
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + dx, baseline + dy);
        cairo_text_path(cr, s.c_str());
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shadow goes down first, and is widened by the outline so that it matches the outlined
    // letters.
    if (style.shadow.a > 0) {
        path(style.shadowOffset, style.shadowOffset);
        setColor(cr, style.shadow);
        cairo_fill_preserve(cr);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke(cr);
        }
    }
    path(0, 0);
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // Half of the stroke falls inside the letter and is covered by the fill, so a width of 3
        // needs a stroke of 6 to show 3 outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style.fill);
    if (style.bold) {
        cairo_set_line_width(cr, style.size / 18);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
}

void drawTextFit(cairo_t* cr, std::string_view text, double x, double y, double maxWidth, TextStyle style,
                 Align align) {
    // The outline adds its width on both sides. Text 200 wide with an outline of 5 makes 210; for
    // a maxWidth of 105 everything is halved, outline and shadow offset included, so the
    // proportions stay.
    const double width = textWidth(cr, text, style.size) + style.outlineWidth * 2;
    if (width > maxWidth && width > 0) {
        const double k = maxWidth / width;
        style.size *= k;
        style.outlineWidth *= k;
        style.shadowOffset *= k;
    }
    drawText(cr, text, x, y, style, align);
}

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow, and each adds six bits: E4 B8 AD gives 4,
        // then 0x138, then 0x4E2D. Bytes are not validated, so the text must be well-formed UTF-8.
        int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
        out.push_back(cp);
    }
    return out;
}

std::string utf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

std::vector<std::string> wrapText(cairo_t* cr, std::string_view text, double width, double size) {
    // Break units: a Latin word (with its trailing spaces) or one other character.
    std::vector<std::string> units;
    std::string word;
    for (char32_t cp : codePoints(text)) {
        // Digits and ASCII punctuation count as Latin too, so "12.5%" stays in one piece.
        const bool latin = cp < 0x80 && cp != '\n';
        if (latin) {
            word += static_cast<char>(cp);
            if (cp == ' ') {
                units.push_back(word);
                word.clear();
            }
            continue;
        }
        if (!word.empty()) {
            units.push_back(word);
            word.clear();
        }
        units.push_back(utf8(cp));
    }
    if (!word.empty())
        units.push_back(word);

    std::vector<std::string> lines;
    std::string line;
    for (const std::string& unit : units) {
        if (unit == "\n") {
            // An empty line is kept too, so two breaks in a row leave a blank line.
            lines.push_back(line);
            line.clear();
            continue;
        }
        // Closing punctuation never starts a line; it stays with the word before it.
        static const std::string kNoBreakBefore[] = {"，", "。", "！", "？", "、", "：", "；", "）", "》",
                                                     "」", ",",  ".",  "!",  "?",  ":",  ";",  ")"};
        const bool closing =
            std::find(std::begin(kNoBreakBefore), std::end(kNoBreakBefore), unit) != std::end(kNoBreakBefore);
        // The first unit of a line goes in whatever its width, so an overlong word gets a line to
        // itself instead of being split. Closing marks may run past the width.
        if (!line.empty() && !closing && textWidth(cr, line + unit, size) > width) {
            lines.push_back(line);
            line.clear();
            // A lone space, such as the second of two, is dropped where it would start a new line.
            if (unit == " ")
                continue;
        }
        line += unit;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

double drawParagraph(cairo_t* cr, std::string_view text, double x, double y, double width, double lineHeight,
                     const TextStyle& style, Align align) {
    const std::vector<std::string> lines = wrapText(cr, text, width, style.size);
    // drawText takes the middle of a line, so it starts half a line down: with y 100 and
    // lineHeight 30 the lines sit at 115 and 145, and 60 is returned.
    double at = y + lineHeight / 2;
    const double anchorX = align == Align::Left ? x : align == Align::Center ? x + width / 2 : x + width;
    for (const std::string& line : lines) {
        drawText(cr, line, anchorX, at, style, align);
        at += lineHeight;
    }
    return lineHeight * static_cast<double>(lines.size());
}

} // namespace ag
