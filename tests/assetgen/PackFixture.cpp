/*
 * Runs the asset generator as a child process and turns its listing and the pack's files into
 * values that tests can compare. The listing comes from one run with --list on first use, and the
 * map by name is built from it, so later calls start no process. The paths come from macros that
 * the build must define. A failed listing throws, while a file that cannot be opened reads as
 * empty.
 */
#include "tests/assetgen/PackFixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace packtest {

namespace fs = std::filesystem;

fs::path packDir() {
    return SNIPER_ASSET_DIR;
}
fs::path generator() {
    return SNIPER_ASSETGEN;
}
fs::path sourceDir() {
    return SNIPER_SOURCE_DIR;
}

// The arguments reach the shell as they are, so callers must quote paths themselves.
int runGenerator(const std::string& arguments, std::string* output) {
    // Leak checking stays off for the generator, as in the build: the tests judge its output.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" + generator().string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string text;
    char buffer[4096];
    // Reads to the end before closing, so a long output cannot block the child on a full pipe.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    const int status = pclose(pipe);
    if (output)
        *output = text;
    // A generator killed by a signal has no exit status and gives -1, as a failed popen does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::vector<Listed>& listing() {
    static const std::vector<Listed> lines = [] {
        std::string text;
        // Throwing leaves the static uninitialised, so the next call runs the generator again.
        if (runGenerator("--list", &text) != 0)
            throw std::runtime_error("assetgen --list failed: " + text);
        std::vector<Listed> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            Listed l;
            std::string size;
            fields >> l.name >> l.where >> size;
            // "64x32" gives width 64 and height 32.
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
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace packtest
