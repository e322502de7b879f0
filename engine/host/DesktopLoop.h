// The desktop host: feeds the window's events to the game as a phone's input and runs
// frames at the director's rate in real time.
//
// Mouse button and finger: touches. Arrow keys or WASD: the phone tilted that way
// (accelerometer readings every frame). Escape or Backspace: the back key. Minimising and
// restoring the window: the app going to the background and coming back. Closing: quit.
#pragma once

namespace eng {

class Application;
class AutoPlayer;
class HostGraphics;
class ScriptPlayer;

// Returns the exit status once the window is closed, the script quits or the game ends.
int runDesktopLoop(Application& app, HostGraphics& graphics, ScriptPlayer* script,
                   AutoPlayer* autoplayer = nullptr);

} // namespace eng
