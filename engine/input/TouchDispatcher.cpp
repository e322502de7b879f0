/*
 * Keeps one record per registration in a list sorted by delivery order, and one Touch per finger
 * that is down. The four public touch calls all run through dispatch(), which updates the touches,
 * offers them to the targeted receivers and passes what nobody swallowed to the standard ones.
 * Callbacks may change the registrations meanwhile: removal then only marks a record, and the
 * outermost dispatch() sweeps at its end. Ended or Cancelled frees a finger's id for another
 * Began.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace eng {

TouchDispatcher::~TouchDispatcher() {
    removeAllReceivers();
    sweep();
}

void TouchDispatcher::insert(Receiver receiver) {
    // A record marked as removed does not count as registered, so a receiver taken out during a
    // delivery can be added again at once, with a fresh record and no claims.
    if (!receiver.key() || isRegistered(receiver.key()))
        return;
    receiver.order = nextOrder_++;
    // The cast reaches the Ref part of an object that has one; any other receiver gives null, is
    // not retained, and must stay alive until it is removed.
    receiver.owner =
        receiver.targeted ? dynamic_cast<Ref*>(receiver.targeted) : dynamic_cast<Ref*>(receiver.standard);
    if (receiver.owner)
        receiver.owner->retain();
    auto* entry = new Receiver(std::move(receiver));
    // Delivery order: targeted before standard, then priority, then the newest first.
    auto before = [](const Receiver* a, const Receiver* b) {
        const bool at = a->targeted != nullptr, bt = b->targeted != nullptr;
        if (at != bt)
            return at;
        if (a->priority != b->priority)
            return a->priority < b->priority;
        return a->order > b->order;
    };
    // The newest entry goes ahead of its equals. With targeted priorities -1, 0 and 5 followed by
    // a standard -10, a new targeted 0 lands between -1 and the older 0.
    receivers_.insert(std::upper_bound(receivers_.begin(), receivers_.end(), entry, before), entry);
}

void TouchDispatcher::addTargetedReceiver(TargetedTouchReceiver* receiver, int priority,
                                          bool swallowsTouches) {
    Receiver r;
    r.targeted = receiver;
    r.priority = priority;
    r.swallows = swallowsTouches;
    insert(std::move(r));
}

void TouchDispatcher::addStandardReceiver(StandardTouchReceiver* receiver, int priority) {
    Receiver r;
    r.standard = receiver;
    r.priority = priority;
    insert(std::move(r));
}

// The pointer must be the interface pointer that was added, since the address of another base of
// the same object may differ and match nothing.
void TouchDispatcher::removeReceiver(const void* receiver) {
    for (Receiver* r : receivers_) {
        if (!r->removed && r->key() == receiver) {
            r->removed = true;
            break;
        }
    }
    if (!dispatching_)
        sweep();
}

void TouchDispatcher::removeAllReceivers() {
    for (Receiver* r : receivers_)
        r->removed = true;
    if (!dispatching_)
        sweep();
}

bool TouchDispatcher::isRegistered(const void* receiver) const {
    return std::any_of(receivers_.begin(), receivers_.end(),
                       [&](const Receiver* r) { return !r->removed && r->key() == receiver; });
}

std::vector<TargetedTouchReceiver*> TouchDispatcher::targetedReceivers() const {
    std::vector<TargetedTouchReceiver*> out;
    for (const Receiver* r : receivers_)
        if (r->targeted && !r->removed)
            out.push_back(r->targeted);
    return out;
}

void TouchDispatcher::sweep() {
    std::vector<Receiver*> gone;
    std::erase_if(receivers_, [&](Receiver* r) {
        if (r->removed)
            gone.push_back(r);
        return r->removed;
    });
    // Release after the list is consistent: a release may destroy a node that unregisters more.
    for (Receiver* r : gone) {
        // Copied out because the record is deleted before the release.
        Ref* owner = r->owner;
        delete r;
        if (owner)
            owner->release();
    }
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    dispatch(Phase::Began, points);
}
void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    dispatch(Phase::Moved, points);
}
void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    dispatch(Phase::Ended, points);
}
void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    dispatch(Phase::Cancelled, points);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<TouchPoint>& points) {
    // Bring the touch records up to date first, so receivers see where each finger is.
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = touches_.find(p.id);
        if (phase == Phase::Began) {
            if (it != touches_.end())
                continue; // a finger cannot go down twice
            Touch t{p.id, p.location, p.location, p.location};
            it = touches_.emplace(p.id, t).first;
        } else {
            if (it == touches_.end())
                continue; // moves and ends of a touch that never began
            it->second.previousLocation = it->second.location;
            it->second.location = p.location;
        }
        // Pointers into the map stay valid while other touches are added, since std::map does not
        // move its elements.
        touches.push_back(&it->second);
    }
    if (touches.empty())
        return;

    ++dispatching_;
    // Receivers added by a callback are missing from this copy, and removing one does not sweep
    // its record while dispatching_ is above zero.
    const std::vector<Receiver*> snapshot = receivers_;
    // If finger 1 is swallowed and finger 2 is not, only 2 reaches the receivers further down;
    // touches keeps both, so that both records are erased when the fingers lift.
    std::vector<Touch*> unswallowed = touches;
    for (Receiver* r : snapshot) {
        if (!r->targeted || r->removed)
            continue;
        RefPtr<Ref> keepAlive(r->owner);
        for (auto it = unswallowed.begin(); it != unswallowed.end();) {
            Touch& touch = **it;
            bool claimedHere = false;
            if (phase == Phase::Began) {
                if (!r->removed && r->targeted->touchBegan(touch)) {
                    r->claimed.push_back(touch.id);
                    claimedHere = true;
                }
            } else if (std::find(r->claimed.begin(), r->claimed.end(), touch.id) != r->claimed.end()) {
                // A receiver that removed itself on an earlier touch of this event is not called,
                // yet its claim still counts, so a touch it swallows does not leak to the others.
                claimedHere = true;
                if (phase == Phase::Ended || phase == Phase::Cancelled)
                    std::erase(r->claimed, touch.id);
                if (!r->removed) {
                    if (phase == Phase::Moved)
                        r->targeted->touchMoved(touch);
                    else if (phase == Phase::Ended)
                        r->targeted->touchEnded(touch);
                    else
                        r->targeted->touchCancelled(touch);
                }
            }
            if (claimedHere && r->swallows)
                it = unswallowed.erase(it);
            else
                ++it;
        }
        if (unswallowed.empty())
            break;
    }
    if (!unswallowed.empty()) {
        for (Receiver* r : snapshot) {
            if (!r->standard || r->removed)
                continue;
            RefPtr<Ref> keepAlive(r->owner);
            switch (phase) {
            case Phase::Began:
                r->standard->touchesBegan(unswallowed);
                break;
            case Phase::Moved:
                r->standard->touchesMoved(unswallowed);
                break;
            case Phase::Ended:
                r->standard->touchesEnded(unswallowed);
                break;
            case Phase::Cancelled:
                r->standard->touchesCancelled(unswallowed);
                break;
            }
        }
    }
    --dispatching_;

    // Erased only now, as the receivers were handed pointers to these records.
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* t : touches)
            touches_.erase(t->id);
    if (!dispatching_)
        sweep();
}

} // namespace eng
