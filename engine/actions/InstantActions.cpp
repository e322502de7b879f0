/*
 * Each action does its whole work in perform(), either on target_ or through a stored function. An
 * empty callback is skipped, since calling an empty std::function throws std::bad_function_call.
 * The node actions use target_ unchecked, so it must be set before perform() runs.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> callback) {
    return adoptCreated(new CallFunc(std::move(callback)));
}
void CallFunc::perform() {
    if (callback_)
        callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return adoptCreated(new CallFuncN(std::move(callback)));
}
void CallFuncN::perform() {
    if (callback_)
        callback_(target_);
}

Show* Show::create() {
    return adoptCreated(new Show);
}
void Show::perform() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return adoptCreated(new Hide);
}
void Hide::perform() {
    target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
    return adoptCreated(new Place(position));
}
void Place::perform() {
    target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create() {
    return adoptCreated(new RemoveSelf);
}
void RemoveSelf::perform() {
    target_->removeFromParent(true);
}

} // namespace eng
