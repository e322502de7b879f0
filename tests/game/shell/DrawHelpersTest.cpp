/*
 * Checks the small drawing helpers on a running scene with one layer, and the clock text on its
 * own. Labels are drawn onto the layer and then read back for font, depth, anchor and parent, and
 * numbers are found again by tag when they change. The touch blocker is tested by sending touches
 * through the director's dispatcher and counting how many reach a layer beneath it.
 */
#include "game/shell/DrawHelpers.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "game/shell/TouchBlocker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// The director is one shared object, so it is reset before and after each test. Draining the pool
// comes last, once the director has been reset, to release the objects still waiting there.
class DrawHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        scene_ = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene_->addChild(layer_);
        eng::Director::instance().runWithScene(scene_);
        step();
    }
    void TearDown() override {
        eng::Director::instance().reset();
        eng::AutoreleasePool::current().drain();
    }
    static void step() { eng::Director::instance().mainLoop(1.0f / 60.0f); }

    eng::Scene* scene_ = nullptr;
    eng::Layer* layer_ = nullptr;
};

TEST_F(DrawHelpers, StringIsAWrappedArialLabelAtZOne) {
    eng::LabelTTF* label = drawString(layer_, "恭喜获得钞票 500", {400, 280}, 20, 320);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), layer_);
    EXPECT_EQ(label->zOrder(), 1);
    EXPECT_EQ(label->string(), "恭喜获得钞票 500");
    EXPECT_EQ(label->fontName(), "Arial");
    EXPECT_EQ(label->fontSize(), 20.0f);
    EXPECT_EQ(label->position().x, 400.0f);
    EXPECT_EQ(label->position().y, 280.0f);
    EXPECT_EQ(label->anchorPoint().x, 0.5f);
    EXPECT_EQ(label->anchorPoint().y, 0.5f);

    // A long text wraps to the box width, left-aligned.
    eng::LabelTTF* wrapped = drawString(layer_, std::string(60, 'w') + " 狙击", {400, 240}, 20, 320);
    EXPECT_GT(wrapped->lines().size(), 1u);
    EXPECT_EQ(wrapped->contentSize().width, 320.0f);

    // A plain node, not a layer, to show that text can be put on any kind of node.
    eng::Node* holder = eng::Node::create();
    layer_->addChild(holder);
    EXPECT_EQ(drawString(holder, "好了快来试试吧", {10, 10}, 18, 260)->parent(), holder);
}

TEST_F(DrawHelpers, NumbersUseTheirFontDepthAndTopLeftCorner) {
    const struct {
        // Both helpers share one signature, so a function pointer lets the same checks run on
        // each.
        eng::LabelBMFont* (*draw)(eng::Layer*, int, float, eng::Vec2, int);
        const char* font;
        int z;
    } cases[] = {{addNumberLabel, "arial-unicode-26.fnt", 0}, {addBigNumberLabel, "futura-48.fnt", 10}};
    int tag = 40;
    for (const auto& c : cases) {
        // The labels of both rounds stay on the layer, so each needs its own tag, 41 and then 42;
        // otherwise showNumber could change the wrong one.
        eng::LabelBMFont* label = c.draw(layer_, -1250, 0.65f, {630, 440}, ++tag);
        ASSERT_NE(label, nullptr) << c.font;
        EXPECT_EQ(label->fntFile(), c.font);
        EXPECT_EQ(label->string(), "-1250");
        EXPECT_EQ(label->zOrder(), c.z);
        EXPECT_EQ(label->tag(), tag);
        EXPECT_EQ(label->scaleX(), 0.65f);
        // Anchor (0, 1) makes the position name the top left corner, so a number grows to the
        // right when it gains digits.
        EXPECT_EQ(label->anchorPoint().x, 0.0f);
        EXPECT_EQ(label->anchorPoint().y, 1.0f);
        EXPECT_EQ(label->position().x, 630.0f);

        showNumber(layer_, 88000, tag);
        EXPECT_EQ(label->string(), "88000");
    }
    showNumber(layer_, 5, 999); // no label with that tag: nothing happens
}

// A layer underneath that claims every touch it is offered.
class TouchCounter : public eng::Layer {
public:
    static TouchCounter* create() {
        return eng::adoptCreated(new TouchCounter, [](TouchCounter* l) { return l->init(); });
    }
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(eng::Touch&) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(DrawHelpers, TouchBlockerStopsTouchesFromReachingScreensBeneath) {
    // The process id in the name keeps test runs going on side by side out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("shell-blocker-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    eng::Image pixel{1, 1, {255, 255, 255, 255}};
    ASSERT_TRUE(eng::writePng(pixel, (folder / "huxi_h.png").string()));
    // The search paths are shared by the whole process, so they are kept here and put back at the
    // end.
    const auto searchPaths = eng::FileUtils::instance().searchPaths();
    eng::FileUtils::instance().addSearchPath(folder);

    TouchCounter* beneath = TouchCounter::create();
    layer_->addChild(beneath);
    eng::Layer* popup = eng::Layer::create();
    layer_->addChild(popup);
    step();
    // Sends the end along with the start, so that no touch is left down for the next one.
    auto touch = [](int id, eng::Vec2 at) {
        eng::Director::instance().touchDispatcher().touchesBegan({{id, at}});
        eng::Director::instance().touchDispatcher().touchesEnded({{id, at}});
    };
    touch(1, {400, 240});
    // Shows that touches do reach the layer without a blocker; the unchanged count further down
    // means something only because of this.
    EXPECT_EQ(beneath->began, 1);

    eng::Menu* blocker = addTouchBlocker(popup);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(popup->children().front(), blocker);
    step();
    // The picture is a single pixel, yet the middle and two opposite corners of the 800 by 480
    // screen must all be blocked.
    for (eng::Vec2 at : {eng::Vec2{400, 240}, eng::Vec2{1, 1}, eng::Vec2{799, 479}})
        touch(2, at);
    EXPECT_EQ(beneath->began, 1);

    // A hidden blocker must let touches through again, though it is still a child of the popup.
    blocker->setVisible(false);
    touch(3, {400, 240});
    EXPECT_EQ(beneath->began, 2);

    eng::FileUtils::instance().setSearchPaths(searchPaths);
    std::filesystem::remove_all(folder);
}

TEST(MinutesAndSeconds, AClockReadsAsMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        // 593 is 9 * 60 + 53. Seconds are padded to two digits, a negative time reads as zero, and
        // minutes run past 59 because there is no hour part.
        const char* text;
    } cases[] = {{593, "9:53"}, {7, "0:07"}, {60, "1:00"}, {0, "0:00"}, {-3, "0:00"}, {3600, "60:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(minutesAndSeconds(c.seconds), c.text) << c.seconds;
}

} // namespace
