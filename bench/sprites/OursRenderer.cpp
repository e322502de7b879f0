// Ours, as the game draws: sprites added to a layer of the running scene, one director frame
// (scheduler tick, visit, batching, draw), then glFinish.
#include "SpriteWorkload.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>

namespace spritebench {

namespace {

// Call drawFrame and drawCalls only after build has returned true, since both use graphics_ or the
// atlas unchecked.
class OursRenderer final : public Renderer {
public:
    ~OursRenderer() override {
        // The order matters: the scene, the texture reference and the autoreleased objects are let
        // go while graphics_ still holds the GL context they were made in, and graphics_ goes
        // last. This also runs after a failed build, when graphics_ is null.
        eng::Director& director = eng::Director::instance();
        director.reset();
        // These are plain pointers that own nothing and must not be used once the scene is gone.
        sprites_.clear();
        texture_ = nullptr;
        eng::AutoreleasePool::current().drain();
        director.setRenderer(nullptr);
        graphics_.reset();
    }

    bool build(const Atlas& atlas, int count, std::string& why) override {
        graphics_ = eng::createHostGraphics(true, {800, 480}, "bench", why);
        if (!graphics_)
            return false;
        // Only the address is kept, so the caller's atlas must outlive this renderer.
        atlas_ = &atlas;
        eng::Director& director = eng::Director::instance();
        director.reset();
        director.setDesignResolution({800, 480});
        director.setFrameSize(graphics_->drawableSize());
        director.setRenderer(&graphics_->renderer());
        texture_ = eng::Texture2D::createFromPixels(atlas.pixels);
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < count; ++i) {
            // Frame and scale are taken once, at tick 0, and kept for the run. The position is
            // ignored here because drawFrame sets it before each draw.
            const Placement p = placementOf(atlas, i, 0);
            const FrameRect& r = atlas.frames[static_cast<size_t>(p.frame)];
            eng::Sprite* sprite = eng::Sprite::createWithTexture(
                texture_.get(), {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                                 static_cast<float>(r.h)});
            sprite->setScale(p.scale);
            layer->addChild(sprite);
            sprites_.push_back(sprite);
        }
        director.runWithScene(scene);
        return true;
    }

    void drawFrame(int tick) override {
        for (size_t i = 0; i < sprites_.size(); ++i) {
            // A placement with y = 100, counted down from the top, becomes 480 - 100 = 380 in
            // design points.
            const Placement p = placementOf(*atlas_, static_cast<int>(i), tick);
            // Design points have their origin at the bottom.
            sprites_[i]->setPosition(p.x, 480 - p.y);
        }
        eng::Director::instance().mainLoop(1.0f / 60.0f);
        // Blocks until GL has carried out the commands, so a caller's timing covers the drawing
        // and not just its submission.
        glFinish();
    }

    int drawCalls() const override {
        // Reads the count left by the latest mainLoop, so call it after drawFrame.
        return static_cast<int>(graphics_->renderer().lastFrameStats().drawCalls);
    }

    std::string device() const override {
        // glGetString returns null when no context is current, hence the fallback.
        const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return text ? text : "?";
    }

private:
    std::unique_ptr<eng::HostGraphics> graphics_;
    const Atlas* atlas_ = nullptr;
    eng::RefPtr<eng::Texture2D> texture_;
    std::vector<eng::Sprite*> sprites_; // owned by the layer
};

} // namespace

std::unique_ptr<Renderer> makeOursRenderer() {
    return std::make_unique<OursRenderer>();
}

} // namespace spritebench
