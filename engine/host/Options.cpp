/*
 * Turns the command line into an Options value or a one-line error, and supplies the help text and
 * the default save path. parseOptions walks the arguments once, storing each option as it comes,
 * and stops at the first one it cannot accept. Options that depend on others are checked only
 * after the walk, so their order on the command line does not matter. Nothing is opened or created
 * here; paths are only recorded.
 */
#include "engine/host/Options.h"

#include <charconv>
#include <cstdlib>

namespace eng {

namespace {

// Takes plain decimal digits only. A sign or a leading space gives no number, "12x" stops short of
// the end, and a value above 64 bits reports an error, so all of these return nullopt.
std::optional<uint64_t> parseCount(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

std::string optionsHelp() {
    return "usage: sniper [options]\n"
           "  --assets DIR        the asset pack (default: the pack built beside the executable,\n"
           "                      or the one installed in ../share/sniper/assets from it)\n"
           "  --save FILE         the progress store (default: $XDG_DATA_HOME/sniper/progress.db)\n"
           "  --date YYYY-MM-DD   the local date the game sees (default: today)\n"
           "  --seed N            seed of the random generator (default: from the clock)\n"
           "  --headless          no window, no sound device, simulated time, as fast as possible\n"
           "  --no-render         with --headless: no drawing at all\n"
           "  --frames N          with --headless: stop after N frames (default: when the script ends)\n"
           "  --script FILE       input commands, one a line ('-' reads standard input)\n"
           "  --screenshot FILE   with --headless: write the last frame as a PNG when the run ends\n"
           "  --dump-at-exit FILE write the state dump when the run ends, however it ends\n"
           "  --autoplay          a built-in player plays the game\n"
           "  --missions N        with --autoplay: end once N missions have ended\n"
           "  --shots DIR         with --autoplay: write a screenshot of every screen it passes\n"
           "  --frame-times FILE  each frame's number and main-thread milliseconds, tab-separated\n"
           "  --help              this text\n";
}

std::string defaultSavePath() {
    // A variable that is set but empty counts as unset, here and for HOME. With neither, the path
    // is relative to the working directory, under "./.local/share".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/sniper/progress.db";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/sniper/progress.db";
}

std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken as it stands, which lets "-" through for --script, and also a text
        // that begins with dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        // arg still refers to the option itself after value has moved i, so the message names the
        // option and not its value.
        auto missing = [&] { return OptionError{"option " + arg + " needs a value"}; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-render") {
            options.noRender = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help does not end the walk: a later bad argument still gives an error instead.
            options.help = true;
        } else if (arg == "--assets" || arg == "--save" || arg == "--script" || arg == "--screenshot" ||
                   arg == "--shots" || arg == "--dump-at-exit") {
            // The chain below picks the field by name, and its last arm takes whatever is left. An
            // option added to the condition above needs an arm of its own, or its value lands in
            // dumpAtExitPath. Given twice, an option keeps its last value.
            auto v = value();
            if (!v || v->empty())
                return missing();
            (arg == "--assets"       ? options.assetDir
             : arg == "--save"       ? options.savePath
             : arg == "--script"     ? options.scriptPath
             : arg == "--screenshot" ? options.screenshotPath
             : arg == "--shots"      ? options.shotsDir
                                     : options.dumpAtExitPath) = *v;
        } else if (arg == "--frame-times") {
            auto v = value();
            if (!v || v->empty())
                return missing();
            options.frameTimesPath = *v;
        } else if (arg == "--date") {
            auto v = value();
            if (!v)
                return missing();
            // An unreadable date leaves the field empty, which is told apart from an absent option
            // only by the check that follows at once.
            options.date = parseDate(*v);
            if (!options.date)
                return OptionError{"option --date: '" + *v + "' is not a date YYYY-MM-DD"};
        } else if (arg == "--seed" || arg == "--frames" || arg == "--missions") {
            auto v = value();
            if (!v)
                return missing();
            auto n = parseCount(*v);
            // Seed and frames may be 0 or any 64-bit count, but missions must lie in 1 to 1000000,
            // which also keeps the later cast to int from losing anything.
            if (!n || (arg == "--missions" && (*n == 0 || *n > 1000000)))
                return OptionError{"option " + arg + ": '" + *v + "' is not a valid count"};
            if (arg == "--seed")
                options.seed = *n;
            else if (arg == "--frames")
                options.frames = *n;
            else
                options.missions = static_cast<int>(*n);
        } else {
            return OptionError{"unknown option " + arg};
        }
    }
    if (!options.headless) {
        // Pairs each option's presence with its name, and the first one set is reported. For
        // --frames it is presence that counts, so "--frames 0" without --headless is refused too.
        for (auto [set, name] :
             {std::pair{options.noRender, "--no-render"}, std::pair{options.frames.has_value(), "--frames"},
              std::pair{!options.screenshotPath.empty(), "--screenshot"}})
            if (set)
                return OptionError{std::string("option ") + name + " needs --headless"};
    }
    if (options.missions && !options.autoplay)
        return OptionError{"option --missions needs --autoplay"};
    if (!options.shotsDir.empty() && !options.autoplay)
        return OptionError{"option --shots needs --autoplay"};
    return options;
}

} // namespace eng
