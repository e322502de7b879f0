/*
 * Cuts wide paths into parts, joins them, and looks assets up through the engine's search folders.
 * Both splitting functions share one splitter that works on views of the caller's text; characters
 * are copied only on the way out.
 */
#include "game/io/GE_Path.h"

#include "engine/files/FileUtils.h"
#include "game/io/GE_TextConvert.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

struct PathParts {
    std::wstring_view drive, dir, fname, ext;
};

// The directory comes off before the dot is sought, so a dot in a folder name is no extension:
// "D:/v1.2/a.b.png" gives "D:", "/v1.2/", "a.b" and ".png", and "v1.2/readme" has none.
PathParts SplitPath(std::wstring_view path, bool splitDrive) {
    PathParts parts;
    if (splitDrive && path.size() >= 2 && path[1] == L':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const size_t separator = path.find_last_of(L"/\\");
    if (separator != std::wstring_view::npos) {
        parts.dir = path.substr(0, separator + 1);
        path.remove_prefix(separator + 1);
    }
    const size_t dot = path.rfind(L'.');
    parts.fname = path.substr(0, dot);
    if (dot != std::wstring_view::npos)
        parts.ext = path.substr(dot);
    return parts;
}

void CopyPart(std::wstring_view part, wchar_t* out, int outSize) {
    if (out == nullptr)
        return;
    // One place is kept for the terminator, so a 300-character name is cut to 255 in a 256 output.
    // outSize must be at least 1.
    const size_t count = std::min(part.size(), static_cast<size_t>(outSize - 1));
    std::copy_n(part.data(), count, out);
    out[count] = L'\0';
}

std::wstring_view View(wchar_t const* text) {
    return text ? std::wstring_view(text) : std::wstring_view();
}

} // namespace

void wsplitpath(wchar_t const* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext) {
    const PathParts parts = SplitPath(View(path), drive != nullptr);
    CopyPart(parts.drive, drive, GE_MAX_DRIVE);
    CopyPart(parts.dir, dir, GE_MAX_DIR);
    CopyPart(parts.fname, fname, GE_MAX_FNAME);
    CopyPart(parts.ext, ext, GE_MAX_EXT);
}

std::wstring GE_GetFilePath(wchar_t const* path) {
    const PathParts parts = SplitPath(View(path), true);
    return std::wstring(parts.drive) + std::wstring(parts.dir);
}

bool GE_IsRelativePath(wchar_t const* path) {
    return path != nullptr && path[0] == L'.';
}

std::wstring GE_GetAbsolutePath(wchar_t const* relative, wchar_t const* base) {
    std::wstring_view head = View(base);
    std::wstring_view tail = View(relative);
    if (!head.empty())
        head.remove_suffix(1);
    if (!tail.empty())
        tail.remove_prefix(1);
    return std::wstring(head) + std::wstring(tail);
}

bool GE_GetResourcePath(wchar_t const* name, std::wstring& fullPath) {
    // Emptied before `name` is read, so `name` must not point into `fullPath`.
    fullPath.clear();
    const std::wstring_view wide = View(name);
    // GE_U2A keeps only the low byte, so U+0141 would turn into 'A' and could find a different
    // asset.
    if (wide.empty() ||
        std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return static_cast<uint32_t>(c) > 0xFF; }))
        return false;
    const std::string found = eng::FileUtils::instance().fullPathForName(GE_U2A(name));
    if (found.empty())
        return false;
    fullPath = GE_A2U(found.c_str());
    return true;
}
