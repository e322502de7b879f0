// Reference counting for engine objects: a new object holds one reference, `retain` and
// `release` change the count, and `autorelease` hands the caller's reference to the pool,
// which releases it at the end of the frame.
#pragma once

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    // Gives this reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();
    unsigned referenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

// The shape of every `create()` function: takes the fresh object (count 1), runs its
// set-up, and returns it autoreleased, or destroys it and returns null when set-up fails.
template <class T, class Init> T* adoptCreated(T* object, Init&& init) {
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

template <class T> T* adoptCreated(T* object) {
    object->autorelease();
    return object;
}

} // namespace eng
