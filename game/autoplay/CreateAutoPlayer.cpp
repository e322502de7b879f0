/*
 * Builds the player from the host's mission count and shots directory, over the game's own
 * progress and run settings; aiming and report keep their defaults, alternate and on.
 */
#include "engine/host/AutoPlayer.h"
#include "engine/host/Options.h"
#include "game/Game.h"
#include "game/autoplay/GamePlayer.h"
#include "game/shell/Progress.h"
#include "game/shell/RunSettings.h"

namespace game {

std::unique_ptr<eng::AutoPlayer> createAutoPlayer(const eng::Options& options) {
    autoplay::PlayerSettings settings;
    settings.missions = options.missions;
    settings.shotsDir = options.shotsDir;
    return std::make_unique<autoplay::GamePlayer>(savedProgress(), runSettings(), std::move(settings));
}

} // namespace game
