// Golden-image checks: a frame is compared with a committed PNG under tests/golden/engine/, each
// channel within a small tolerance (GPUs and drivers round differently), and a few stray pixels
// allowed where anti-aliased text edges fall differently. Run with SNIPER_UPDATE_GOLDEN=1 to
// write the pictures again after a deliberate change; a failing frame is written beside the
// build as NAME.actual.png to look at.
#pragma once

#include "tests/support/GoldenImage.h"

#include <string>

inline void expectMatchesGolden(const std::string& name, const eng::Image& frame, int tolerance = 3,
                                double strayFraction = 0.002) {
    const std::string golden = std::string(SNIPER_SOURCE_DIR) + "/tests/golden/engine/" + name + ".png";
    expectFrameMatchesGolden(frame, golden, name, tolerance, strayFraction);
}
