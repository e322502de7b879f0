/*
 * Drives child actions from a parent's time. Sequence, Spawn and Repeat turn the progress they are
 * given back into seconds and call update on their parts, starting and stopping them as their
 * times come. RepeatForever has no length, so it steps its inner action directly. A part's update
 * can lead to the parent being stopped, which is why the loops check wasStopped before going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace eng {

// --- Sequence ----------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// Null entries are skipped. Each part's start is the sum of the durations before it: lengths 0.5,
// 0 and 0.3 start at 0, 0.5 and 0.5, and the whole lasts 0.8.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<Part> parts;
    double start = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        parts.push_back({RefPtr<FiniteTimeAction>(a), start});
        start += a->duration();
    }
    return adoptCreated(new Sequence(std::move(parts), static_cast<float>(start)));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const double now = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    // One update can pass through several parts. With those lengths, a jump to 0.6 s finishes the
    // first, runs the instant one and gives the third (0.6 - 0.5) / 0.3, about 0.33. At t = 1
    // every part left is started and finished in order.
    while (current_ < parts_.size()) {
        Part& part = parts_[current_];
        if (t < 1 && now + kActionTimeEpsilon < part.start)
            break;
        if (!currentStarted_) {
            part.action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double d = part.action->duration();
        if (t >= 1 || now + kActionTimeEpsilon >= part.start + d) {
            // The local reference holds the part through its own calls. The index moves on first,
            // so a stop of this sequence from inside update does not stop the finishing part a
            // second time.
            RefPtr<FiniteTimeAction> finishing = part.action;
            ++current_;
            currentStarted_ = false;
            finishing->update(1);
            finishing->stop();
            // A part's call may have stopped this sequence (or its target's actions).
            if (wasStopped())
                return;
            continue;
        }
        part.action->update(static_cast<float>((now - part.start) / d));
        break;
    }
}

void Sequence::stop() {
    if (current_ < parts_.size() && currentStarted_)
        parts_[current_].action->stop();
}

// --- Spawn ---------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    std::vector<RefPtr<FiniteTimeAction>> parts;
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        parts.emplace_back(a);
        longest = std::max(longest, a->duration());
    }
    return adoptCreated(new Spawn(std::move(parts), longest));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (auto& part : parts_)
        part->startWithTarget(target);
}

void Spawn::update(float t) {
    const double now = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (finished_[i])
            continue;
        const double d = parts_[i]->duration();
        // A part without length ends on the first update, which also keeps zero out of the
        // division below. With parts of 0.2 and 0.5 s, at 0.3 s the first has ended and the second
        // gets 0.6.
        const bool ends = t >= 1 || d <= 0 || now + kActionTimeEpsilon >= d;
        RefPtr<FiniteTimeAction> part = parts_[i];
        part->update(ends ? 1.0f : static_cast<float>(now / d));
        if (ends) {
            finished_[i] = true;
            part->stop();
        }
        if (wasStopped())
            return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (i < finished_.size() && !finished_[i])
            parts_[i]->stop();
}

// --- Repeat ----------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? adoptCreated(new Repeat(action, times)) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    const double d = inner_->duration();
    const double now = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    // For three cycles of 0.5 s, t = 0.4 is 0.6 s: one cycle is done and the inner action gets
    // 0.2. At the end, or with a zero-length action, all cycles count as done at once.
    const unsigned cyclesDone =
        d <= 0 || t >= 1
            ? times_
            : std::min<unsigned>(times_, static_cast<unsigned>(std::floor((now + kActionTimeEpsilon) / d)));
    // A long frame may complete several cycles, and each still gets its final update, its stop and
    // a fresh start.
    while (completed_ < cyclesDone) {
        inner_->update(1);
        inner_->stop();
        ++completed_;
        if (wasStopped())
            return;
        if (completed_ < times_)
            inner_->startWithTarget(target_);
    }
    if (completed_ < times_ && d > 0)
        inner_->update(static_cast<float>((now - completed_ * d) / d));
}

void Repeat::stop() {
    if (completed_ < times_)
        inner_->stop();
}

// --- RepeatForever ------------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? adoptCreated(new RepeatForever(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone() || wasStopped())
        return;
    // Read before the restart, which sets elapsed back to 0. A 0.5 s action at 0.52 s passes 0.02
    // s on to its next cycle, so the cycles do not drift.
    const double overflow = inner_->elapsed() - inner_->duration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // Restarts happen at most once a step, so a zero-length action runs once a frame instead of
    // looping endlessly.
    if (overflow > kActionTimeEpsilon && inner_->duration() > 0)
        inner_->step(static_cast<float>(overflow));
}

void RepeatForever::stop() {
    inner_->stop();
}

} // namespace eng
