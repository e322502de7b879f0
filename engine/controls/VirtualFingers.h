// Fingers a host puts on the screen for buttons that are held: a key, a mouse button or a
// gamepad button (the holder) holds at most one finger. It goes down through the touch
// dispatcher like any finger and lifts where it went down, so the receiver that claimed it sees
// a touch that never moved.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <map>

namespace eng {

class VirtualFingers {
public:
    VirtualFingers() = default;
    ~VirtualFingers();
    VirtualFingers(const VirtualFingers&) = delete;
    VirtualFingers& operator=(const VirtualFingers&) = delete;

    // Puts the holder's finger down at `at` (design points); false if it already holds one.
    bool press(uint64_t holder, Vec2 at);
    // Lifts the holder's finger, if it holds one.
    void release(uint64_t holder);
    // Lifts every finger (a gamepad unplugged, the host closing).
    void releaseAll();
    bool holds(uint64_t holder) const { return down_.count(holder) != 0; }

    // Touch ids of these fingers start here, far above those of real fingers.
    static constexpr int kFirstTouchId = 1 << 24;

private:
    struct Finger {
        int touchId;
        Vec2 at;
    };
    std::map<uint64_t, Finger> down_;
    int nextTouchId_ = kFirstTouchId;
};

} // namespace eng
