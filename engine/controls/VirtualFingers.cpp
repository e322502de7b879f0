/*
 * Turns each holder's press and release into the beginning and end of one touch, remembering its
 * id and place so that both ends match.
 */
#include "engine/controls/VirtualFingers.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

VirtualFingers::~VirtualFingers() {
    releaseAll();
}

bool VirtualFingers::press(uint64_t holder, Vec2 at) {
    if (holds(holder))
        return false;
    // A new id for every press: the dispatcher refuses a finger that is already down.
    const Finger finger{nextTouchId_++, at};
    // Starts over before the counter could overflow.
    if (nextTouchId_ == INT32_MAX)
        nextTouchId_ = kFirstTouchId;
    down_.emplace(holder, finger);
    Director::instance().touchDispatcher().touchesBegan({{finger.touchId, finger.at}});
    return true;
}

void VirtualFingers::release(uint64_t holder) {
    auto it = down_.find(holder);
    if (it == down_.end())
        return;
    const Finger finger = it->second;
    // Erased before the dispatch, so a receiver that calls back in finds this holder free; hence
    // the copy above.
    down_.erase(it);
    Director::instance().touchDispatcher().touchesEnded({{finger.touchId, finger.at}});
}

void VirtualFingers::releaseAll() {
    while (!down_.empty())
        release(down_.begin()->first);
}

} // namespace eng
