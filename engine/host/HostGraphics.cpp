// The SDL2 side of drawing: a window with a GLES2 context on the desktop, or, headless, the same
// context on SDL's offscreen video driver (EGL pbuffers; Mesa's llvmpipe where there is no GPU).
#include "engine/host/HostGraphics.h"

#include "engine/core/Director.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace eng {

namespace {

class SdlHostGraphics final : public HostGraphics {
public:
    SdlHostGraphics(SDL_Window* window, SDL_GLContext context, bool headless)
        : window_(window), context_(context), headless_(headless) {
        GlContext::contextCreated();
        renderer_ = std::make_unique<GlesRenderer>();
        renderer_->setViewportSize(drawableSize());
    }

    ~SdlHostGraphics() override {
        renderer_.reset();
        GlContext::contextLost();
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool isReady() const { return renderer_->isReady(); }
    std::string problem() const { return renderer_->programLog(); }

    Renderer& renderer() override { return *renderer_; }

    Size drawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    void present() override {
        if (headless_) {
            // Nobody sees a headless frame, but the driver must still be handed each one: a
            // software driver otherwise keeps every frame's vertex data queued, and grows. It is
            // waited for, as a swap waits for the frame before: a driver left to queue frames
            // stops the loop for hundreds of milliseconds once its queue is full, and a frame's
            // time would say nothing of that frame.
            glFinish();
            return;
        }
        SDL_GL_SwapWindow(window_);
        // A resized window draws its next frame over the new size.
        renderer_->setViewportSize(drawableSize());
    }

    bool writeScreenshot(const std::string& path) override {
        // A window's back buffer is undefined once presented, so its frame is drawn again;
        // headless frames are never presented and still stand in the buffer.
        if (!headless_)
            redrawRunningScene();
        renderer_->flush();
        const Size size = drawableSize();
        auto image = readFramebuffer(static_cast<int>(size.width), static_cast<int>(size.height));
        return image && writePng(*image, path);
    }

    bool toggleFullscreen() override {
        if (headless_)
            return false;
        // The desktop's own resolution is kept: the design picture stretches over it as it
        // does over a resized window.
        const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            return false;
        renderer_->setViewportSize(drawableSize());
        return true;
    }

private:
    void redrawRunningScene() {
        Director& director = Director::instance();
        Scene* scene = director.runningScene();
        if (!scene)
            return;
        renderer_->beginFrame(director.designSize());
        scene->visit(*renderer_, AffineTransform::identity());
        renderer_->endFrame();
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    bool headless_;
    std::unique_ptr<GlesRenderer> renderer_;
};

} // namespace

std::unique_ptr<HostGraphics> createHostGraphics(bool headless, Size size, const std::string& title,
                                                 std::string& error) {
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!headless)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
    auto graphics = std::make_unique<SdlHostGraphics>(window, context, headless);
    if (!graphics->isReady()) {
        error = "the GLES2 programs did not build: " + graphics->problem();
        return nullptr;
    }
    return graphics;
}

} // namespace eng
