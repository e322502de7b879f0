// The textures a sprite file's bitmaps are drawn from. They come from the engine's texture
// cache, which owns them and keeps them for the whole run.
#pragma once

namespace eng {
class Texture2D;
}

// The cached texture for an image file, loaded on first use, with linear filtering; null when
// the image cannot be loaded.
eng::Texture2D* SPX_CreateTexture(char const* fileName);
// Destroys a texture the caller owns outright; null is ignored. Never for SPX_CreateTexture's.
void SPX_DeleteTexture(eng::Texture2D* texture);
