// What the director draws a frame with. The GLES2 implementation lives beside this file.
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Starts a frame whose projection maps the design resolution onto the whole viewport.
    virtual void beginFrame(Size designSize) = 0;
    // Sends what is still batched.
    virtual void endFrame() = 0;
};

} // namespace eng
