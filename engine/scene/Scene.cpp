/*
 * Builds a scene as large as the stage's design size, so that size must be set before create().
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace eng {

Scene* Scene::create() {
    return adoptCreated(new Scene, [](Scene* s) { return s->init(); });
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Stage::instance().designSize());
    return true;
}

} // namespace eng
