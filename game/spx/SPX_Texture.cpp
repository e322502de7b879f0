#include "game/spx/SPX_Texture.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

eng::Texture2D* SPX_CreateTexture(char const* fileName) {
    if (fileName == nullptr)
        return nullptr;
    eng::Texture2D* texture = eng::TextureCache::instance().addImage(fileName);
    // Figures are scaled on the battlefield and through the scope, so they are filtered.
    if (texture)
        texture->setAntiAliasTexParameters();
    return texture;
}

void SPX_DeleteTexture(eng::Texture2D* texture) {
    if (texture)
        texture->release();
}
