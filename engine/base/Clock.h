// Where time comes from: the system's steady clock on the desktop, or simulated frame time
// headless, where frame n is at exactly n * 1000 / 60 ms so every run of a script is the same run.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started.
    virtual double nowSeconds() const = 0;
    int64_t nowMilliseconds() const { return static_cast<int64_t>(nowSeconds() * 1000.0); }
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double nowSeconds() const override;

private:
    int64_t startNanoseconds_;
};

class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(int framesPerSecond = 60) : framesPerSecond_(framesPerSecond) {}
    double nowSeconds() const override { return static_cast<double>(frame_) / framesPerSecond_; }
    void advanceFrame() { ++frame_; }
    int64_t frame() const { return frame_; }
    double frameSeconds() const { return 1.0 / framesPerSecond_; }

private:
    int framesPerSecond_;
    int64_t frame_ = 0;
};

// The clock the running program reads (the director's). Defaults to a system clock.
const Clock& currentClock();
void setCurrentClock(const Clock* clock);

} // namespace eng
