// The desktop host: feeds the window's events to the game as a phone's input (DesktopEvents.h
// lists the keys) and runs frames at the director's rate in real time.
#pragma once

#include <filesystem>

namespace eng {

class Application;
class AutoPlayer;
class FrameTimes;
class HostGraphics;
class ScriptPlayer;

// Returns the exit status once the window is closed, the script quits or the game ends. F12
// writes its screenshots into `screenshotFolder`.
int runDesktopLoop(Application& app, HostGraphics& graphics, const std::filesystem::path& screenshotFolder,
                   ScriptPlayer* script, AutoPlayer* autoplayer = nullptr, FrameTimes* times = nullptr);

} // namespace eng
