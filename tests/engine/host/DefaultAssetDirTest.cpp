#include "engine/host/Runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {
namespace {

// A build runs the executable beside its pack; an installed one runs from <prefix>/bin with the
// pack in <prefix>/share/sniper/assets.
TEST(DefaultAssetDir, BesideTheExecutableFirstThenTheInstalledShare) {
    const fs::path root = fs::temp_directory_path() / ("asset-dir-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "usr" / "bin";
    const fs::path share = root / "usr" / "share" / "sniper" / "assets";
    fs::create_directories(bin);

    EXPECT_EQ(defaultAssetDir(bin), bin / "assets") << "neither: the error names the build's place";
    fs::create_directories(share);
    EXPECT_EQ(defaultAssetDir(bin), share);
    fs::create_directories(bin / "assets");
    EXPECT_EQ(defaultAssetDir(bin), bin / "assets");

    fs::remove_all(root);
}

} // namespace
} // namespace eng
