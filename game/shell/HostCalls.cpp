/*
 * Ends the director's loop, or hands the quit request to the host.
 */
#include "game/shell/HostCalls.h"

#include "engine/core/Director.h"
#include "engine/platform/HostBridge.h"

void exitApp() {
    eng::Director::instance().end();
}

void ExitGame() {
    eng::callHostStaticVoidInt(kHostClass, kQuitMethod, kQuitSignature, 0);
}
