// What the hosts need from the game: its title and its application object.
#pragma once

#include <memory>

namespace eng {
class Application;
class AutoPlayer;
struct Options;
} // namespace eng

namespace game {

const char* gameTitle();
// The game's application object, built once the engine's services are ready.
std::unique_ptr<eng::Application> createApplication();
// The built-in player of --autoplay, set up by the options (--missions, --shots).
std::unique_ptr<eng::AutoPlayer> createAutoPlayer(const eng::Options& options);

} // namespace game
