// Actions that act once: calls, showing, hiding, placing, and a node removing itself.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

#include <functional>

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);

private:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
    void perform() override;
    std::function<void()> callback_;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);

private:
    explicit CallFuncN(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}
    void perform() override;
    std::function<void(Node*)> callback_;
};

class Show : public ActionInstant {
public:
    static Show* create();

private:
    void perform() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();

private:
    void perform() override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);

private:
    explicit Place(Vec2 position) : position_(position) {}
    void perform() override;
    Vec2 position_;
};

// Removes the node from its parent with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

private:
    void perform() override;
};

} // namespace eng
