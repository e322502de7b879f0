/*
 * Takes the scene's size from the Director at init; the centred anchor serves only as the pivot
 * for scale and rotation.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene* Scene::create() {
    return adoptCreated(new Scene, [](Scene* s) { return s->init(); });
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().designSize());
    return true;
}

} // namespace eng
