/*
 * Host calls go through one process-wide bridge pointer, each logged first, so a call that fails
 * or finds no bridge is still recorded.
 */
#include "engine/platform/HostBridge.h"

namespace eng {

namespace {
HostBridge* g_bridge = nullptr;
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}
} // namespace

void setHostBridge(HostBridge* bridge) {
    // The pointer is borrowed, not owned: set null before the bridge is destroyed.
    g_bridge = bridge;
}
HostBridge* hostBridge() {
    return g_bridge;
}

bool callHostStaticVoidInt(const std::string& className, const std::string& method,
                           const std::string& signature, int argument) {
    calls().push_back(method + "(" + std::to_string(argument) + ")");
    return g_bridge && g_bridge->callStaticVoidInt(className, method, signature, argument);
}

// Returns the live log, so later calls and clearHostCallLog() change what the caller holds.
const std::vector<std::string>& hostCallLog() {
    return calls();
}
void clearHostCallLog() {
    calls().clear();
}

} // namespace eng
