// A screen or a pop-up: fills the design resolution, placed by its origin, and receives the
// input it enables (touches one at a time or as sets, accelerometer readings, the back key)
// while it is in the running scene.
#pragma once

#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node,
              public TargetedTouchReceiver,
              public StandardTouchReceiver,
              public AccelerometerReceiver,
              public KeypadReceiver {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // The mode, priority and swallowing apply from the next time touches are enabled.
    void setTouchMode(TouchMode mode);
    void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows);
    TouchMode touchMode() const { return touchMode_; }
    int touchPriority() const { return touchPriority_; }

    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

    // Defaults: claim nothing, ignore everything.
    bool touchBegan(Touch& touch) override {
        (void)touch;
        return false;
    }
    void didAccelerate(const Acceleration& reading) override { (void)reading; }
    void keyBackClicked() override {}

protected:
    Layer() = default;
    ~Layer() override;
    // Registers with the touch dispatcher by the current mode; a subclass may choose otherwise.
    virtual void registerWithTouchDispatcher();
    void unregisterTouches();

private:
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    bool keypadEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
};

} // namespace eng
