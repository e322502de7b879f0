// Golden-image comparison shared by every test that checks a frame against a committed PNG:
// each colour channel within a small tolerance (drivers round differently), and a few stray
// pixels allowed where anti-aliased edges fall differently. SNIPER_UPDATE_GOLDEN=1 writes the
// reference again after a deliberate change; a failing frame is left beside the build as
// NAME.actual.png to look at.
#pragma once

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void expectFrameMatchesGolden(const eng::Image& frame, const std::string& golden,
                                     const std::string& name, int tolerance = 3,
                                     double strayFraction = 0.002) {
    if (std::getenv("SNIPER_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(eng::writePng(frame, golden)) << golden;
        return;
    }
    const auto bytes = eng::FileUtils::instance().readAll(golden);
    ASSERT_TRUE(bytes.has_value()) << golden << " is missing; run the test with SNIPER_UPDATE_GOLDEN=1";
    const auto expected = eng::decodePng(*bytes);
    ASSERT_TRUE(expected.has_value()) << golden;
    ASSERT_EQ(expected->width, frame.width);
    ASSERT_EQ(expected->height, frame.height);
    size_t stray = 0;
    for (size_t i = 0; i + 3 < frame.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(expected->pixels[i + c]) - int(frame.pixels[i + c])) > tolerance) {
                ++stray;
                break;
            }
    const size_t allowed = static_cast<size_t>(strayFraction * frame.width * frame.height);
    if (stray > allowed) {
        const std::string actual = std::string(SNIPER_BINARY_DIR) + "/" + name + ".actual.png";
        eng::writePng(frame, actual);
        ADD_FAILURE() << stray << " pixels differ from " << golden << " (allowed " << allowed
                      << "); the frame is in " << actual;
    }
}
