/*
 * Ties a node's input to its time in the running scene. The setters record what the layer wants
 * and, if it is running, add it to or remove it from the Director's dispatchers at once; otherwise
 * onEnter() does the adding later. onExit() takes the layer out of all of them but keeps the
 * flags, so entering again restores the same input.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace eng {

Layer* Layer::create() {
    return adoptCreated(new Layer, [](Layer* l) { return l->init(); });
}

Layer::~Layer() {
    // A layer destroyed while registered (never left the scene) must not stay reachable.
    Director& director = Director::instance();
    // The casts name which touch base is meant, as a layer is both kinds of receiver and may be
    // registered as either.
    director.touchDispatcher().removeReceiver(static_cast<TargetedTouchReceiver*>(this));
    director.touchDispatcher().removeReceiver(static_cast<StandardTouchReceiver*>(this));
    director.accelerometerDispatcher().remove(this);
    director.keypadDispatcher().remove(this);
}

bool Layer::init() {
    setAnchorPoint({0.5f, 0.5f});
    // The anchor is the centre, but the position still gives the lower left corner.
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().designSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = Director::instance().touchDispatcher();
    // Mode, priority and swallowing are read only here, so later changes to them leave an existing
    // registration as it was.
    if (touchMode_ == TouchMode::AllAtOnce)
        dispatcher.addStandardReceiver(this, touchPriority_);
    else
        dispatcher.addTargetedReceiver(this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterTouches() {
    TouchDispatcher& dispatcher = Director::instance().touchDispatcher();
    // Removes both kinds whatever touchMode_ says now, because the mode may have changed since the
    // layer registered.
    dispatcher.removeReceiver(static_cast<TargetedTouchReceiver*>(this));
    dispatcher.removeReceiver(static_cast<StandardTouchReceiver*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // A layer outside the running scene only keeps the flag; registering it now would send it
    // touches while it is not shown.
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
        Director::instance().accelerometerDispatcher().add(this);
    else
        Director::instance().accelerometerDispatcher().remove(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        Director::instance().keypadDispatcher().add(this);
    else
        Director::instance().keypadDispatcher().remove(this);
}

void Layer::onEnter() {
    // Goes through the virtual method, so a subclass's own way of registering is used here too.
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (accelerometerEnabled_)
        Director::instance().accelerometerDispatcher().add(this);
    if (keypadEnabled_)
        Director::instance().keypadDispatcher().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Removal does not look at the flags, so nothing stays registered after the layer leaves.
    unregisterTouches();
    Director::instance().accelerometerDispatcher().remove(this);
    Director::instance().keypadDispatcher().remove(this);
    Node::onExit();
}

} // namespace eng
