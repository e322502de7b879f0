// What every node of the running tree shares: the scheduler and the action manager that run
// its time, the dispatchers that bring it input, and the design size it is laid out in. Nodes
// reach these here rather than through the director, which runs the frames above them; the
// director serves the same stage to the game.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>

namespace eng {

class ActionManager;
class AccelerometerDispatcher;
class KeypadDispatcher;
class Scheduler;
class TouchDispatcher;

class Stage {
public:
    static Stage& instance();

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actionManager_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }
    AccelerometerDispatcher& accelerometerDispatcher() { return *accelerometerDispatcher_; }
    KeypadDispatcher& keypadDispatcher() { return *keypadDispatcher_; }

    void setDesignSize(Size designSize) { designSize_ = designSize; }
    Size designSize() const { return designSize_; }

private:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<AccelerometerDispatcher> accelerometerDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    Size designSize_{800, 480};
};

} // namespace eng
