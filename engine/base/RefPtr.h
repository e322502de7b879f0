// An owning handle to a reference-counted engine object: retains on copy, releases on destruction.
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <utility>

namespace eng {

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference of its own and leaves the caller's in place: a new object goes from count 1
    // to 2, so its creator still has to release or autorelease it.
    RefPtr(T* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    // Takes over the reference and leaves the count unchanged.
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    // The by-value parameter already holds its reference before the swap, and its destructor then
    // releases the old object, so self-assignment works too.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset() {
        // Cleared before the release, so a destructor that reaches back here finds an empty
        // handle.
        if (T* old = std::exchange(object_, nullptr))
            old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    T* object_ = nullptr;
};

} // namespace eng
