/*
 * Keeps the one installed navigation, which it does not own, and forwards requests to it; with
 * none installed they come to nothing.
 */
#include "game/shell/Navigation.h"

namespace {
Navigation* g_navigation = nullptr;
} // namespace

void setNavigation(Navigation* navigation) {
    g_navigation = navigation;
}

Navigation* navigation() {
    return g_navigation;
}

eng::Node* makeScreen(Screen screen) {
    return g_navigation ? g_navigation->makeScreen(screen) : nullptr;
}

void startMission(MissionScene& host) {
    if (g_navigation)
        g_navigation->startMission(host);
}
