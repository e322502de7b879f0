/*
 * Creates the one set of services that nodes share, on the first call to instance().
 */
#include "engine/scene/Stage.h"

#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace eng {

Stage& Stage::instance() {
    static Stage stage;
    return stage;
}

Stage::Stage()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      accelerometerDispatcher_(std::make_unique<AccelerometerDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {}

// Defined here because unique_ptr needs the services' complete types to delete them.
Stage::~Stage() = default;

} // namespace eng
