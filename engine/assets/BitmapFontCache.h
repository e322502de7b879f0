// Bitmap fonts by file name, each read once with its page pictures and kept while used. A font
// whose .fnt cannot be read is recorded as a missing asset, one that is damaged or cut short as
// an unusable one, and either gives null; a page
// picture that is missing is recorded by the texture cache and its glyphs draw nothing.
#pragma once

#include "engine/assets/BitmapFontFile.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BitmapFont {
    BitmapFontFile file;
    std::vector<RefPtr<Texture2D>> pages; // by page id; null where the picture is missing
};

class BitmapFontCache {
public:
    static BitmapFontCache& instance();

    std::shared_ptr<const BitmapFont> font(std::string_view fntName);
    // Forgets the fonts that no label holds (their pages go with them when nothing else holds
    // those); a font asked for again is read again.
    void removeUnusedFonts();
    void clear() { fonts_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
};

} // namespace eng
