#include "engine/assets/AssetCaches.h"

#include "engine/assets/BitmapFontCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

void releaseCachedAssets() {
    SpriteFrameCache::instance().removeSpriteFrames();
    BitmapFontCache::instance().clear();
    TextureCache::instance().removeAllTextures();
}

} // namespace eng
