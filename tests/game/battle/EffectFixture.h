// The world effect tests run in: the game launched headless on the front-end host, with every
// atlas frame the effects name present in the shared frame cache. Frames the asset pack does not
// provide yet are stood in for by small blank ones, so the behaviour can be tested on its own;
// the stand-ins are dropped with the whole cache afterwards, so no later test sees them.
#pragma once

#include "GameFixture.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/shell/Progress.h"

#include <cstdio>
#include <string>
#include <vector>

// Every atlas frame an effect or the dialog shows.
inline std::vector<std::string> effectFrameNames() {
    std::vector<std::string> names = {
        "zorv_logo_0.png", "nullimage.png", "ball_0.png",    "no_money.png", "ball_1.png",
        "ts_zd_0.png",     "ts_dun_0.png",  "addhp_arm.png", "hua_ts_0.png", "bullet.png",
        "udk.png",         "kong.png",      "no_zd.png",     "ct_full.png",
    };
    const auto series = [&](const char* prefix, int count) {
        for (int i = 0; i < count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%d.png", prefix, i);
            names.push_back(name);
        }
    };
    series("tx_t_", 21);
    series("tx_xue_0_", 7);
    series("tx_xue_1_", 8);
    series("c_rola_", 20);
    series("tx_tu_", 7);
    series("u_addhp_", 10);
    series("cj_", 5);
    series("bao_", 8);
    return names;
}

// Adds a blank frame for each name the cache lacks.
inline void provideFrames(const std::vector<std::string>& names) {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    eng::Image blank;
    blank.width = blank.height = 8;
    blank.pixels.assign(8 * 8 * 4, 255);
    eng::Texture2D* texture = eng::Texture2D::createFromPixels(blank);
    for (const std::string& name : names)
        if (!cache.hasSpriteFrame(name))
            cache.addSpriteFrame(eng::SpriteFrame::create(texture, {0, 0, 8, 8}), name);
}

class EffectFixture : public GameFixture {
protected:
    void SetUp() override {
        launch();
        provideFrames(effectFrameNames());
        audio().takeEffectLog();
    }
    ~EffectFixture() override { eng::SpriteFrameCache::instance().removeSpriteFrames(); }

    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
    static eng::SpriteFrameCache* cache() { return &eng::SpriteFrameCache::instance(); }
    static eng::SpriteFrame* frame(const std::string& name) { return cache()->spriteFrameByName(name); }
    static bool shows(const eng::Sprite* sprite, const std::string& name) {
        return sprite->isFrameDisplayed(frame(name));
    }
    // A copy of the game's progress to hand to an effect, its sound muted as `handedMuted` says while
    // the game's own is muted as `gameMuted` says, so a test sees which of the two the effect heeds.
    static SavedProgress handedProgress(int handedMuted, int gameMuted) {
        SavedProgress handed = savedProgress();
        handed.soundMuted = static_cast<unsigned char>(handedMuted);
        savedProgress().soundMuted = static_cast<unsigned char>(gameMuted);
        return handed;
    }
    // Whether `node` is still in the tree under `parent`.
    static bool holds(const eng::Node* parent, const eng::Node* node) {
        for (const eng::Node* child : parent->children())
            if (child == node)
                return true;
        return false;
    }
    // The frames stepped until `node` leaves `parent`, up to `maxFrames` (maxFrames + 1 if never).
    int framesUntilGone(const eng::Node* parent, const eng::Node* node, int maxFrames) {
        for (int frames = 1; frames <= maxFrames; ++frames) {
            step();
            if (!holds(parent, node))
                return frames;
        }
        return maxFrames + 1;
    }
};
