// The desktop window's own keys: F11 fills the screen or gives the window back, F12 writes the
// frame as a PNG into the folder of the progress store, where the player's files already are.
#pragma once

#include "engine/host/DesktopEvents.h"

#include <ctime>
#include <filesystem>

namespace eng {

class WindowControls final : public DesktopControls {
public:
    WindowControls(HostGraphics& graphics, std::filesystem::path screenshotFolder)
        : graphics_(graphics), folder_(std::move(screenshotFolder)) {}

    void toggleFullscreen() override;
    void writeScreenshot() override;
    // The file the last F12 wrote; empty if none was written.
    const std::filesystem::path& lastScreenshot() const { return last_; }

private:
    HostGraphics& graphics_;
    std::filesystem::path folder_;
    std::filesystem::path last_;
};

// "screenshot-YYYYMMDD-HHMMSS.png" in `folder` for the local time `when`; a second shot in the
// same second gets "-2", "-3", ... so that no shot overwrites another.
std::filesystem::path screenshotPathIn(const std::filesystem::path& folder, const std::tm& when);

} // namespace eng
