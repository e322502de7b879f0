// Runs the `sniper` executable in a fresh temporary folder and collects what it left.
#pragma once

#include "engine/host/Json.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A headless run without drawing, on a fixed date and seed, reading its script from standard input.
inline const std::vector<std::string> kHeadlessArgs = {"--headless", "--no-render", "--date",   "2026-12-22",
                                                       "--seed",     "7",           "--script", "-"};

// From launch to the first mission with a new game on that date: intro, menu, today's login
// reward, map, hub, gear check, help pages.
inline const std::string kIntoTheFirstMission = R"(
wait 730
tap 400 80
wait 130
tap 562 191
wait 2
tap 150 290
wait 2
tap 570 30
wait 175
tap 400 80
wait 2
tap 750 30
tap 750 30
tap 750 30
tap 750 30
)";

struct RunResult {
    int exitStatus = -1; // -1: killed by a signal
    std::string out;
    std::string err;
};

class SniperRun {
public:
    SniperRun();
    ~SniperRun();
    SniperRun(const SniperRun&) = delete;
    SniperRun& operator=(const SniperRun&) = delete;

    // Runs `sniper ARGS` in dir() with the script text on standard input; the save path and
    // the asset pack are passed unless the arguments name their own.
    RunResult run(std::vector<std::string> args, const std::string& stdinText = "");
    // The same, started through a wrapper command (for example a virtual display).
    RunResult runWrapped(const std::vector<std::string>& wrapper, std::vector<std::string> args,
                         const std::string& stdinText = "");
    // Starts the same without waiting: the process id, or -1. Standard output and error go to
    // stdout.txt and stderr.txt in dir().
    pid_t start(const std::vector<std::string>& wrapper, std::vector<std::string> args,
                const std::string& stdinText);
    // Runs the script from a new game (the previous run's store thrown away) and returns the
    // dump it ends with.
    std::optional<eng::Json> dumpAfterNewGame(const std::vector<std::string>& args,
                                              const std::string& script);

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path savePath() const { return dir_ / "progress.db"; }
    // A dump the script wrote, read back.
    std::optional<eng::Json> dump(const std::string& file) const;

private:
    std::filesystem::path dir_;
};

// The member at the end of a path of keys, or null where one is missing.
const eng::Json* jsonAt(const eng::Json& json, std::initializer_list<const char*> path);
// The classes of the running scene's screens, in draw order, without the money panel's sprite
// and label and plain nodes.
std::string screenLayers(const eng::Json& dump);
// Script lines that press each of the gamepad's buttons in turn, one frame down and one up.
std::string pad(std::initializer_list<const char*> buttons);
