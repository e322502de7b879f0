/*
 * Feeds key, mouse and gamepad events into an InputBindings and checks what comes out in the
 * scene: touches logged by a Control, pressed menu items, a moved focus or a tilt. The fixture
 * puts a fresh scene on the shared Director and registers finders for "fire" and "scope", which
 * tell where a bound key's finger lands. From there the finger is an ordinary touch, so what lies
 * on top can take it. Events act at once, so apart from one beforeFrame call the tests run no
 * frame between an event and its check.
 */
#include "engine/host/InputBindings.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/controls/ControlTargets.h"
#include "engine/controls/MenuFocus.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

// An on-screen control like the scope's buttons: a 100 x 100 box that claims the touches that
// begin in it, before the layers underneath, and logs what it sees.
class Control final : public Layer {
public:
    static Control* make(std::vector<std::string>* log, std::string name, Vec2 at) {
        auto* c = adoptCreated(new Control, [](Control* c) { return c->init(); });
        c->log_ = log;
        c->name_ = std::move(name);
        c->setContentSize({100, 100});
        c->setPosition(at);
        c->setTouchMode(TouchMode::OneByOne);
        c->setTouchPriority(-1);
        c->setTouchEnabled(true);
        return c;
    }
    bool touchBegan(Touch& t) override {
        // Logging the point in the box's own coordinates makes the text independent of where the
        // box stands: a finger at its centre reads 50,50.
        const Vec2 local = convertToNodeSpace(t.location);
        if (!Rect{0, 0, 100, 100}.contains(local))
            return false;
        log_->push_back(name_ + " down " + std::to_string(int(local.x)) + "," + std::to_string(int(local.y)));
        return true;
    }
    void touchEnded(Touch&) override { log_->push_back(name_ + " up"); }

private:
    // Borrowed from the test, which must keep the vector alive for as long as the control can be
    // touched.
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// The callback keeps the bare name pointer and reads it on each press, so pass a string literal or
// something else that outlives the item.
MenuItem* button(std::vector<std::string>* log, const char* name, Vec2 at) {
    MenuItem* item =
        MenuItem::create([log, name](MenuItem*) { log->push_back(std::string(name) + " pressed"); });
    item->setContentSize({80, 40});
    item->setPosition(at);
    return item;
}

class InputBindingsTest : public ::testing::Test {
protected:
    // Resets the Director first because it is shared between tests.
    // KeysDoNothingWhereTheScreenHasNoSuchControl also calls this by hand, so it must work more
    // than once on the same fixture.
    void SetUp() override {
        Director& d = Director::instance();
        d.reset();
        scene = Scene::create();
        d.runWithScene(scene);
        d.mainLoop(1.0f / 60);
        fire = Control::make(&log, "fire", {650, 0});
        scene->addChild(fire);
        // The finder reads the fire member when it is asked, so after a repeated SetUp it answers
        // with the new control.
        setControlFinder("fire", [this] { return controlAtCentre(fire); });
        setControlFinder("scope", [this] { return std::optional<ControlTarget>({scene, {400, 240}}); });
    }
    // The finders capture this fixture, so they are cleared before it goes away. Fingers and focus
    // are let go while the scene still exists, and the pool is drained last, after the Director
    // has dropped the scene.
    void TearDown() override {
        setControlFinder("fire", {});
        setControlFinder("scope", {});
        bindings.fingers().releaseAll();
        bindings.focus().hide();
        Director::instance().reset();
        AutoreleasePool::current().drain();
    }
    void press(int32_t key) {
        bindings.key(key, true);
        bindings.key(key, false);
    }
    void padPress(int button) {
        bindings.padButton(0, button, true);
        bindings.padButton(0, button, false);
    }
    // A pop-up's touch shield: an item with no callback over the whole screen.
    void coverTheScreen() {
        MenuItem* shield = MenuItem::create();
        shield->setContentSize({800, 480});
        // Items are placed by their centre, so this one spans 0 to 800 across and 0 to 480 up.
        shield->setPosition({400, 240});
        scene->addChild(Menu::create({shield}), 10);
    }

    std::vector<std::string> log;
    Scene* scene = nullptr;
    Control* fire = nullptr;
    InputBindings bindings;
};

// The press lasts from key down to key up, and the right mouse button works the same control. The
// finder aims at the centre of the 100 x 100 box, hence 50,50.
TEST_F(InputBindingsTest, AHeldKeyIsAFingerHeldOnItsControl) {
    bindings.key(SDLK_SPACE, true);
    EXPECT_EQ(log, (std::vector<std::string>{"fire down 50,50"}));
    bindings.key(SDLK_SPACE, false);
    bindings.mouseButton(SDL_BUTTON_RIGHT, true);
    bindings.mouseButton(SDL_BUTTON_RIGHT, false);
    EXPECT_EQ(log, (std::vector<std::string>{"fire down 50,50", "fire up", "fire down 50,50", "fire up"}));
}

TEST_F(InputBindingsTest, KeysDoNothingWhereTheScreenHasNoSuchControl) {
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"no control for the action", [] {}},
        {"the control is hidden", [this] { fire->setVisible(false); }},
        {"the control left the scene", [this] { fire->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change();
        press(SDLK_LSHIFT); // no breath control anywhere
        press(SDLK_q);
        // In the first case fire is still on show, so Space would rightly log a touch there.
        if (std::string(c.name) != "no control for the action")
            press(SDLK_SPACE);
        EXPECT_TRUE(log.empty()) << c.name;
        TearDown();
        // The log belongs to the fixture and outlives the round, so its lines would count against
        // the next case.
        log.clear();
    }
}

TEST_F(InputBindingsTest, WhatCoversTheControlTakesTheKeysFinger) {
    coverTheScreen();
    press(SDLK_SPACE);
    EXPECT_TRUE(log.empty());
}

// The trigger is an axis treated as a button: 32767 presses, 20000 keeps the press and 0 ends it,
// which makes one down and one up.
TEST_F(InputBindingsTest, TheGamepadFiresOrElseRaisesTheScope) {
    padPress(SDL_CONTROLLER_BUTTON_A);
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000); // still pressed
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"fire down 50,50", "fire up", "fire down 50,50", "fire up"}));

    log.clear();
    fire->removeFromParent();
    std::vector<Vec2> raised;
    struct Field final : Layer {
        std::vector<Vec2>* at = nullptr;
        void touchesBegan(const std::vector<Touch*>& t) override { at->push_back(t.front()->location); }
    };
    Field* field = adoptCreated(new Field, [](Field* f) { return f->init(); });
    field->at = &raised;
    field->setTouchEnabled(true);
    scene->addChild(field);
    // With fire out of the scene, A goes to the "scope" finder's point, 400,240.
    padPress(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(raised, (std::vector<Vec2>{{400, 240}}));
}

// No button-up event arrives here. Removing pad 3 has to end the finger that pad 3 put down.
TEST_F(InputBindingsTest, AnUnpluggedGamepadLetsGoOfWhatItHeld) {
    bindings.padButton(3, SDL_CONTROLLER_BUTTON_A, true);
    bindings.padRemoved(3);
    EXPECT_EQ(log, (std::vector<std::string>{"fire down 50,50", "fire up"}));
}

TEST_F(InputBindingsTest, TheDpadFocusesButtonsAndAPressesTheFocusedOne) {
    // From the centre 400,240, "left" and "right" are both 200 away and "up" about 256. The first
    // step expects the tie to go to "left", which is listed first.
    Menu* menu = Menu::create({button(&log, "left", {200, 240}), button(&log, "right", {600, 240}),
                               button(&log, "up", {200, 400})});
    scene->addChild(menu);
    padPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); // shows the focus on the button nearest the centre
    ASSERT_NE(bindings.focus().focused(), nullptr);
    EXPECT_EQ(worldCentreOf(bindings.focus().focused()), Vec2(200, 240));
    padPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    padPress(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); // nothing further right: it stays
    EXPECT_EQ(worldCentreOf(bindings.focus().focused()), Vec2(600, 240));
    // A focused button comes before fire: the log shows only the item's press, though fire is on
    // the screen.
    padPress(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(log, (std::vector<std::string>{"right pressed"}));

    // The stick steps like the d-pad where nothing takes the tilt, once per push.
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(worldCentreOf(bindings.focus().focused()), Vec2(200, 240));
    // SDL's stick axis grows downwards while the scene's y grows upwards, so the negative value
    // moves the focus from y 240 to y 400.
    bindings.padAxis(0, SDL_CONTROLLER_AXIS_LEFTY, -32768); // up
    EXPECT_EQ(worldCentreOf(bindings.focus().focused()), Vec2(200, 400));

    // A real touch takes over from the focus.
    bindings.pointerUsed();
    EXPECT_EQ(bindings.focus().focused(), nullptr);
}

TEST_F(InputBindingsTest, TheFocusFramesTheBoxThatTakesTouches) {
    MenuItem* thin = button(&log, "thin", {400, 240});
    thin->setContentSize({100, 20});
    // The minimum widens only the side that falls short: 100 x 20 becomes 100 x 44. Around the
    // centre 400,240 that box starts at 350,218.
    thin->setMinTouchSize({44, 44});
    scene->addChild(Menu::create({thin}));
    padPress(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(bindings.focus().focused(), thin);
    // The frame's four bars lie just outside the 100 x 44 box, not the 100 x 20 picture.
    const float out = MenuFocus::kFrameMargin + MenuFocus::kFrameWidth;
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    // Relies on the frame being the scene's last child. The loop grows one rectangle around all
    // its bars, starting from limits that the first bar replaces.
    for (Node* bar : scene->children().back()->children()) {
        left = std::min(left, bar->position().x);
        bottom = std::min(bottom, bar->position().y);
        right = std::max(right, bar->position().x + bar->contentSize().width);
        top = std::max(top, bar->position().y + bar->contentSize().height);
    }
    EXPECT_EQ((Rect{left, bottom, right - left, top - bottom}),
              (Rect{350 - out, 218 - out, 100 + 2 * out, 44 + 2 * out}));
}

TEST_F(InputBindingsTest, AButtonUnderATouchShieldCannotBeFocused) {
    scene->addChild(Menu::create({button(&log, "beneath", {200, 240})}));
    padPress(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(bindings.focus().focused(), nullptr);
    coverTheScreen();
    // The shield came after the focus was set, and this is the step at which the covered button
    // must lose it.
    bindings.beforeFrame(false);
    EXPECT_EQ(bindings.focus().focused(), nullptr);
    padPress(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(bindings.focus().focused(), nullptr);
    padPress(SDL_CONTROLLER_BUTTON_A); // falls through to fire, which the shield takes
    EXPECT_TRUE(log.empty());
}

// A full tilt is 0.35 on an axis, and up is positive. Opposite keys add up to 0, and the stick
// scales: 16384 of 32767 is half, so 0.175. A value of 5000 would give about 0.05 if it were
// scaled too, far outside the 0.001 tolerance.
TEST_F(InputBindingsTest, TiltKeysAndTheStickTipThePhone) {
    struct Case {
        const char* name;
        std::function<void(InputBindings&)> hold;
        double x, y;
    } cases[] = {
        {"left", [](InputBindings& b) { b.key(SDLK_LEFT, true); }, -0.35, 0},
        {"w is up", [](InputBindings& b) { b.key(SDLK_w, true); }, 0, 0.35},
        {"left and right cancel",
         [](InputBindings& b) {
             b.key(SDLK_a, true);
             b.key(SDLK_RIGHT, true);
         },
         0, 0},
        {"stick half right and down",
         [](InputBindings& b) {
             b.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 16384);
             b.padAxis(0, SDL_CONTROLLER_AXIS_LEFTY, 32767);
         },
         0.175, -0.35},
        {"a stick near its centre is centred",
         [](InputBindings& b) { b.padAxis(0, SDL_CONTROLLER_AXIS_LEFTX, 5000); }, 0, 0},
    };
    for (const Case& c : cases) {
        // Nothing releases the held keys or the stick, so each case needs bindings of its own.
        InputBindings b;
        c.hold(b);
        EXPECT_NEAR(b.tilt().x, c.x, 1e-3) << c.name;
        EXPECT_NEAR(b.tilt().y, c.y, 1e-3) << c.name;
    }
}

} // namespace
} // namespace eng
