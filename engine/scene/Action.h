// Actions change a node over time. Interval actions advance by each frame's time and set
// their exact final value on the frame their duration is reached; instant actions act once.
// Composite actions (sequence, spawn, repeat) drive their parts through update(t).
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    // Advances by one frame's time.
    virtual void step(float dt) = 0;
    // Sets the state at progress t in [0, 1].
    virtual void update(float t) { (void)t; }
    virtual void stop() {}
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Called by the action manager when the action is removed before it ends.
    void markStopped() { stopped_ = true; }
    bool wasStopped() const { return stopped_; }

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = -1;
    bool stopped_ = false;
};

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    // Runs once per start, however often update is called.
    virtual void perform() = 0;

private:
    bool done_ = false;
};

// Frame times are sums of 1/60 s; this tolerance lets 30 of them reach 0.5 s exactly.
inline constexpr double kActionTimeEpsilon = 1e-6;

} // namespace eng
