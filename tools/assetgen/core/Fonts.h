// The one typeface of the pack, WenQuanYi Micro Hei, which covers the Chinese captions and the
// Latin digits alike. FreeType faces must not be shared between threads, so each thread that
// draws text gets its own face through `Fonts::face()`.
#pragma once

#include <cairo.h>

#include <string>

namespace ag {

class Fonts {
public:
    // The font file on this system (found through fontconfig, with the Debian path as the
    // fallback); throws when the font is not installed.
    static const std::string& path();
    // This thread's cairo face over the font file; owned by the thread.
    static cairo_font_face_t* face();
};

} // namespace ag
