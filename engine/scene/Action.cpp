/*
 * Keeps the clock of interval actions and the once-per-start guard of instant ones, both feeding
 * update().
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Finished actions get exactly 1, which also avoids dividing by a zero duration. Halfway, 0.25
    // of 0.5 s gives 0.5.
    update(isDone() ? 1.0f : static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)));
}

bool ActionInterval::isDone() const {
    return elapsed_ + kActionTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1);
}

void ActionInstant::update(float) {
    if (done_)
        return;
    done_ = true;
    perform();
}

} // namespace eng
