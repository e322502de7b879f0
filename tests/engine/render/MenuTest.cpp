/*
 * Sends touches through the Director's dispatcher at chosen points and checks which menu item
 * activates and which touches fall through to a layer beneath. The fixture puts a claiming layer
 * and a two-item menu into the running scene; item callbacks append names to a shared log, and the
 * layer counts the touches it is offered. A test drives down, move and up in that order, then
 * compares the log, the count and the items' selected state. Later tests add sprite, toggle and
 * enlarged-box items to the same menu.
 */
#include "../scene/SceneFixture.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"

#include <string>
#include <vector>

namespace {

using namespace eng;

// A plain item with a 100 x 50 box, centred at `at`.
MenuItem* boxItem(Vec2 at, std::vector<std::string>& log, const std::string& name) {
    // The callback keeps a reference to the log but its own copy of the name, so the log must
    // outlive the item. The fixture's log does, since the scene is torn down before the fixture's
    // members go.
    MenuItem* item = MenuItem::create([&log, name](MenuItem*) { log.push_back(name); });
    item->setContentSize({100, 50});
    item->setPosition(at);
    return item;
}

// A layer beneath every menu that claims every touch, to see which touches get past the menu.
class CatchAllLayer : public Layer {
public:
    static CatchAllLayer* create() {
        return adoptCreated(new CatchAllLayer, [](CatchAllLayer* l) { return l->init(); });
    }
    // Returning true claims the touch. The count rises once per touch that nothing ahead of the
    // layer has swallowed, so 0 means the menu took it.
    bool touchBegan(Touch&) override {
        ++began;
        return true;
    }
    int began = 0;
};

class MenuTouches : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        beneath_ = CatchAllLayer::create();
        beneath_->setTouchMode(Layer::TouchMode::OneByOne);
        beneath_->setTouchEnabled(true);
        scene_->addChild(beneath_);
        // With centres at 200 and 500 and a width of 100, item a spans x 150 to 250 and b spans
        // 450 to 550, both y 175 to 225. A point such as (350, 200) therefore hits neither.
        menu_ = Menu::create({boxItem({200, 200}, log_, "a"), boxItem({500, 200}, log_, "b")});
        scene_->addChild(menu_);
        step(1);
    }
    // The index follows creation order, 0 for a and 1 for b. The cast is unchecked and relies on
    // the menu's children being menu items.
    MenuItem* item(size_t i) const { return static_cast<MenuItem*>(menu_->children()[i]); }
    // All three helpers use touch id 1, so a down, its moves and its up are one finger. End one
    // touch before beginning the next.
    static void down(Vec2 p) { Director::instance().touchDispatcher().touchesBegan({{1, p}}); }
    static void move(Vec2 p) { Director::instance().touchDispatcher().touchesMoved({{1, p}}); }
    static void up(Vec2 p) { Director::instance().touchDispatcher().touchesEnded({{1, p}}); }

    CatchAllLayer* beneath_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<std::string> log_;
};

// One finger's path and its expected outcome. The path must not be empty, because its first point
// is the down and its last the up.
struct TouchPath {
    const char* name;
    std::vector<Vec2> points; // down, moves..., up
    std::vector<std::string> activated;
    int reachedBeneath;
};

class MenuTouchPaths : public MenuTouches, public ::testing::WithParamInterface<TouchPath> {};

TEST_P(MenuTouchPaths, ActivateOnlyWhenEndingInsideTheItemBegunOn) {
    const TouchPath& path = GetParam();
    down(path.points.front());
    // Points strictly between the first and last become moves. A two-point path such as "tap"
    // sends none, so the up itself must decide whether the item activates.
    for (size_t i = 1; i + 1 < path.points.size(); ++i)
        move(path.points[i]);
    up(path.points.back());
    EXPECT_EQ(log_, path.activated);
    EXPECT_EQ(beneath_->began, path.reachedBeneath);
    // Whatever the path, no item may stay highlighted once the touch has ended.
    EXPECT_FALSE(item(0)->isSelected());
    EXPECT_FALSE(item(1)->isSelected());
}

// "edge_counts" begins and ends on opposite corners of a's box, (150, 175) and (250, 225), so the
// edges belong to the box. A touch begun outside is never picked up by the menu, while one begun
// on a stays swallowed wherever it ends. The names become test name suffixes, so they must be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTouchPaths,
    ::testing::Values(TouchPath{"tap", {{200, 200}, {200, 200}}, {"a"}, 0},
                      TouchPath{"edge_counts", {{150, 175}, {250, 225}}, {"a"}, 0},
                      TouchPath{"begin_outside_move_in", {{350, 200}, {200, 200}, {200, 200}}, {}, 1},
                      TouchPath{"move_out_and_end_outside", {{200, 200}, {400, 400}, {400, 400}}, {}, 0},
                      TouchPath{
                          "move_out_and_back", {{200, 200}, {400, 400}, {210, 190}, {210, 190}}, {"a"}, 0},
                      TouchPath{"end_on_another_item", {{200, 200}, {500, 200}, {500, 200}}, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuTouches, SelectedWhileTheTouchIsInside) {
    down({200, 200});
    EXPECT_TRUE(item(0)->isSelected());
    // The menu tracks the item the touch began on; the selected state then follows whether the
    // finger is inside that item's box.
    EXPECT_EQ(menu_->trackedItem(), item(0));
    move({400, 400});
    EXPECT_FALSE(item(0)->isSelected());
    move({200, 210});
    EXPECT_TRUE(item(0)->isSelected());
    up({200, 210});
    EXPECT_FALSE(item(0)->isSelected());
}

TEST_F(MenuTouches, HiddenMenusHiddenItemsAndDisabledItemsTakeNoTouch) {
    item(0)->setVisible(false);
    item(1)->setEnabled(false);
    down({200, 200});
    up({200, 200});
    down({500, 200});
    up({500, 200});
    // Shown again so that the next touch is refused on account of the menu's visibility and not
    // the item's.
    item(0)->setVisible(true);
    menu_->setVisible(false);
    down({200, 200});
    up({200, 200});
    menu_->setVisible(true);
    scene_->setVisible(false); // an ancestor hidden
    down({200, 200});
    up({200, 200});
    EXPECT_TRUE(log_.empty());
    // Four downs were sent, one for each obstacle, and each must reach the layer. Hiding the scene
    // stops the menu but not this layer, which still counts the fourth.
    EXPECT_EQ(beneath_->began, 4);
}

TEST_F(MenuTouches, TransparentItemsAndItemsWithoutCallbackStillSwallow) {
    MenuItem* shield = MenuItem::create();
    // Anchored at its corner, the shield covers 800 x 480 from the origin, so (700, 400) hits it
    // although neither a nor b is there.
    shield->setAnchorPoint({0, 0});
    shield->setContentSize({800, 480});
    shield->setOpacity(0);
    Menu* shieldMenu = Menu::create({shield});
    scene_->addChild(shieldMenu);
    down({700, 400});
    up({700, 400});
    EXPECT_EQ(beneath_->began, 0);
    // The later menu goes first among equals, so it shields the items below it too.
    down({200, 200});
    up({200, 200});
    EXPECT_TRUE(log_.empty());
}

TEST_F(MenuTouches, ACallbackMayRemoveItsOwnMenu) {
    item(0)->setCallback([this](MenuItem* sender) {
        log_.push_back("removed");
        // item() reads through menu_, so it has to be used before the removal; menu_ must not be
        // followed afterwards.
        EXPECT_EQ(sender, item(0));
        menu_->removeFromParent();
    });
    down({200, 200});
    up({200, 200});
    step(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"removed"}));
    // What remains is the layer beneath.
    EXPECT_EQ(scene_->childCount(), 1u);
}

TEST_F(MenuTouches, ImageItemsShowTheSelectedImageWhilePressed) {
    Node* normal = Node::create();
    normal->setContentSize({60, 30});
    Node* pressed = Node::create();
    pressed->setContentSize({60, 30});
    MenuItemSprite* sprite =
        MenuItemSprite::create(normal, pressed, [this](MenuItem*) { log_.push_back("s"); });
    sprite->setPosition(400, 400);
    menu_->addChild(sprite);
    // The item takes its size from its image, so (400, 400) falls inside its 60 x 30 box.
    EXPECT_EQ(sprite->contentSize(), (Size{60, 30}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    down({400, 400});
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    up({400, 400});
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(log_, (std::vector<std::string>{"s"}));
    // Opacity has to reach both images, including the one hidden at the moment, or a press would
    // bring back an opaque picture.
    sprite->setOpacity(0);
    EXPECT_EQ(normal->opacity(), 0);
    EXPECT_EQ(pressed->opacity(), 0);
}

TEST_F(MenuTouches, ToggleSwitchesBeforeItsCallbackAndCanBeSet) {
    std::vector<size_t> states;
    MenuItemToggle* toggle = MenuItemToggle::create(
        {boxItem({0, 0}, log_, "on"), boxItem({0, 0}, log_, "off")},
        [&](MenuItem* sender) { states.push_back(static_cast<MenuItemToggle*>(sender)->selectedIndex()); });
    toggle->setPosition(400, 400);
    menu_->addChild(toggle);
    EXPECT_EQ(toggle->selectedIndex(), 0u);
    EXPECT_EQ(toggle->contentSize(), (Size{100, 50}));
    down({400, 400});
    up({400, 400});
    down({400, 400});
    up({400, 400});
    // The callback sees the index after the switch: the first tap goes from 0 to 1, and the second
    // wraps from 1 back to 0.
    EXPECT_EQ(states, (std::vector<size_t>{1, 0}));
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->selectedIndex(), 1u);
    // The selected sub-item alone is a child of the toggle; the other stays in the list without a
    // parent.
    EXPECT_EQ(toggle->selectedItem()->parent(), toggle);
    EXPECT_EQ(toggle->subItems()[0]->parent(), nullptr);
    EXPECT_EQ(states.size(), 2u); // setting the state calls nothing
    EXPECT_TRUE(log_.empty());    // sub-items' own callbacks are not the toggle's
}

TEST_F(MenuTouches, MenusGoBeforeLayersOfAnyOrdinaryPriority) {
    // Touch is off while the priority changes, so the layer is enabled with -127 already set.
    beneath_->setTouchEnabled(false);
    beneath_->setTouchPriority(-127);
    beneath_->setTouchEnabled(true);
    down({200, 200});
    up({200, 200});
    EXPECT_EQ(log_, (std::vector<std::string>{"a"}));
    EXPECT_EQ(beneath_->began, 0);
}

} // namespace

TEST_F(MenuTouches, AMinimumTouchSizeGrowsTheBoxAboutTheCentreButNotThePicture) {
    // A 100 x 20 item that takes touches over 100 x 44 (and 44 wide where it is narrower).
    MenuItem* thin = boxItem({300, 400}, log_, "thin");
    thin->setContentSize({100, 20});
    thin->setScale(0.5f); // 50 x 10 on the screen
    menu_->addChild(thin);
    step(1);
    const struct {
        Vec2 at;
        bool presses;
    } cases[] = {
        {{300, 400}, true},  {{300, 404}, true},  // on the picture
        {{300, 421}, true},  {{300, 379}, true},  // between the picture's edge and the box's
        {{277, 400}, true},  {{323, 400}, true},  // 50 wide already: the width stays
        {{300, 423}, false}, {{300, 377}, false}, // beyond the box
        {{270, 400}, false}, {{330, 400}, false},
    };
    // The minimum counts in screen units, after scaling. The picture covers 50 x 10 about (300,
    // 400); its width already exceeds 44 and stays, while its height grows to 44, giving y 378 to
    // 422. Hence 421 presses and 423 does not.
    thin->setMinTouchSize({44, 44});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        log_.clear();
        down(c.at);
        up(c.at);
        EXPECT_EQ(log_.size(), c.presses ? 1u : 0u);
    }
    EXPECT_EQ(thin->worldTouchBox(), (Rect{275, 378, 50, 44}));
    EXPECT_EQ(thin->contentSize(), (Size{100, 20})); // the picture keeps its size
    thin->setScale(0);                               // scaling in from nothing: not there to hit yet
    log_.clear();
    // This point lies inside the former 44-high box, so it would press if the minimum still
    // applied at scale 0.
    down({300, 410});
    up({300, 410});
    EXPECT_TRUE(log_.empty());
    thin->setScale(0.5f);
    // A zero minimum turns the enlargement off, so (300, 421), which pressed before, now misses
    // the picture's y range of 395 to 405.
    thin->setMinTouchSize({0, 0});
    log_.clear();
    down({300, 421});
    up({300, 421});
    EXPECT_TRUE(log_.empty()) << "without a minimum the box is the picture's";
}
