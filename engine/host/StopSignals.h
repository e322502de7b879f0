// SIGTERM and SIGINT while a run lives: instead of killing the process they ask the frame loop
// to stop, so the run ends as it ends otherwise (state dump, store flushed and closed). A second
// signal, when the first is not heeded, kills as it would have. SDL is told to leave both alone,
// since its own handlers only queue an event that a headless run never reads.
#pragma once

namespace eng {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop, or 0.
    static int received();
};

} // namespace eng
