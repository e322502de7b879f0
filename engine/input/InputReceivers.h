// Accelerometer readings and the back key, delivered to every receiver that enabled them, in
// the order they were enabled. Adding or removing receivers during a delivery is safe.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// One accelerometer reading, in g, as a phone held in landscape reports it.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerometerReceiver {
public:
    virtual ~AccelerometerReceiver() = default;
    virtual void didAccelerate(const Acceleration& reading) = 0;
};

class KeypadReceiver {
public:
    virtual ~KeypadReceiver() = default;
    virtual void keyBackClicked() = 0;
    virtual void keyMenuClicked() {}
};

// A list of receivers of one kind, safe against changes while it delivers.
template <class Receiver> class ReceiverList {
public:
    void add(Receiver* receiver);
    void remove(Receiver* receiver);
    bool contains(const Receiver* receiver) const;
    std::size_t size() const { return receivers_.size(); }
    template <class Fn> void forEach(Fn&& deliver);

private:
    std::vector<Receiver*> receivers_;
    std::vector<Receiver*> removedDuringDelivery_;
    int delivering_ = 0;
};

class AccelerometerDispatcher : public ReceiverList<AccelerometerReceiver> {
public:
    void deliver(const Acceleration& reading) {
        forEach([&](AccelerometerReceiver* r) { r->didAccelerate(reading); });
    }
};

class KeypadDispatcher : public ReceiverList<KeypadReceiver> {
public:
    void deliverBack() {
        forEach([](KeypadReceiver* r) { r->keyBackClicked(); });
    }
    void deliverMenu() {
        forEach([](KeypadReceiver* r) { r->keyMenuClicked(); });
    }
};

} // namespace eng

#include "engine/input/InputReceivers.inl"
