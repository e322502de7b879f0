// --frame-times: one line a frame, "frame<TAB>milliseconds", the main thread's time for that
// loop (input, update, draw, present), to find the frames that stutter.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

class FrameTimes {
public:
    // Writes nothing when `path` is empty; `ok()` is false when the file cannot be made.
    explicit FrameTimes(const std::string& path);
    ~FrameTimes();
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    bool ok() const { return ok_; }
    void frameStarts() { start_ = std::chrono::steady_clock::now(); }
    void frameEnds(uint64_t frame);

private:
    std::FILE* file_ = nullptr;
    bool ok_ = true;
    std::chrono::steady_clock::time_point start_;
};

} // namespace eng
