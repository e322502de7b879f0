// A long headless run with drawing on keeps to the memory of a short one. Its frames are never
// shown, but each must still be handed to the GL driver: a software driver that is never given
// them keeps every frame queued, and a long run grew by hundreds of megabytes.
#include "SniperRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The run's peak resident set in KiB, measured by /usr/bin/time around it; -1 if it failed.
long peakKiB(int frames) {
    SniperRun run;
    const std::string report = (run.dir() / "time.txt").string();
    const RunResult result = run.runWrapped(
        {"/usr/bin/time", "-f", "%M", "-o", report},
        {"--headless", "--date", "2026-12-22", "--seed", "7", "--frames", std::to_string(frames)});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    long kib = -1;
    std::ifstream(report) >> kib;
    return kib;
}

TEST(HeadlessMemory, AThousandFramesMoreCostNoMoreMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory resident (its quarantine)";
#endif
    const long shortRun = peakKiB(120);
    const long longRun = peakKiB(1500);
    ASSERT_GT(shortRun, 0) << "no /usr/bin/time (the 'time' package)?";
    ASSERT_GT(longRun, 0);
    EXPECT_LT(longRun - shortRun, 64 * 1024)
        << "peak resident memory: " << shortRun << " KiB after 120 frames, " << longRun << " KiB after 1500";
}

} // namespace
