/*
 * Logs how long each frame took, measured from frameStarts to frameEnds, which must be called in
 * that order.
 */
#include "engine/host/FrameTimes.h"

#include <cinttypes>

namespace eng {

FrameTimes::FrameTimes(const std::string& path) {
    // ok_ stays true here: wanting no log is not a failure.
    if (path.empty())
        return;
    file_ = std::fopen(path.c_str(), "w");
    ok_ = file_ != nullptr;
}

FrameTimes::~FrameTimes() {
    if (file_)
        std::fclose(file_);
}

void FrameTimes::frameEnds(uint64_t frame) {
    if (!file_)
        return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(file_, "%" PRIu64 "\t%.3f\n", frame, ms);
}

} // namespace eng
