#include "game/Game.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

// Until the game's own start-up lands, the run opens on an empty scene.
class EmptyApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director::instance().runWithScene(eng::Scene::create());
        return true;
    }
};

} // namespace

const char* gameTitle() {
    return "狙击手";
}

std::unique_ptr<eng::Application> createApplication() {
    return std::make_unique<EmptyApplication>();
}

} // namespace game
