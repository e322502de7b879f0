// What the hosts need from the game: its title and its application object.
#pragma once

#include <memory>

namespace eng {
class Application;
}

namespace game {

const char* gameTitle();
// The game's application object, built once the engine's services are ready.
std::unique_ptr<eng::Application> createApplication();

} // namespace game
