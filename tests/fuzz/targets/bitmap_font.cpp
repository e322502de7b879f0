// Bitmap-font files from untrusted bytes: the reader must give a font or nothing, and every glyph
// of a font it gives must lie inside its page on a page that exists.
#include "engine/assets/BitmapFontFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto font = eng::parseBitmapFont(text);
    if (!font)
        return 0;
    if (font->lineHeight <= 0 || font->scaleW <= 0 || font->scaleH <= 0 || font->pages.empty())
        __builtin_trap();
    for (const auto& [id, g] : font->glyphs) {
        if (id > 0x10FFFF || g.page < 0 || static_cast<size_t>(g.page) >= font->pages.size() ||
            font->pages[static_cast<size_t>(g.page)].empty())
            __builtin_trap();
        if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.x + g.width > font->scaleW ||
            g.y + g.height > font->scaleH)
            __builtin_trap();
    }
    return 0;
}
