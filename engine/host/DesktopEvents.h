// The desktop window's events turned into a phone's input and a host's requests.
//
// Mouse button and finger: touches. Arrow keys or WASD: the phone tilted that way (reported
// every frame by reportTilt). Escape or Backspace: the back key; F1: the menu key. Minimising
// the window or losing its focus: the app going to the background; restoring it or getting
// the focus back: coming back. F11: fullscreen on and off. F12: a screenshot. Closing: quit.
#pragma once

union SDL_Event;

namespace eng {

class HostGraphics;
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
    // `host` takes background, foreground and quit; `controls` the window's keys.
    DesktopEvents(HostGraphics& graphics, ScriptHost& host, DesktopControls& controls)
        : graphics_(graphics), host_(host), controls_(controls) {}

    // Handles every event waiting in SDL's queue.
    void pump();
    void handle(const SDL_Event& e);
    // The phone reports its attitude all the time; the keys stand in for tipping it.
    void reportTilt();

private:
    void handleWindow(const SDL_Event& e);
    void handleKey(const SDL_Event& e);

    HostGraphics& graphics_;
    ScriptHost& host_;
    DesktopControls& controls_;
    bool mouseDown_ = false;
};

} // namespace eng
