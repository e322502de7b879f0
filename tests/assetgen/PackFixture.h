// What the asset-pack tests share: where the pack and the generator are, running the
// generator, reading its listing and reading files.
#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packtest {

struct Listed {
    std::string name;
    std::string where;         // "file" or the atlas ("outFram.plist" ...)
    int width = 0, height = 0; // 0 when the line gives no size
};

std::filesystem::path packDir();   // the pack the build generated
std::filesystem::path generator(); // the assetgen executable
std::filesystem::path sourceDir();

// Runs the generator with the arguments; returns its exit status and fills `output`.
int runGenerator(const std::string& arguments, std::string* output = nullptr);
// The parsed "--list" output, in order (computed once).
const std::vector<Listed>& listing();
const std::map<std::string, Listed>& listingByName();

std::vector<uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);

// An atlas frame cut out of its page as a screen shows it: a page dithered to 4 bits a channel
// is seen with each texel averaged over its 2 x 2 window (the dither's period), as the eye and a
// scaled draw see it. Null when the atlas or the frame is not there.
std::optional<eng::Image> frameAsSeen(const std::string& plist, const std::string& frame);

// A fresh, empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace packtest
