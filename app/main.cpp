// The desktop and headless host of the game: `sniper --help` lists the options.
#include "engine/core/Application.h"
#include "engine/host/Options.h"
#include "engine/host/Runner.h"
#include "game/Game.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    // argv[0] is the program's own name, so copying starts one past it and the parser sees the
    // arguments alone.
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = eng::parseOptions(args);
    // get_if gives null when parsing succeeded, so past this branch the std::get below cannot
    // throw.
    if (auto* error = std::get_if<eng::OptionError>(&parsed)) {
        std::fprintf(stderr, "sniper: %s\n%s", error->message.c_str(), eng::optionsHelp().c_str());
        return 2;
    }
    const eng::Options& options = std::get<eng::Options>(parsed);
    // Help ends the run before any application is created.
    if (options.help) {
        std::fputs(eng::optionsHelp().c_str(), stdout);
        return 0;
    }
    return eng::runGame(
        options, [] { return game::createApplication(); },
        [](const eng::Options& o) { return game::createAutoPlayer(o); });
}
