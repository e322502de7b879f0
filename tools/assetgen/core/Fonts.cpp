#include "tools/assetgen/core/Fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <stdexcept>

namespace ag {
namespace {

constexpr char kFamily[] = "WenQuanYi Micro Hei";
constexpr char kDebianPath[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string findFontFile() {
    std::string found;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* family = nullptr;
            FcChar8* file = nullptr;
            // fontconfig always answers with some font; only take it when it is ours.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                std::string(reinterpret_cast<char*>(family)) == kFamily)
                found = reinterpret_cast<char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    }
    if (found.empty() && std::filesystem::exists(kDebianPath))
        found = kDebianPath;
    if (found.empty())
        throw std::runtime_error(
            "assetgen: the font \"WenQuanYi Micro Hei\" (fonts-wqy-microhei) is not installed");
    return found;
}

// One FreeType face per thread. Cairo keeps faces in its caches beyond our last reference,
// so the FreeType face is closed by cairo itself (user-data destructor) and the thread's
// FreeType library, which must outlive it, is deliberately never closed.
cairo_user_data_key_t ftFaceKey;

void closeFtFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

struct ThreadFace {
    cairo_font_face_t* face = nullptr;

    ThreadFace() {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("assetgen: FreeType did not start");
        if (FT_New_Face(library, Fonts::path().c_str(), 0, &ftFace) != 0)
            throw std::runtime_error("assetgen: cannot open " + Fonts::path());
        face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        cairo_font_face_set_user_data(face, &ftFaceKey, ftFace, closeFtFace);
    }
    ~ThreadFace() { cairo_font_face_destroy(face); }
};

} // namespace

const std::string& Fonts::path() {
    static const std::string file = findFontFile();
    return file;
}

cairo_font_face_t* Fonts::face() {
    thread_local ThreadFace threadFace;
    return threadFace.face;
}

} // namespace ag
