/*
 * Reads a font and its pages on the first request and answers later ones from the map; failures
 * are recorded but not stored, so asking again reads the file again.
 */
#include "engine/assets/BitmapFontCache.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/render/TextureCache.h"

namespace eng {

BitmapFontCache& BitmapFontCache::instance() {
    static BitmapFontCache cache;
    return cache;
}

std::shared_ptr<const BitmapFont> BitmapFontCache::font(std::string_view fntName) {
    if (auto it = fonts_.find(fntName); it != fonts_.end())
        return it->second;
    auto text = FileUtils::instance().readText(fntName);
    if (!text) {
        MissingAssets::instance().record(std::string(fntName));
        return nullptr;
    }
    std::string problem;
    auto file = parseBitmapFont(*text, &problem);
    if (!file) {
        MissingAssets::instance().recordUnusable(std::string(fntName), "not a bitmap font: " + problem);
        return nullptr;
    }
    auto font = std::make_shared<BitmapFont>();
    font->file = std::move(*file);
    const size_t slash = fntName.rfind('/');
    // Page names are relative to the font's folder: "a/b.fnt" gives "a/", a bare name gives "".
    const std::string folder =
        slash == std::string_view::npos ? "" : std::string(fntName.substr(0, slash + 1));
    // An unnamed page still gets a null entry, so that indices keep matching page ids.
    for (const std::string& page : font->file.pages)
        font->pages.emplace_back(page.empty() ? nullptr : TextureCache::instance().addImage(folder + page));
    fonts_.emplace(std::string(fntName), font);
    return font;
}

void BitmapFontCache::removeUnusedFonts() {
    // A count of 1 means only this map holds the font.
    std::erase_if(fonts_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace eng
