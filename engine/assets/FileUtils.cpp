#include "engine/assets/FileUtils.h"

#include <fstream>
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
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtils::readText(std::string_view nameOrPath) const {
    auto bytes = readAll(nameOrPath);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace eng
