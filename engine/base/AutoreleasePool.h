// The deferred-release pool: objects handed to it are released once when it drains,
// which the director does at the end of every frame.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    // Releases every object added since the last drain; objects added while draining
    // (by destructors) are released in the same drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace eng
