// Named notifications posted to whoever observes them. Observers are identified by an owner
// pointer, so an object can drop all its observations at once when it goes away. Adding or
// removing observers while a notification is delivered is safe: removed observers are not
// called again, added ones hear from the next post on.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& instance();

    void addObserver(const void* owner, const std::string& name, Handler handler);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    // Calls every observer of `name` in the order they were added.
    void post(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
        bool removed = false;
    };
    void sweep();

    std::vector<Observer> observers_;
    int posting_ = 0;
};

} // namespace eng
