/*
 * Runs the clean-up of the asset caches in a fixed order. Textures come last because a cached font
 * holds references to its page textures: once the font is dropped, its pages can be let go in the
 * same call.
 */
#include "engine/assets/AssetCaches.h"

#include "engine/assets/BitmapFontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureLoader.h"

namespace eng {

void releaseUnusedAssets(bool sceneChanged) {
    if (sceneChanged) {
        SpriteFrameCache::instance().releasePreloads();
        TextureCache::instance().releasePreloads();
    }
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    BitmapFontCache::instance().removeUnusedFonts();
    TextureCache::instance().removeUnusedTextures();
}

void releaseCachedAssets() {
    TextureLoader::instance().shutdown();
    SpriteFrameCache::instance().removeSpriteFrames();
    BitmapFontCache::instance().clear();
    TextureCache::instance().removeAllTextures();
}

} // namespace eng
