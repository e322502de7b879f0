// Steps the running actions of every node once per frame. An action that finishes is
// removed after its last step; a node is kept alive while its actions step.
#pragma once

#include "engine/base/RefPtr.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* actionByTag(int tag, const Node* target) const;
    size_t actionCount(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Actions added during a tick take their first step on the next one.
    void tick(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        bool paused = false;
        std::vector<RefPtr<Action>> actions;
    };
    Entry* entryFor(const Node* target) const;
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> byTarget_;
    bool ticking_ = false;
};

} // namespace eng
