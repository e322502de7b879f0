/*
 * Keeps one entry per node with its running actions, and steps them in tick(). Removal only
 * empties an action's slot; sweep() later erases empty slots and entries, at once outside a tick
 * or at the end of one. This lets an action add or remove actions from inside its own step without
 * disturbing the loops. entries_ owns the entries, and byTarget_ must point only to entries that
 * still have a target.
 */
#include "engine/scene/ActionManager.h"

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Entry* entry = entryFor(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        // The paused argument counts only for a new entry; a node that already has one keeps its
        // state.
        fresh->paused = paused;
        entry = fresh.get();
        entries_.push_back(std::move(fresh));
        byTarget_[target] = entry;
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    if (Entry* e = entryFor(action->target()))
        for (auto& a : e->actions)
            if (a.get() == action) {
                a->markStopped();
                a.reset();
            }
    if (!ticking_)
        sweep();
}

void ActionManager::removeAllActions(Node* target) {
    Entry* e = entryFor(target);
    if (!e)
        return;
    for (auto& a : e->actions)
        if (a) {
            a->markStopped();
            a.reset();
        }
    // Clearing the target ends the entry's loop in tick(), and dropping it from the map gives
    // actions added to this node later in the tick a fresh entry.
    e->target = nullptr;
    byTarget_.erase(target);
    if (!ticking_)
        sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Entry* e = entryFor(target))
        for (auto& a : e->actions)
            if (a && a->tag() == tag) {
                a->markStopped();
                a.reset();
                // Only the first action with the tag is removed.
                break;
            }
    if (!ticking_)
        sweep();
}

Action* ActionManager::actionByTag(int tag, const Node* target) const {
    if (Entry* e = entryFor(target))
        for (auto& a : e->actions)
            if (a && a->tag() == tag && !a->isDone())
                return a.get();
    return nullptr;
}

size_t ActionManager::actionCount(const Node* target) const {
    Entry* e = entryFor(target);
    if (!e)
        return 0;
    return std::count_if(e->actions.begin(), e->actions.end(), [](auto& a) { return a && !a->isDone(); });
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = entryFor(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = entryFor(target))
        e->paused = false;
}

void ActionManager::tick(float dt) {
    ticking_ = true;
    // Entries added during the tick lie past this count. Growing the vector moves only the owning
    // pointers, so e stays valid.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->target || e->paused)
            continue;
        RefPtr<Node> keep(e->target);
        const size_t actionCount = e->actions.size();
        for (size_t k = 0; k < actionCount && e->target && !e->paused; ++k) {
            // A counted copy, since the step may empty this slot or make the vector reallocate.
            RefPtr<Action> action = e->actions[k];
            if (!action || action->isDone())
                continue;
            action->step(dt);
            // The step may have removed the action itself; its slot is then empty and stop() is
            // not called.
            if (action->isDone() && k < e->actions.size() && e->actions[k] == action) {
                action->stop();
                e->actions[k].reset();
            }
        }
    }
    ticking_ = false;
    sweep();
}

void ActionManager::sweep() {
    for (auto& e : entries_)
        std::erase_if(e->actions, [](auto& a) { return !a; });
    std::erase_if(entries_, [&](auto& e) {
        if (e->target && !e->actions.empty())
            return false;
        // Entries emptied by removeAllActions() have already left the map.
        if (e->target)
            byTarget_.erase(e->target);
        return true;
    });
}

} // namespace eng
