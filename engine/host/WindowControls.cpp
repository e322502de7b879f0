/*
 * Passes the window's fullscreen and screenshot commands to the graphics object, prints failures
 * to stderr, and remembers a screenshot's path only once its write has succeeded.
 */
#include "engine/host/WindowControls.h"

#include "engine/host/HostGraphics.h"

#include <cstdio>
#include <string>

namespace fs = std::filesystem;

namespace eng {

void WindowControls::toggleFullscreen() {
    if (!graphics_.toggleFullscreen())
        std::fprintf(stderr, "sniper: this window cannot go fullscreen\n");
}

void WindowControls::writeScreenshot() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::error_code ec;
    // The ec overload reports failure without throwing, so the key press goes on to the write,
    // whose result decides.
    fs::create_directories(folder_, ec);
    const fs::path path = screenshotPathIn(folder_, local);
    if (!graphics_.writeScreenshot(path.string())) {
        std::fprintf(stderr, "sniper: could not write the screenshot %s\n", path.c_str());
        return;
    }
    last_ = path;
    std::printf("sniper: screenshot %s\n", path.c_str());
    std::fflush(stdout);
}

fs::path screenshotPathIn(const fs::path& folder, const std::tm& when) {
    // Fifteen characters for a four-digit year, such as 20300102-030405, plus the terminator fit.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    const std::string base = std::string("screenshot-") + stamp;
    fs::path path = folder / (base + ".png");
    for (int n = 2; fs::exists(path); ++n)
        path = folder / (base + "-" + std::to_string(n) + ".png");
    return path;
}

} // namespace eng
