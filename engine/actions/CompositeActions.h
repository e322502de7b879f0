// Actions made of actions: one after another, all at once, a number of times, or forever.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

#include <initializer_list>
#include <vector>

namespace eng {

// Runs its parts one after another; time left over when a part ends goes to the next, so
// a part that ends on a frame lets the next part (an instant call, say) act on that frame.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start = 0;
    };
    Sequence(std::vector<Part> parts, float duration) : ActionInterval(duration), parts_(std::move(parts)) {}
    std::vector<Part> parts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Spawn(std::vector<RefPtr<FiniteTimeAction>> parts, float duration)
        : ActionInterval(duration), parts_(std::move(parts)) {}
    std::vector<RefPtr<FiniteTimeAction>> parts_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Repeat(FiniteTimeAction* action, unsigned times)
        : ActionInterval(action->duration() * times), inner_(action), times_(times) {}
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    explicit RepeatForever(ActionInterval* action) : inner_(action) {}
    RefPtr<ActionInterval> inner_;
};

} // namespace eng
