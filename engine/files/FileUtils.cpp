#include "engine/files/FileUtils.h"

#include "engine/files/MissingAssets.h"

#include <cctype>
#include <fstream>
#include <new>
#include <system_error>

namespace eng {

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

namespace {

// Folders are kept absolute, so the full paths made from them are absolute too: a full path is
// then never mistaken for a name and looked up a second time, and a later change of the working
// folder moves nothing.
std::filesystem::path absoluteFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    return ec ? folder : absolute.lexically_normal();
}

} // namespace

void FileUtils::setSearchPaths(std::vector<std::filesystem::path> folders) {
    searchPaths_.clear();
    for (const auto& folder : folders)
        addSearchPath(folder);
}

void FileUtils::addSearchPath(const std::filesystem::path& folder) {
    searchPaths_.push_back(absoluteFolder(folder));
}

bool FileUtils::isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

std::string FileUtils::fullPathForName(std::string_view name) const {
    if (!isSafeRelativeName(name))
        return {};
    for (const auto& folder : searchPaths_) {
        const std::filesystem::path candidate = folder / std::string(name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

uint64_t FileUtils::sizeBoundFor(std::string_view name) {
    std::string extension = std::filesystem::path(std::string(name)).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Many times the largest the asset generator writes of each kind (a picture page under 1 MiB,
    // a plist or font description under 40 KB, a sprite file under 6 KB), far below what a
    // phone can hold.
    constexpr uint64_t kMiB = 1 << 20;
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        return 32 * kMiB;
    if (extension == ".plist" || extension == ".fnt" || extension == ".json" || extension == ".txt")
        return 4 * kMiB;
    if (extension == ".sprite")
        return 4 * kMiB;
    // Effects are decoded whole; a track of music streams, but is bounded alike.
    if (extension == ".wav" || extension == ".ogg" || extension == ".mp3")
        return 8 * kMiB;
    return 64 * kMiB;
}

std::string FileUtils::assetNameOf(const std::string& path) const {
    const std::filesystem::path full(path);
    for (const auto& folder : searchPaths_) {
        const std::filesystem::path relative = full.lexically_relative(folder);
        if (!relative.empty() && isSafeRelativeName(relative.generic_string()))
            return relative.generic_string();
    }
    return path;
}

std::optional<std::vector<uint8_t>> FileUtils::readAll(std::string_view nameOrPath) const {
    // Full paths come from fullPathForName or from the host's own options; names are looked up.
    const std::string path = std::filesystem::path(std::string(nameOrPath)).is_absolute()
                                 ? std::string(nameOrPath)
                                 : fullPathForName(nameOrPath);
    if (path.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    // A file of any size may lie where an asset is looked for; only what fits its kind is read,
    // so that no file can make the game ask for more memory than a phone has.
    if (const uint64_t bound = sizeBoundFor(path); static_cast<uint64_t>(size) > bound) {
        MissingAssets::instance().recordUnusable(
            assetNameOf(path), "larger than any asset of its kind (" + std::to_string(size) +
                                   " bytes, at most " + std::to_string(bound) + ")");
        return std::nullopt;
    }
    in.seekg(0, std::ios::beg);
    try {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        MissingAssets::instance().recordUnusable(assetNameOf(path),
                                                 "no memory for its " + std::to_string(size) + " bytes");
        return std::nullopt;
    }
}

std::optional<std::string> FileUtils::readText(std::string_view nameOrPath) const {
    auto bytes = readAll(nameOrPath);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace eng
