/*
 * Feeds SDL events to DesktopEvents and compares, in order, what they cause. One Log plays every
 * receiving part: script host, desktop controls, keypad receiver and touch receiver, the last two
 * through the Director's dispatchers. Window, frame and design resolution are all 800 x 480, so a
 * mouse position maps to a design point with only y turned over. Most tests hand over events built
 * in memory, while the gamepad test drives a virtual joystick and lets DesktopEvents pump SDL's
 * own queue.
 */
#include "engine/host/DesktopEvents.h"

#include "engine/controls/ControlTargets.h"
#include "engine/controls/ScrollTargets.h"
#include "engine/core/Director.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/InputBindings.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/input/InputReceivers.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

class CountingRenderer final : public Renderer {
public:
    void beginFrame(Size) override { startCounting(); }
    void endFrame() override { finishCounting(); }
};

// The drawable size equals the design resolution set in the fixture, so the expected coordinates
// need no scaling.
class WindowOf800x480 final : public HostGraphics {
public:
    Renderer& renderer() override { return renderer_; }
    Size drawableSize() const override { return {800, 480}; }
    void present() override {}
    bool writeScreenshot(const std::string&) override { return false; }

private:
    CountingRenderer renderer_;
};

// Everything the window's events ask for, in order.
class Log final : public ScriptHost,
                  public DesktopControls,
                  public KeypadReceiver,
                  public TargetedTouchReceiver {
public:
    void enterBackground() override { entries.push_back("background"); }
    void enterForeground() override { entries.push_back("foreground"); }
    void writeShot(const std::string&) override { entries.push_back("shot"); }
    void writeDump(const std::string&) override { entries.push_back("dump"); }
    void quit() override { entries.push_back("quit"); }
    void toggleFullscreen() override { entries.push_back("fullscreen"); }
    void writeScreenshot() override { entries.push_back("screenshot"); }
    void keyBackClicked() override { entries.push_back("back"); }
    void keyMenuClicked() override { entries.push_back("menu"); }
    bool touchBegan(Touch& t) override { return touch("began", t); }
    void touchMoved(Touch& t) override { touch("moved", t); }
    void touchEnded(Touch& t) override { touch("ended", t); }

    std::vector<std::string> entries;

private:
    bool touch(const char* what, const Touch& t) {
        // Coordinates are cut to whole numbers, which keeps the expected strings exact.
        entries.push_back(std::string(what) + " " + std::to_string(static_cast<int>(t.location.x)) + "," +
                          std::to_string(static_cast<int>(t.location.y)));
        // touchBegan returns this as its claim to the touch; touchMoved and touchEnded ignore it.
        return true;
    }
};

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    // SDL sets this flag on the key-downs it repeats while a key is held, which lets the F11 case
    // tell one press from a long one.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Motion and button events use different members of the SDL_Event union, so the position goes into
// the one that fits the type. The motion's button state stays zero: a drag is known only from the
// button-down fed before it.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

class DesktopEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::instance();
        // Reset comes first, so the sizes and the log are set on a fresh Director.
        d.reset();
        d.setDesignResolution({800, 480});
        d.setFrameSize({800, 480});
        d.keypadDispatcher().add(&log);
        d.touchDispatcher().addTargetedReceiver(&log, 0, true);
    }
    void TearDown() override {
        Director& d = Director::instance();
        // The dispatchers were given a pointer to a member of this fixture, so the log is taken
        // out before the fixture goes away.
        d.keypadDispatcher().remove(&log);
        d.touchDispatcher().removeReceiver(&log);
        d.reset();
    }

    // Makes a new DesktopEvents for each call, so what it remembers of one case does not reach the
    // next. The log and the bindings are the fixture's and do carry over: the result is everything
    // logged since the last clear.
    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        DesktopEvents desktop(window, log, log, bindings);
        for (const SDL_Event& e : events)
            desktop.handle(e);
        return log.entries;
    }

    WindowOf800x480 window;
    Log log;
    InputBindings bindings;
};

TEST_F(DesktopEventsTest, EachEventAsksForWhatItMeans) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    // SDL counts y from the top and the touches from the bottom: a press at y 80 in the window is
    // logged at 480 - 80 = 400. Each way of losing the window (focus, minimising, hiding) is
    // paired with its own way back.
    const std::vector<Case> cases = {
        {"F11", {key(SDLK_F11)}, {"fullscreen"}},
        {"F12", {key(SDLK_F12)}, {"screenshot"}},
        {"held F11 toggles once", {key(SDLK_F11), key(SDLK_F11, true), key(SDLK_F11, true)}, {"fullscreen"}},
        {"focus lost and back",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         {"background", "foreground"}},
        {"minimised and restored",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
         {"background", "foreground"}},
        {"hidden and shown",
         {windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN)},
         {"background", "foreground"}},
        {"moving the window is nothing", {windowEvent(SDL_WINDOWEVENT_MOVED)}, {}},
        {"back keys", {key(SDLK_ESCAPE), key(SDLK_BACKSPACE), key(SDLK_AC_BACK)}, {"back", "back", "back"}},
        {"menu key", {key(SDLK_F1)}, {"menu"}},
        {"other keys are nothing", {key(SDLK_F10), key(SDLK_q)}, {}},
        {"closing", {quitEvent()}, {"quit"}},
        {"mouse is a finger, origin at the bottom",
         {mouse(SDL_MOUSEBUTTONDOWN, 100, 80), mouse(SDL_MOUSEMOTION, 120, 80),
          mouse(SDL_MOUSEBUTTONUP, 120, 80)},
         {"began 100,400", "moved 120,400", "ended 120,400"}},
        {"mouse moves without a button are nothing", {mouse(SDL_MOUSEMOTION, 120, 80)}, {}},
        {"the right button does nothing where there is no fire button",
         {mouse(SDL_MOUSEBUTTONDOWN, 300, 80, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONUP, 300, 80, SDL_BUTTON_RIGHT)},
         {}},
    };
    for (const Case& c : cases) {
        log.entries.clear();
        EXPECT_EQ(feed(c.events), c.expected) << c.name;
    }
}

// A positive y means the wheel turned away from the user. With the flipped direction SDL reports
// the opposite sign, so -1 flipped has to count as one step up.
SDL_Event wheel(int x, int y, int stepsUp, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = stepsUp;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

TEST_F(DesktopEventsTest, TheWheelScrollsTheListUnderThePointer) {
    // A list over the left half of the screen that logs its steps.
    Director& d = Director::instance();
    Scene* scene = Scene::create();
    Layer* list = Layer::create();
    // The list covers x from 0 to 400, so the pointer at 100 is over it and the one at 600 is
    // beside it.
    list->setContentSize({400, 480});
    scene->addChild(list);
    d.runWithScene(scene);
    d.mainLoop(1.0f / 60);
    // The finder outlives this statement under its name and refers to the local `list`, so it must
    // be taken off before the test returns.
    setScrollFinder("logged", [&] {
        return std::vector<ScrollTarget>{{list, [&](ScrollWay way) {
                                              log.entries.push_back(way == ScrollWay::Up ? "up" : "down");
                                              return true;
                                          }}};
    });
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"towards the player", {wheel(100, 80, -1)}, {"down"}},
        {"away, two notches", {wheel(100, 80, 2)}, {"up", "up"}},
        {"flipped", {wheel(100, 80, -1, true)}, {"up"}},
        {"beside the list", {wheel(600, 80, -1)}, {}},
    };
    for (const Case& c : cases) {
        log.entries.clear();
        EXPECT_EQ(feed(c.events), c.expected) << c.name;
    }
    // An empty function under the same name clears the finder. The loop above uses EXPECT, so a
    // failed case does not skip this.
    setScrollFinder("logged", {});
}

} // namespace
} // namespace eng

namespace eng {
namespace {

// The fire bindings of real SDL events, a gamepad among them through SDL's game-controller
// layer: a virtual joystick that SDL takes for a game controller, plugged in and out while the
// events are pumped.
class DesktopFireButtonTest : public DesktopEventsTest {
protected:
    // The base SetUp must run first, because it resets the Director that the scene is then given
    // to. A failed SDL start is only noted in `ready`, since the mouse test does not need a
    // gamepad.
    void SetUp() override {
        DesktopEventsTest::SetUp();
        ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        // The lambda reads fireButton when it is called, so it may be registered before the node
        // is made. The point (700, 50) is where the touches are expected to land.
        setControlFinder("fire", [this]() -> std::optional<ControlTarget> {
            return ControlTarget{fireButton.get(), {700, 50}};
        });
        Director& d = Director::instance();
        Scene* scene = Scene::create();
        fireButton = Node::create();
        scene->addChild(fireButton.get());
        d.runWithScene(scene);
        d.mainLoop(1.0f / 60);
    }
    // Undoes SetUp from the outside in: the finder goes first because it holds `this`, then held
    // fingers are let go while the log is still registered, and the base takes the log out last.
    // The subsystem is quit only if it was started, as SDL counts the starts.
    void TearDown() override {
        setControlFinder("fire", {});
        bindings.fingers().releaseAll();
        if (ready)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        DesktopEventsTest::TearDown();
    }
    int attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // One bit for each button or axis, from bit 0 up: with six axes the axis mask is (1 << 6)
        // - 1 = 63.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "test pad";
        // Gives the device index, or a negative number on failure.
        return SDL_JoystickAttachVirtualEx(&desc);
    }

    bool ready = false;
    // Stands for the fire button; the log takes the touches it would claim.
    RefPtr<Node> fireButton;
};

TEST_F(DesktopFireButtonTest, TheRightMouseButtonFiresWhileTheLeftDrags) {
    feed({mouse(SDL_MOUSEBUTTONDOWN, 100, 400), mouse(SDL_MOUSEBUTTONDOWN, 300, 80, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEMOTION, 120, 400), mouse(SDL_MOUSEBUTTONUP, 300, 80, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONUP, 120, 400)});
    // The right button's touch lands on the fire button's point and not at the pointer's (300,
    // 80). The two fingers are independent: the drag moves while the fire button is held, and goes
    // on after it is let go.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"began 100,80", "began 700,50", "moved 120,80",
                                                     "ended 700,50", "ended 120,80"}));
}

TEST_F(DesktopFireButtonTest, APluggedInGamepadFiresAndLetsGoWhenUnplugged) {
    if (!ready)
        GTEST_SKIP() << "no game-controller subsystem: " << SDL_GetError();
    // One object serves the whole test, unlike in feed, because it must keep the gamepad open and
    // its finger down from one pump to the next.
    DesktopEvents desktop(window, log, log, bindings);
    const int index = attach();
    ASSERT_GE(index, 0) << SDL_GetError();
    // Attaching queues a device-added event; taking it from the queue is what opens the gamepad.
    desktop.pump();
    ASSERT_EQ(desktop.openGamepads(), 1u);

    // The test's own handle, used to set the state of the virtual device.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The update turns the state just set into SDL events, which the next pump delivers. Without
    // it a press followed by a release would leave no trace of the press.
    SDL_JoystickUpdate();
    desktop.pump();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickUpdate();
    desktop.pump();
    // The largest axis value, a trigger pulled all the way. It is not let go, so the log ends with
    // an open "began".
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickUpdate();
    desktop.pump();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"began 700,50", "ended 700,50", "began 700,50"}));

    // Unplugged with the trigger still pulled: its finger lifts.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    desktop.pump();
    EXPECT_EQ(desktop.openGamepads(), 0u);
    // No release of the trigger was ever sent, so this "ended" comes from the unplugging alone.
    // The count of four shows that the finger lifts just once.
    EXPECT_EQ(log.entries.back(), "ended 700,50");
    EXPECT_EQ(log.entries.size(), 4u);
}

} // namespace
} // namespace eng
