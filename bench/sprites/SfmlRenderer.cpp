// SFML's graphics module, three ways: one sf::Sprite drawn per sprite (how its tutorials draw),
// all sprites as one sf::VertexArray of quads (how they advise drawing many), and the same quads
// in an sf::VertexBuffer (a GL buffer object, streamed anew each frame). All draw into an
// sf::RenderTexture (a framebuffer object, nothing presented, as headless frames are), then
// glFinish. SFML draws desktop OpenGL (1.x-style client arrays, not GLES 2) through contexts it
// makes with GLX, so it needs an X server (Xvfb will do).
//
// The render texture and the atlas texture are made once for the whole run: SFML 2.5 keeps an X
// connection for every context it makes, and a server takes only so many clients.
#include "SpriteWorkload.h"

#include <SFML/Graphics.hpp>

#include <cstdlib>

namespace spritebench {

namespace {

struct Stage {
    sf::RenderTexture target;
    sf::Texture texture;
    void (*finish)() = nullptr;
    std::string device = "?";
};

// Null, with the reason, when SFML cannot draw here.
Stage* stage(const Atlas& atlas, std::string& why) {
    static std::unique_ptr<Stage> made;
    static std::string problem;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            problem = "no X display (SFML makes its GL contexts with GLX; run under xvfb-run)";
            return nullptr;
        }
        auto s = std::make_unique<Stage>();
        if (!s->target.create(800, 480)) {
            problem = "no sf::RenderTexture";
            return nullptr;
        }
        s->target.setActive(true);
        if (!s->texture.create(static_cast<unsigned>(atlas.pixels.width),
                               static_cast<unsigned>(atlas.pixels.height))) {
            problem = "no sf::Texture";
            return nullptr;
        }
        s->texture.update(atlas.pixels.pixels.data());
        s->texture.setSmooth(true);
        s->finish = reinterpret_cast<void (*)()>(sf::Context::getFunction("glFinish"));
        auto getString =
            reinterpret_cast<const unsigned char* (*)(unsigned)>(sf::Context::getFunction("glGetString"));
        if (getString) {
            constexpr unsigned kGlRenderer = 0x1F01;
            const unsigned char* text = getString(kGlRenderer);
            s->device = text ? reinterpret_cast<const char*>(text) : "?";
        }
        if (!s->finish) {
            problem = "no glFinish";
            return nullptr;
        }
        made = std::move(s);
    }
    why = problem;
    return made.get();
}

enum class Batch { Sprites, VertexArray, VertexBuffer };

class SfmlRenderer final : public Renderer {
public:
    explicit SfmlRenderer(Batch batch) : batch_(batch) {}

    bool build(const Atlas& atlas, int count, std::string& why) override {
        stage_ = stage(atlas, why);
        if (!stage_)
            return false;
        atlas_ = &atlas;
        if (batch_ == Batch::VertexBuffer) {
            if (!sf::VertexBuffer::isAvailable()) {
                why = "no vertex buffers in this GL";
                return false;
            }
            buffer_.setPrimitiveType(sf::Quads);
            buffer_.setUsage(sf::VertexBuffer::Stream);
            if (!buffer_.create(static_cast<size_t>(count) * 4)) {
                why = "no sf::VertexBuffer";
                return false;
            }
        }
        if (batch_ != Batch::Sprites) {
            quads_.setPrimitiveType(sf::Quads);
            quads_.resize(static_cast<size_t>(count) * 4);
        } else {
            for (int i = 0; i < count; ++i) {
                const Placement p = placementOf(atlas, i, 0);
                const FrameRect& r = atlas.frames[static_cast<size_t>(p.frame)];
                sf::Sprite sprite(stage_->texture, {r.x, r.y, r.w, r.h});
                sprite.setOrigin(static_cast<float>(r.w) / 2, static_cast<float>(r.h) / 2);
                sprite.setScale(p.scale, p.scale);
                sprites_.push_back(sprite);
            }
        }
        return true;
    }

    void drawFrame(int tick) override {
        stage_->target.clear(sf::Color::Black);
        if (batch_ != Batch::Sprites) {
            const size_t count = quads_.getVertexCount() / 4;
            for (size_t i = 0; i < count; ++i) {
                const Placement p = placementOf(*atlas_, static_cast<int>(i), tick);
                const FrameRect& r = atlas_->frames[static_cast<size_t>(p.frame)];
                const float hw = static_cast<float>(r.w) * p.scale / 2;
                const float hh = static_cast<float>(r.h) * p.scale / 2;
                const float u0 = static_cast<float>(r.x), v0 = static_cast<float>(r.y);
                const float u1 = u0 + static_cast<float>(r.w), v1 = v0 + static_cast<float>(r.h);
                sf::Vertex* q = &quads_[i * 4];
                q[0] = sf::Vertex({p.x - hw, p.y - hh}, {u0, v0});
                q[1] = sf::Vertex({p.x + hw, p.y - hh}, {u1, v0});
                q[2] = sf::Vertex({p.x + hw, p.y + hh}, {u1, v1});
                q[3] = sf::Vertex({p.x - hw, p.y + hh}, {u0, v1});
            }
            if (batch_ == Batch::VertexBuffer) {
                buffer_.update(&quads_[0]);
                stage_->target.draw(buffer_, sf::RenderStates(&stage_->texture));
            } else {
                stage_->target.draw(quads_, sf::RenderStates(&stage_->texture));
            }
        } else {
            for (size_t i = 0; i < sprites_.size(); ++i) {
                const Placement p = placementOf(*atlas_, static_cast<int>(i), tick);
                sprites_[i].setPosition(p.x, p.y);
                stage_->target.draw(sprites_[i]);
            }
        }
        stage_->target.display();
        stage_->finish();
    }

    int drawCalls() const override {
        return batch_ != Batch::Sprites ? 1 : static_cast<int>(sprites_.size());
    }

    std::string device() const override { return stage_->device + " (desktop GL through GLX)"; }

private:
    Batch batch_;
    sf::VertexBuffer buffer_;
    Stage* stage_ = nullptr;
    std::vector<sf::Sprite> sprites_;
    sf::VertexArray quads_;
    const Atlas* atlas_ = nullptr;
};

} // namespace

std::unique_ptr<Renderer> makeSfmlSprites() {
    return std::make_unique<SfmlRenderer>(Batch::Sprites);
}
std::unique_ptr<Renderer> makeSfmlVertexArray() {
    return std::make_unique<SfmlRenderer>(Batch::VertexArray);
}
std::unique_ptr<Renderer> makeSfmlVertexBuffer() {
    return std::make_unique<SfmlRenderer>(Batch::VertexBuffer);
}

} // namespace spritebench
