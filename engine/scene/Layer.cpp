/*
 * Connects a node to the stage's touch, accelerometer and keypad dispatchers while it runs. The
 * enable setters record a wish and act on it at once only if the layer is running; otherwise
 * onEnter() reads the flags and registers. onExit() takes the layer out of every dispatcher but
 * leaves the flags, so entering again restores the same input.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace eng {

Layer* Layer::create() {
    return adoptCreated(new Layer, [](Layer* l) { return l->init(); });
}

Layer::~Layer() {
    // A layer destroyed while registered (never left the scene) must not stay reachable.
    Stage& stage = Stage::instance();
    // The casts choose between the two touch receiver bases, as a plain this would fit either.
    stage.touchDispatcher().removeReceiver(static_cast<TargetedTouchReceiver*>(this));
    stage.touchDispatcher().removeReceiver(static_cast<StandardTouchReceiver*>(this));
    stage.accelerometerDispatcher().remove(this);
    stage.keypadDispatcher().remove(this);
}

bool Layer::init() {
    setAnchorPoint({0.5f, 0.5f});
    // The anchor stays at the centre, but the position places the layer's origin.
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Stage::instance().designSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = Stage::instance().touchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce)
        dispatcher.addStandardReceiver(this, touchPriority_);
    else
        dispatcher.addTargetedReceiver(this, touchPriority_, swallowsTouches_);
}

// Removes both kinds of registration whatever the mode is now, because the mode may have changed
// since the layer registered.
void Layer::unregisterTouches() {
    TouchDispatcher& dispatcher = Stage::instance().touchDispatcher();
    dispatcher.removeReceiver(static_cast<TargetedTouchReceiver*>(this));
    dispatcher.removeReceiver(static_cast<StandardTouchReceiver*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // Outside the running scene the flag alone is enough; onEnter() registers later.
    if (!isRunning())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    touchMode_ = mode;
}
// Only stored: a layer registered at priority 0 keeps 0 until it is disabled and enabled, or
// leaves and enters again.
void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
}
void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled)
        return;
    accelerometerEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        Stage::instance().accelerometerDispatcher().add(this);
    else
        Stage::instance().accelerometerDispatcher().remove(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        Stage::instance().keypadDispatcher().add(this);
    else
        Stage::instance().keypadDispatcher().remove(this);
}

void Layer::onEnter() {
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (accelerometerEnabled_)
        Stage::instance().accelerometerDispatcher().add(this);
    if (keypadEnabled_)
        Stage::instance().keypadDispatcher().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Does not look at the flags, so a registration made by a subclass's own
    // registerWithTouchDispatcher() is withdrawn as well.
    unregisterTouches();
    Stage::instance().accelerometerDispatcher().remove(this);
    Stage::instance().keypadDispatcher().remove(this);
    Node::onExit();
}

} // namespace eng
