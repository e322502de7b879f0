/*
 * Delivers named posts to handlers in the order they were added. Handlers may add or remove
 * observers, so removal only sets a flag, and sweep erases flagged entries after the outermost
 * post ends.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

// Duplicates are not checked: registering twice means two calls per post.
void NotificationCenter::addObserver(const void* owner, const std::string& name, Handler handler) {
    observers_.push_back({owner, name, std::move(handler)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    // Flagging keeps the indexes of a running post valid, and an observer removed before its turn
    // is skipped.
    for (Observer& o : observers_)
        if (o.owner == owner && o.name == name)
            o.removed = true;
    sweep();
}

void NotificationCenter::removeAllObservers(const void* owner) {
    for (Observer& o : observers_)
        if (o.owner == owner)
            o.removed = true;
    sweep();
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    // A counter, because handlers may post: an inner post drops it from 2 to 1, and its sweep
    // leaves the list alone.
    ++posting_;
    // Observers added during the post sit past `count` and wait for the next one.
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name)
            continue;
        Handler handler = observers_[i].handler; // the vector may grow while it runs
        handler(object);
    }
    --posting_;
    sweep();
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) {
        return !o.removed && o.name == name;
    }));
}

void NotificationCenter::sweep() {
    if (posting_ > 0)
        return;
    std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

} // namespace eng
