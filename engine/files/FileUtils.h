// Finds asset files by name in an ordered list of search folders and reads them whole.
// A name never resolves outside the search folders: absolute names and names that climb
// out with ".." are refused, so data read from files cannot point the game elsewhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // Relative folders are taken from the working folder of the moment and kept absolute.
    void setSearchPaths(std::vector<std::filesystem::path> folders);
    void addSearchPath(const std::filesystem::path& folder);
    const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }

    // The full (absolute) path of `name` in the first search folder that holds it; empty when
    // none does or when the name is not a safe relative name.
    std::string fullPathForName(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPathForName(name).empty(); }

    // Reads a file whole, by full path or by name; nullopt when it cannot be read. A file larger
    // than its kind allows (sizeBoundFor), or one there is no memory for, is not read: it is
    // recorded as an unusable asset (MissingAssets) and gives nullopt.
    std::optional<std::vector<uint8_t>> readAll(std::string_view nameOrPath) const;
    std::optional<std::string> readText(std::string_view nameOrPath) const;

    static bool isSafeRelativeName(std::string_view name);
    // The largest file of the kind `name` names (by its extension) that is read whole.
    static uint64_t sizeBoundFor(std::string_view name);

private:
    // The name under the search folder that holds `path`; the path itself when none does.
    std::string assetNameOf(const std::string& path) const;

    std::vector<std::filesystem::path> searchPaths_;
};

} // namespace eng
