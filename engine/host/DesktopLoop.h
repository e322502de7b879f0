// The desktop host: feeds the window's events to the game as a phone's input (InputBindings.h
// lists the keys) and runs frames at the director's rate in real time.
#pragma once

#include <filesystem>
#include <functional>

namespace eng {

class Application;
class AutoPlayer;
class FrameTimes;
class HostGraphics;
class ScriptPlayer;

// Returns the exit status once the window is closed, the script quits, the game ends or
// `stopRequested` says so (checked between frames). F12 writes its screenshots into
// `screenshotFolder`.
int runDesktopLoop(Application& app, HostGraphics& graphics, const std::filesystem::path& screenshotFolder,
                   ScriptPlayer* script, AutoPlayer* autoplayer, const std::function<bool()>& stopRequested,
                   FrameTimes* times = nullptr);

} // namespace eng
