// The gamepad's focus and the mouse wheel on a list a finger would drag: a column of five
// buttons 160 points apart, of which three fit on the screen, scrolled a row at a time like the
// game's lists and held at its ends.
#include "engine/host/InputBindings.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/controls/ControlTargets.h"
#include "engine/controls/ScrollTargets.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace eng {
namespace {

constexpr float kRow = 160, kLimit = 320;

MenuItem* button(Vec2 at) {
    MenuItem* item = MenuItem::create([](MenuItem*) {});
    item->setContentSize({80, 40});
    item->setPosition(at);
    return item;
}

class ListScrollingTest : public ::testing::Test {
public:
    void SetUp() override {
        Director& d = Director::instance();
        d.reset();
        d.setDesignResolution({800, 480});
        scene = Scene::create();
        d.runWithScene(scene);
        d.mainLoop(1.0f / 60);
        view = Layer::create();
        scene->addChild(view);
        contents = Node::create();
        view->addChild(contents);
        std::vector<MenuItem*> items;
        for (int i = 0; i < 5; ++i)
            items.push_back(rows[i] = button({400, 360 - kRow * static_cast<float>(i)}));
        contents->addChild(Menu::createWithItems(items));
        setScrollFinder("test list", [this] {
            return std::vector<ScrollTarget>{{view, [this](ScrollWay way) { return scroll(way); }}};
        });
    }
    void TearDown() override {
        setScrollFinder("test list", {});
        bindings.focus().hide();
        Director::instance().reset();
        AutoreleasePool::current().drain();
    }
    bool scroll(ScrollWay way) {
        const float step = way == ScrollWay::Down ? kRow : way == ScrollWay::Up ? -kRow : 0;
        const float from = contents->positionY();
        const float to = std::clamp(from + step, 0.0f, kLimit);
        contents->setPositionY(to);
        return to != from;
    }
    void padPress(int button) {
        bindings.padButton(0, button, true);
        bindings.padButton(0, button, false);
    }
    void down() { padPress(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }
    void up() { padPress(SDL_CONTROLLER_BUTTON_DPAD_UP); }
    float offset() const { return contents->positionY(); }
    Node* focused() { return bindings.focus().focused(); }

    Scene* scene = nullptr;
    Layer* view = nullptr;
    Node* contents = nullptr;
    MenuItem* rows[5] = {};
    InputBindings bindings;
};

TEST_F(ListScrollingTest, TheDpadScrollsTheListOnlyPastTheRowsOnShowAndTheFocusFollowsIn) {
    up(); // shows the focus on the row nearest the centre
    ASSERT_EQ(focused(), rows[1]);
    // Rows on the screen that way: the focus moves, the list stays.
    up();
    EXPECT_EQ(focused(), rows[0]);
    down();
    down();
    EXPECT_EQ(focused(), rows[2]);
    EXPECT_EQ(offset(), 0);
    // Past the last row on the screen the list brings the next one in.
    down();
    EXPECT_EQ(offset(), kRow);
    EXPECT_EQ(focused(), rows[3]);
    EXPECT_EQ(worldCentreOf(focused()), Vec2(400, 40)); // where the focus was
    down();
    EXPECT_EQ(focused(), rows[4]);
    // At its end the list stays, and so does the focus.
    down();
    EXPECT_EQ(offset(), kLimit);
    EXPECT_EQ(focused(), rows[4]);
    // And back up the same way.
    for (int i = 0; i < 4; ++i)
        up();
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(focused(), rows[0]);
    up();
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(focused(), rows[0]);
}

TEST_F(ListScrollingTest, AButtonThatWayIsReachedBeforeTheListScrollsAndOnlyAtItsEnd) {
    // A button outside the list, far off to the side: the list scrolls first.
    MenuItem* aside = button({40, 20});
    scene->addChild(Menu::create({aside}));
    up();
    down();
    ASSERT_EQ(focused(), rows[2]);
    down();
    EXPECT_EQ(focused(), rows[3]);
    down();
    down();
    EXPECT_EQ(offset(), kLimit);
    EXPECT_EQ(focused(), aside);
    // The focus on it is not in the list: nothing scrolls from there.
    up();
    EXPECT_EQ(offset(), kLimit);
}

TEST_F(ListScrollingTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    struct Case {
        const char* name;
        std::function<void(ListScrollingTest&)> setUp;
        Vec2 at;
        int stepsUp;
        float offset;
    } cases[] = {
        {"a notch down over the list", [](ListScrollingTest&) {}, {400, 240}, -1, kRow},
        {"two notches down over a row's button", [](ListScrollingTest&) {}, {400, 200}, -2, kLimit},
        {"past its end", [](ListScrollingTest&) {}, {100, 100}, -5, kLimit},
        {"up at its start", [](ListScrollingTest&) {}, {400, 240}, 1, 0},
        {"beside the list",
         [](ListScrollingTest& t) {
             t.view->setContentSize({600, 480});
         },
         {700, 240},
         -1,
         0},
        {"under a pop-up",
         [](ListScrollingTest& t) {
             MenuItem* shield = MenuItem::create();
             shield->setContentSize({800, 480});
             shield->setPosition({400, 240});
             t.scene->addChild(Menu::create({shield}), 10);
         },
         {400, 240},
         -1,
         0},
        {"the list hidden", [](ListScrollingTest& t) { t.view->setVisible(false); }, {400, 240}, -1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setUp(*this);
        bindings.wheel(c.at, c.stepsUp, 0);
        EXPECT_EQ(offset(), c.offset) << c.name;
        TearDown();
    }
}

} // namespace
} // namespace eng
