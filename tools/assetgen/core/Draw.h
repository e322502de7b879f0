// The drawing vocabulary shared by every painter: paths, gradients and text in the pack's
// Chinese font. Coordinates are cairo's: pixels, y down, origin at the top-left corner.
#pragma once

#include "tools/assetgen/core/Color.h"

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace ag {

void setColor(cairo_t* cr, const Rgb& color);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A regular star with `points` tips, outer radius r1 and inner radius r2, first tip up.
void starPath(cairo_t* cr, double cx, double cy, double r1, double r2, int points = 5);
void polygon(cairo_t* cr, std::initializer_list<double> xy);
// A whole circle as a new sub-path.
void circle(cairo_t* cr, double cx, double cy, double r);

// Sets a vertical (top to bottom) or any two-point linear gradient as the source.
void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
void linearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                    std::initializer_list<Rgb> stops);
void radialGradient(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Rgb> stops);

// Fills the current path with `fill`, then strokes it with `outline` at `width` (skipped when 0).
void fillStroke(cairo_t* cr, const Rgb& fill, const Rgb& outline, double width);

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 20;
    Rgb fill = Rgb::hex(0xffffff);
    Rgb outline = Rgb::hex(0x000000, 0.0); // alpha 0 = no outline
    double outlineWidth = 0;
    Rgb shadow = Rgb::hex(0x000000, 0.0); // alpha 0 = no shadow
    double shadowOffset = 2;
    bool bold = false; // thickened with a stroke of the fill colour
};

double textWidth(cairo_t* cr, std::string_view text, double size);
// Draws one line with its vertical middle at y; x is the left edge, centre or right edge.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style,
              Align align = Align::Center);
// The smallest text drawn on this thread since the last call, as tall as it lands in the picture
// (the font size through the current transform), or 0 when none was; the call starts afresh.
double takeSmallestText();
// While one lives, letters drawn are a symbol's (a coin's ¥, a reel's 7), not words to read:
// they do not count as text.
class SymbolNotWords {
public:
    SymbolNotWords();
    ~SymbolNotWords();
    SymbolNotWords(const SymbolNotWords&) = delete;
    SymbolNotWords& operator=(const SymbolNotWords&) = delete;

private:
    double smallest_;
};
// As drawText, shrinking the size until the line fits `maxWidth`.
void drawTextFit(cairo_t* cr, std::string_view text, double x, double y, double maxWidth, TextStyle style,
                 Align align = Align::Center);
// Wraps text into lines of at most `width` (Chinese breaks anywhere, Latin words at spaces,
// '\n' forces a break) and draws them from the top edge y; returns the height used.
double drawParagraph(cairo_t* cr, std::string_view text, double x, double y, double width, double lineHeight,
                     const TextStyle& style, Align align = Align::Left);
std::vector<std::string> wrapText(cairo_t* cr, std::string_view text, double width, double size);

// Splits UTF-8 text into code points.
std::vector<char32_t> codePoints(std::string_view text);
std::string utf8(char32_t codePoint);

} // namespace ag
