// The desktop window's events turned into a phone's input and a host's requests.
//
// Left mouse button and finger: touches. Keys, the right mouse button and gamepads: the
// bindings of InputBindings.h (fire, breath, shield, med kit, pause, tilt, the back and menu
// keys, the gamepad's focus over the buttons, the wheel over a list). Gamepads are opened as
// they are plugged in. Minimising the window or losing its focus: the app going to the
// background; restoring it or getting the focus back: coming back. F11: fullscreen on and off.
// F12: a screenshot. Closing: quit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class HostGraphics;
class InputBindings;
class ScriptHost;

// What the window's own keys ask of the desktop host, beyond the game's input.
class DesktopControls {
public:
    virtual ~DesktopControls() = default;
    virtual void toggleFullscreen() = 0;
    virtual void writeScreenshot() = 0;
};

class DesktopEvents {
public:
    // `host` takes background, foreground and quit; `controls` the window's keys; `bindings`
    // the keys, mouse buttons and gamepads that stand for the player's hands.
    DesktopEvents(HostGraphics& graphics, ScriptHost& host, DesktopControls& controls,
                  InputBindings& bindings)
        : graphics_(graphics), host_(host), controls_(controls), bindings_(bindings) {}
    // Closes the gamepads it opened.
    ~DesktopEvents();
    DesktopEvents(const DesktopEvents&) = delete;
    DesktopEvents& operator=(const DesktopEvents&) = delete;

    // Handles every event waiting in SDL's queue.
    void pump();
    void handle(const SDL_Event& e);
    // Gamepads open now.
    std::size_t openGamepads() const { return gamepads_.size(); }

private:
    void handleWindow(const SDL_Event& e);
    void handleKey(const SDL_Event& e);
    void handleGamepad(const SDL_Event& e);

    HostGraphics& graphics_;
    ScriptHost& host_;
    DesktopControls& controls_;
    InputBindings& bindings_;
    bool mouseDown_ = false;
    std::map<int32_t, _SDL_GameController*> gamepads_; // by joystick instance id
};

} // namespace eng
