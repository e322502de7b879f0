// The game in a browser page. The page passes its URL's query as options (shell.html): the
// same options as the desktop's where they mean something on a page (--seed, --date,
// --autoplay, --missions, --shots).
#include "engine/core/Application.h"
#include "engine/host/Options.h"
#include "engine/host/web/WebHost.h"
#include "game/Game.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = eng::parseOptions(args);
    if (auto* error = std::get_if<eng::OptionError>(&parsed)) {
        std::fprintf(stderr, "sniper: %s\n", error->message.c_str());
        return 2;
    }
    return eng::startWebGame(
        std::get<eng::Options>(parsed), [] { return game::createApplication(); },
        [](const eng::Options& o) { return game::createAutoPlayer(o); });
}
