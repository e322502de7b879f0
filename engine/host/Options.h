// The command line of the `sniper` executable.
#pragma once

#include "engine/base/Calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct Options {
    std::string assetDir; // empty: the pack built beside the executable
    std::string savePath; // empty: $XDG_DATA_HOME/sniper/progress.db
    std::optional<Date> date;
    std::optional<uint64_t> seed;
    bool headless = false;
    bool noRender = false;
    std::optional<uint64_t> frames;
    std::string scriptPath; // "-" reads standard input
    std::string screenshotPath;
    std::string dumpAtExitPath; // the state dump, written however the run ends
    bool autoplay = false;
    std::optional<int> missions;
    std::string shotsDir;       // with --autoplay: a screenshot of every screen the player passes
    std::string frameTimesPath; // each frame's number and main-thread milliseconds, one a line
    bool help = false;
};

struct OptionError {
    std::string message; // one line, naming the option
};

std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& args);
// The text of --help.
std::string optionsHelp();
// $XDG_DATA_HOME/sniper/progress.db, or ~/.local/share/sniper/progress.db.
std::string defaultSavePath();

} // namespace eng
