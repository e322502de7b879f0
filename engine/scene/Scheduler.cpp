/*
 * Keeps one entry per node, with its update flag, pause flag and timers, and walks the entries
 * once per frame in tick(). The entries_ vector owns them and sets their order, while byTarget_
 * finds an entry by its node. Cancelling only marks timers or clears flags, because a callback may
 * cancel work while tick() is still walking the same vectors. sweep() frees what was marked, at
 * the end of a tick or at once when unscheduleAll() is called outside one.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

// Accumulated frame times are sums of 1/60 in double; the tolerance lets 30 frames reach 0.5 s.
static constexpr double kTimeEpsilon = 1e-7;

struct Scheduler::Timer {
    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    double delay = 0;
    // Firings left after the next one, so 0 with `forever` false means one more call.
    unsigned repeatsLeft = 0;
    bool forever = true;
    bool useDelay = false;
    double elapsed = 0;
    bool cancelled = false;
};

struct Scheduler::Entry {
    Node* target = nullptr; // null once the target is gone
    bool paused = false;
    bool wantsUpdate = false;
    std::vector<std::unique_ptr<Timer>> timers;
    bool isEmpty() const {
        return !wantsUpdate &&
               std::all_of(timers.begin(), timers.end(), [](auto& t) { return t->cancelled; });
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::entryFor(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// `paused` counts only for a new entry; an existing one keeps its own pause state.
Scheduler::Entry& Scheduler::ensureEntry(Node* target, bool paused) {
    if (Entry* e = entryFor(target))
        return *e;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    byTarget_[target] = raw;
    return *raw;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    ensureEntry(target, paused).wantsUpdate = true;
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* e = entryFor(target))
        e->wantsUpdate = false;
}

// A live timer with the same key is cancelled and replaced, so its time starts again from zero.
// Repeat 2 gives three calls. A positive delay stands in for the interval before the first call
// only: delay 1 and interval 0.5 fall due at 1 s, 1.5 s and 2 s.
void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> callback,
                         float interval, unsigned repeat, float delay, bool paused) {
    Entry& entry = ensureEntry(target, paused);
    for (auto& t : entry.timers)
        if (t->key == key)
            t->cancelled = true;
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    timer->forever = repeat == kRepeatForever;
    timer->repeatsLeft = repeat;
    entry.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Entry* e = entryFor(target))
        for (auto& t : e->timers)
            if (t->key == key)
                t->cancelled = true;
}

void Scheduler::unscheduleAllCallbacks(Node* target) {
    if (Entry* e = entryFor(target))
        for (auto& t : e->timers)
            t->cancelled = true;
}

void Scheduler::unscheduleAll(Node* target) {
    Entry* e = entryFor(target);
    if (!e)
        return;
    for (auto& t : e->timers)
        t->cancelled = true;
    e->wantsUpdate = false;
    // A null target makes tick() skip the entry and sweep() drop it. With the map key gone too,
    // scheduling on the same address builds a fresh entry.
    e->target = nullptr;
    byTarget_.erase(target);
    // tick() holds indices and references into the vectors, so during a tick removal waits for its
    // closing sweep().
    if (!ticking_)
        sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    if (Entry* e = entryFor(target))
        for (auto& t : e->timers)
            if (t->key == key && !t->cancelled)
                return true;
    return false;
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    Entry* e = entryFor(target);
    return e && e->wantsUpdate;
}

void Scheduler::pauseTarget(Node* target) {
    if (Entry* e = entryFor(target))
        e->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (Entry* e = entryFor(target))
        e->paused = false;
}

bool Scheduler::isTargetPaused(const Node* target) const {
    Entry* e = entryFor(target);
    return e && e->paused;
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Entries appended during the tick lie past this count. Growth moves only the owning pointers,
    // so a reference to an entry stays valid.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.target || e.paused || !e.wantsUpdate)
            continue;
        RefPtr<Node> keep(e.target);
        e.target->update(dt);
    }
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->target)
            continue;
        RefPtr<Node> keep(e->target);
        const size_t timerCount = e->timers.size();
        // Target and pause state are tested again before each timer, since the previous callback
        // may have changed them.
        for (size_t k = 0; k < timerCount && e->target && !e->paused; ++k) {
            Timer& t = *e->timers[k];
            if (t.cancelled)
                continue;
            t.elapsed += dt;
            const double due = t.useDelay ? t.delay : t.interval;
            if (t.elapsed + kTimeEpsilon < due)
                continue;
            // Subtracting keeps the excess: with 0.1 s frames a 0.25 s timer fires at 0.3 s and
            // carries 0.05 s over. A timer fires at most once per tick, however long the frame.
            t.elapsed -= due;
            t.useDelay = false;
            const bool last = !t.forever && t.repeatsLeft == 0;
            if (!t.forever && t.repeatsLeft > 0)
                --t.repeatsLeft;
            if (last)
                t.cancelled = true;
            // The callback may reschedule this key, which appends a new timer and may move
            // the vector: copy the callable first and touch `t` no more after the call.
            auto callback = t.callback;
            // A zero interval is due every tick and passes the frame time instead of 0.
            callback(static_cast<float>(due > 0 ? due : dt));
        }
    }
    ticking_ = false;
    sweep();
}

void Scheduler::sweep() {
    for (auto& e : entries_)
        std::erase_if(e->timers, [](auto& t) { return t->cancelled; });
    std::erase_if(entries_, [&](auto& e) {
        if (e->target && !e->isEmpty())
            return false;
        // Entries with a null target were already taken out of the map by unscheduleAll().
        if (e->target)
            byTarget_.erase(e->target);
        return true;
    });
}

} // namespace eng
