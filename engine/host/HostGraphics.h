// What a host draws with: a GLES2 context (a window, or offscreen headless), the renderer the
// director uses, frame presentation and read-back.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace eng {

class Renderer;

class HostGraphics {
public:
    virtual ~HostGraphics() = default;
    virtual Renderer& renderer() = 0;
    // The drawable size in pixels.
    virtual Size drawableSize() const = 0;
    // Ends a drawn frame: a window shows it; headless, the frame goes to the GL driver to be drawn.
    virtual void present() = 0;
    // Writes the last drawn frame as a PNG.
    virtual bool writeScreenshot(const std::string& path) = 0;
    // A window fills the screen, or gives it back; false when there is no window to do it with.
    virtual bool toggleFullscreen() { return false; }
};

// A resizable window of `size` pixels titled `title`, or an offscreen surface when headless.
// Null, with the reason in `error`, when no GLES2 context can be made.
std::unique_ptr<HostGraphics> createHostGraphics(bool headless, Size size, const std::string& title,
                                                 std::string& error);

} // namespace eng
