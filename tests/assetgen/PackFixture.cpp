/*
 * Runs the asset generator as a child process and reads generated files back for the tests to
 * judge. listing() parses one "--list" run and keeps it for the life of the process, and
 * listingByName() indexes that same result, so a failed run surfaces as an exception from either.
 * frameAsSeen goes another way, from an atlas description to its page picture to the cut-out
 * frame. The file readers return empty data for a path that can't be opened, so callers notice a
 * missing file by its content.
 */
#include "tests/assetgen/PackFixture.h"

#include "engine/assets/AtlasPlist.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace packtest {

namespace fs = std::filesystem;

std::optional<eng::Image> frameAsSeen(const std::string& plist, const std::string& frame) {
    const auto atlas = eng::parseAtlasPlist(readText(packDir() / plist));
    if (!atlas)
        return std::nullopt;
    for (const eng::AtlasFrame& f : atlas->frames) {
        if (f.name != frame)
            continue;
        const std::string& picture = f.textureFileName.empty() ? atlas->textureFileName : f.textureFileName;
        const std::vector<uint8_t> bytes = readBytes(packDir() / picture);
        const auto info = eng::readImageInfo(bytes);
        const auto page = eng::decodeImage(bytes);
        if (!info || !page)
            return std::nullopt;
        const int x0 = int(f.rect.origin.x), y0 = int(f.rect.origin.y);
        const int w = int(f.rect.size.width), h = int(f.rect.size.height);
        const int window = info->fourBit ? 2 : 1;
        eng::Image out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 4; ++k) {
                    // The window may reach one texel past the frame, but is clamped to the page.
                    // Adding half the divisor rounds to nearest: 240, 240, 255 and 255 sum to 990
                    // and give 248. With a window of 1 the value passes unchanged.
                    int sum = 0;
                    for (int dy = 0; dy < window; ++dy)
                        for (int dx = 0; dx < window; ++dx)
                            sum += page->pixel(std::min(x0 + x + dx, page->width - 1),
                                               std::min(y0 + y + dy, page->height - 1))[k];
                    out.pixel(x, y)[k] = uint8_t((sum + window * window / 2) / (window * window));
                }
        return out;
    }
    return std::nullopt;
}

fs::path packDir() {
    return SNIPER_ASSET_DIR;
}
fs::path generator() {
    return SNIPER_ASSETGEN;
}
fs::path sourceDir() {
    return SNIPER_SOURCE_DIR;
}

// The arguments go to the shell as they stand, so callers must quote paths themselves. Returns -1
// when the process can't be started or doesn't exit normally.
int runGenerator(const std::string& arguments, std::string* output) {
    // Leak checking stays off for the generator, as in the build: the tests judge its output.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + generator().string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char buffer[4096];
    // Reads to the end before pclose, so the generator can't stall on a full pipe.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    const int status = pclose(pipe);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::vector<Listed>& listing() {
    static const std::vector<Listed> lines = [] {
        std::string text;
        if (runGenerator("--list", &text) != 0)
            throw std::runtime_error("assetgen --list failed: " + text);
        std::vector<Listed> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            Listed l;
            std::string size;
            // A line without a size leaves the string empty, and width and height stay 0.
            fields >> l.name >> l.where >> size;
            if (const size_t x = size.find('x'); x != std::string::npos) {
                l.width = std::stoi(size.substr(0, x));
                l.height = std::stoi(size.substr(x + 1));
            }
            out.push_back(l);
        }
        return out;
    }();
    return lines;
}

const std::map<std::string, Listed>& listingByName() {
    static const std::map<std::string, Listed> byName = [] {
        std::map<std::string, Listed> m;
        for (const Listed& l : listing())
            m.emplace(l.name, l);
        return m;
    }();
    return byName;
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempDir::TempDir(const std::string& tag) {
    std::random_device device;
    path_ = fs::temp_directory_path() / ("assetgen-" + tag + "-" + std::to_string(device()));
    // Clears what an earlier run may have left under the same random name.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code form doesn't throw on a failed removal, which matters in a destructor.
    fs::remove_all(path_, ignored);
}

} // namespace packtest
