/*
 * Covers the naming and writing of screenshots and the answer to a fullscreen request when there
 * is no window. Names are tested with a fixed time, so the expected text is exact. The writing
 * test draws one plain-coloured frame through the director into headless graphics, saves it with
 * WindowControls, then decodes the PNG and looks at a pixel. Each test works in a folder that is
 * removed before and after it.
 */
#include "engine/host/WindowControls.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace eng {
namespace {

class WindowControlsTest : public ::testing::Test {
protected:
    WindowControlsTest()
        : folder(fs::temp_directory_path() / ("window-controls-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
    }
    ~WindowControlsTest() override { fs::remove_all(folder); }

    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    static std::tm at(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return t;
    }

    fs::path folder;
};

TEST_F(WindowControlsTest, ScreenshotNamesCarryTheLocalTimeAndNeverOverwrite) {
    fs::create_directories(folder);
    const std::tm when = at(2026, 12, 22, 9, 5, 7);
    const fs::path first = screenshotPathIn(folder, when);
    EXPECT_EQ(first, folder / "screenshot-20261222-090507.png");
    // The file has to exist on disk for the next call to avoid its name. The temporary stream
    // closes at the end of the statement, so the file is there when screenshotPathIn looks. The
    // first repeat gets -2, not -1.
    std::ofstream(first) << "x";
    const fs::path second = screenshotPathIn(folder, when);
    EXPECT_EQ(second, folder / "screenshot-20261222-090507-2.png");
    std::ofstream(second) << "x";
    EXPECT_EQ(screenshotPathIn(folder, when), folder / "screenshot-20261222-090507-3.png");
}

// F12 in the headless host: the frame on screen lands as a PNG in the store's folder, made if
// it is not there yet.
TEST_F(WindowControlsTest, ScreenshotWritesTheFrameIntoTheFolder) {
    std::string error;
    std::unique_ptr<HostGraphics> graphics = createHostGraphics(true, {800, 480}, "test", error);
    ASSERT_TRUE(graphics) << error;
    Director& director = Director::instance();
    director.reset();
    director.setDesignResolution({800, 480});
    // The director needs the frame size and the renderer before mainLoop, which draws the one
    // frame the screenshot is taken from.
    director.setFrameSize(graphics->drawableSize());
    director.setRenderer(&graphics->renderer());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({200, 30, 40, 255}));
    director.runWithScene(scene);
    director.mainLoop(1.0f / 60);

    // Neither this folder nor its parent exists at this point, since the constructor removed the
    // parent, so both have to be made by the write.
    WindowControls controls(*graphics, folder / "sniper");
    controls.writeScreenshot();
    // The scene is dropped and the renderer unset while graphics, which owns the renderer, is
    // still alive; otherwise the director, which outlives this test, would keep a dangling
    // pointer.
    director.reset();
    director.setRenderer(nullptr);

    ASSERT_FALSE(controls.lastScreenshot().empty());
    EXPECT_EQ(controls.lastScreenshot().parent_path(), folder / "sniper");
    std::ifstream in(controls.lastScreenshot(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = decodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 800);
    EXPECT_EQ(image->height, 480);
    // The middle of the picture, which must have the layer's exact red, green and blue.
    const uint8_t* p = image->pixel(400, 240);
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 30);
    EXPECT_EQ(p[2], 40);
}

// Headless there is no window to fill the screen with; the host says so instead of pretending.
TEST_F(WindowControlsTest, HeadlessGraphicsCannotGoFullscreen) {
    std::string error;
    std::unique_ptr<HostGraphics> graphics = createHostGraphics(true, {800, 480}, "test", error);
    ASSERT_TRUE(graphics) << error;
    EXPECT_FALSE(graphics->toggleFullscreen());
    graphics.reset();
    AutoreleasePool::current().drain(); // the renderer's programs were handed to the pool
}

} // namespace
} // namespace eng
