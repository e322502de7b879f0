// Runs per-frame updates and interval callbacks of nodes. Interval timers fire when their
// accumulated time reaches the interval and then subtract it, so they do not drift: at 60
// frames per second a 0.5 s timer fires every 30 frames. Scheduling and unscheduling from
// inside a callback is safe; a node is kept alive while its own callback runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAllCallbacks(Node* target);
    // Updates and callbacks both.
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    bool isUpdateScheduled(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One frame: every update first, then the interval callbacks, each in the order the
    // targets were first scheduled. Work scheduled during a tick starts on the next one.
    void tick(float dt);

private:
    struct Timer;
    struct Entry;
    Entry* entryFor(const Node* target) const;
    Entry& ensureEntry(Node* target, bool paused);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool ticking_ = false;
};

} // namespace eng
