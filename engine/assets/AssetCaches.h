// The caches that hold textures: atlas frames, bitmap fonts and the texture cache itself.
#pragma once

namespace eng {

// Empties them all, frames and fonts before the textures they use. Hosts call it at shut-down
// while the GL context that made the textures is still current.
void releaseCachedAssets();

} // namespace eng
