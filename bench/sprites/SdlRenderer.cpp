// SDL2's own 2-D renderer, three ways: one SDL_RenderCopyF per sprite (as its documentation
// draws sprites) on its GLES2 back end and on its desktop OpenGL one, and all sprites as one
// SDL_RenderGeometry of indexed triangles on the GLES2 back end. Command batching is on (SDL
// queues commands and sends them at the flush), then glFinish.
#include "SpriteWorkload.h"

#include <SDL.h>

#include <vector>

namespace spritebench {

namespace {

// One class serves the three SDL variants: the back end name picks the driver and geometry_ picks
// the drawing path. drawFrame relies on a successful build, while the destructor copes with one
// that stopped at any step.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(const char* backend, bool geometry) : wanted_(backend), geometry_(geometry) {}

    ~SdlRenderer() override {
        // Resources go in reverse order of creation. Destroying an SDL renderer also frees its
        // textures, so the texture has to go before it.
        if (texture_)
            SDL_DestroyTexture(texture_);
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (window_)
            SDL_DestroyWindow(window_);
        // Subsystem starts are counted, so quit only if this object's own start succeeded.
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool build(const Atlas& atlas, int count, std::string& why) override {
        // Override priority makes this win over an SDL_VIDEODRIVER environment variable. It must
        // come before the video subsystem starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Asking for a driver by name turns batching off unless it is asked for too.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, wanted_.c_str());
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // SDL reads this hint when a texture is created, so it has to be set before
        // SDL_CreateTexture.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return fail(why);
        started_ = true;
        window_ = SDL_CreateWindow("bench", 0, 0, 800, 480, SDL_WINDOW_OPENGL);
        if (!window_)
            return fail(why);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_)
            return fail(why);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        backend_ = info.name ? info.name : "?";
        // The driver hint is only a request, and SDL may fall back to another back end. Stopping
        // here keeps its times from being reported under the wrong name; the message is written by
        // hand because SDL itself raised no error.
        if (backend_ != wanted_) {
            why = "SDL gave the " + backend_ + " back end, not " + wanted_;
            return false;
        }
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine; the upload below
        // passes width * 4 as the bytes per row.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     atlas.pixels.width, atlas.pixels.height);
        if (!texture_ ||
            SDL_UpdateTexture(texture_, nullptr, atlas.pixels.pixels.data(), atlas.pixels.width * 4) != 0)
            return fail(why);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        // Looked up through SDL once the renderer has loaded its GL library, so this code calls GL
        // without linking to it.
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        auto getString =
            reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
        if (getString) {
            constexpr unsigned kGlRenderer = 0x1F01;
            const unsigned char* text = getString(kGlRenderer);
            device_ = text ? reinterpret_cast<const char*>(text) : "?";
        }
        atlas_ = &atlas;
        count_ = count;
        if (geometry_) {
            // Each sprite has four vertices, rewritten every frame, and six indices that never
            // change. Sprite 1 gets indices 4, 5, 6, 4, 6, 7: two triangles sharing the diagonal
            // from corner 0 to corner 2.
            vertices_.resize(static_cast<size_t>(count) * 4);
            indices_.reserve(static_cast<size_t>(count) * 6);
            for (int i = 0; i < count; ++i)
                for (int corner : {0, 1, 2, 0, 2, 3})
                    indices_.push_back(i * 4 + corner);
        }
        // drawFrame calls finish_ without a check, so a missing glFinish has to fail the build.
        return finish_ != nullptr || fail(why);
    }

    void drawFrame(int tick) override {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (geometry_)
            drawGeometry(tick);
        else
            drawCopies(tick);
        // With batching on, the draws may still sit in SDL's queue. Flushing first hands them to
        // GL; otherwise glFinish could return before they were even sent.
        SDL_RenderFlush(renderer_);
        finish_();
    }

    std::string device() const override { return device_ + " (" + backend_ + ")"; }

private:
    void drawCopies(int tick) {
        for (int i = 0; i < count_; ++i) {
            const Placement p = placementOf(*atlas_, i, tick);
            const FrameRect& r = atlas_->frames[static_cast<size_t>(p.frame)];
            const SDL_Rect source{r.x, r.y, r.w, r.h};
            // The placement is the sprite's centre, while SDL wants the top left corner. A frame
            // 64 wide at scale 0.5 is 32 wide, so at x = 100 its left edge is 84.
            const float w = static_cast<float>(r.w) * p.scale;
            const float h = static_cast<float>(r.h) * p.scale;
            const SDL_FRect target{p.x - w / 2, p.y - h / 2, w, h};
            SDL_RenderCopyF(renderer_, texture_, &source, &target);
        }
    }

    void drawGeometry(int tick) {
        // Vertices take texture coordinates from 0 to 1, not pixels. In an atlas 256 wide, a frame
        // at x = 64 with width 64 spans u from 0.25 to 0.5.
        const float texelW = 1.0f / static_cast<float>(atlas_->pixels.width);
        const float texelH = 1.0f / static_cast<float>(atlas_->pixels.height);
        const SDL_Color white{255, 255, 255, 255};
        for (int i = 0; i < count_; ++i) {
            const Placement p = placementOf(*atlas_, i, tick);
            const FrameRect& r = atlas_->frames[static_cast<size_t>(p.frame)];
            const float hw = static_cast<float>(r.w) * p.scale / 2;
            const float hh = static_cast<float>(r.h) * p.scale / 2;
            const float u0 = static_cast<float>(r.x) * texelW, v0 = static_cast<float>(r.y) * texelH;
            const float u1 = static_cast<float>(r.x + r.w) * texelW,
                        v1 = static_cast<float>(r.y + r.h) * texelH;
            // Corners run top left, top right, bottom right, bottom left; the index pattern from
            // build depends on this order.
            SDL_Vertex* q = &vertices_[static_cast<size_t>(i) * 4];
            q[0] = {{p.x - hw, p.y - hh}, white, {u0, v0}};
            q[1] = {{p.x + hw, p.y - hh}, white, {u1, v0}};
            q[2] = {{p.x + hw, p.y + hh}, white, {u1, v1}};
            q[3] = {{p.x - hw, p.y + hh}, white, {u0, v1}};
        }
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }

    // Call it right after the SDL call that failed, before another can replace the error text. It
    // returns false so build can return its result directly.
    bool fail(std::string& why) {
        why = SDL_GetError();
        return false;
    }

    std::string wanted_;
    bool geometry_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    void (*finish_)() = nullptr;
    std::string backend_;
    std::string device_ = "?";
    // Borrowed from build's caller and read on every frame, so it must outlive this object.
    const Atlas* atlas_ = nullptr;
    int count_ = 0;
};

} // namespace

// The string must match SDL's driver name exactly, since build compares the two.
std::unique_ptr<Renderer> makeSdlRenderer() {
    return std::make_unique<SdlRenderer>("opengles2", false);
}
std::unique_ptr<Renderer> makeSdlGeometry() {
    return std::make_unique<SdlRenderer>("opengles2", true);
}
std::unique_ptr<Renderer> makeSdlOpenGl() {
    return std::make_unique<SdlRenderer>("opengl", false);
}

} // namespace spritebench
