// Delivers touches to receivers. Targeted receivers see one touch at a time and claim it when
// it begins (returning true); the claimed touch's moves and end then go to the claimer only, and
// a swallowing claimer hides it from every receiver after it. Standard receivers see every touch,
// as sets. Lower priority numbers go first, targeted receivers before standard ones, and among
// receivers of one priority the most recently added goes first. Adding or removing receivers
// while a touch is delivered is safe: the change applies to the next event, and a receiver
// removed meanwhile is not called again. Receivers that are engine objects are retained while
// registered and while called.
#pragma once

#include "engine/input/Touch.h"

#include <cstdint>
#include <map>
#include <vector>

namespace eng {

class Ref;

class TargetedTouchReceiver {
public:
    virtual ~TargetedTouchReceiver() = default;
    virtual bool touchBegan(Touch& touch) = 0;
    virtual void touchMoved(Touch& touch) { (void)touch; }
    virtual void touchEnded(Touch& touch) { (void)touch; }
    virtual void touchCancelled(Touch& touch) { touchEnded(touch); }
};

class StandardTouchReceiver {
public:
    virtual ~StandardTouchReceiver() = default;
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }
};

// What a host reports: a finger's id and its place in design points.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addTargetedReceiver(TargetedTouchReceiver* receiver, int priority, bool swallowsTouches);
    void addStandardReceiver(StandardTouchReceiver* receiver, int priority);
    void removeReceiver(const void* receiver);
    void removeAllReceivers();
    bool isRegistered(const void* receiver) const;
    size_t receiverCount() const { return receivers_.size(); }
    // The targeted receivers in the order a touch that begins now would reach them.
    std::vector<TargetedTouchReceiver*> targetedReceivers() const;

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // Touches currently down, by id.
    const std::map<int, Touch>& activeTouches() const { return touches_; }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Receiver {
        TargetedTouchReceiver* targeted = nullptr;
        StandardTouchReceiver* standard = nullptr;
        Ref* owner = nullptr; // retained while registered
        int priority = 0;
        bool swallows = false;
        uint64_t order = 0;
        bool removed = false;
        std::vector<int> claimed; // touch ids this targeted receiver claimed
        const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };

    void dispatch(Phase phase, const std::vector<TouchPoint>& points);
    void insert(Receiver receiver);
    void sweep();

    std::vector<Receiver*> receivers_; // in delivery order; owned
    std::map<int, Touch> touches_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
};

} // namespace eng
