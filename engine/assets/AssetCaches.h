// The caches that hold textures: atlas frames, bitmap fonts and the texture cache itself.
#pragma once

namespace eng {

// Lets go of what the screens on show no longer use: atlases that no screen holds and no node
// shows, fonts no label holds, textures nothing holds. After a scene change the preloads made
// for the new scene are released first: by now the new scene holds what it uses of them.
void releaseUnusedAssets(bool sceneChanged);

// Empties them all, frames and fonts before the textures they use, after stopping the texture
// loader. Hosts call it at shut-down while the GL context that made the textures is current.
void releaseCachedAssets();

} // namespace eng
