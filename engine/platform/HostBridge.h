// Calls from the game into the app's host layer (on a phone, static Java methods reached
// through JNI). Each host installs its own bridge; every call is also recorded, so that the
// headless runner can report what the game asked of its host.
#pragma once

#include <string>
#include <vector>

namespace eng {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Calls static void className.method(int). Returns false when the host has no such method
    // (the caller goes on silently).
    virtual bool callStaticVoidInt(const std::string& className, const std::string& method,
                                   const std::string& signature, int argument) = 0;
};

// The bridge in use (null: calls are only recorded).
void setHostBridge(HostBridge* bridge);
HostBridge* hostBridge();

// Records the call as "method(argument)" and passes it to the bridge.
bool callHostStaticVoidInt(const std::string& className, const std::string& method,
                           const std::string& signature, int argument);
// Every call made since start, e.g. "QuitGame(0)".
const std::vector<std::string>& hostCallLog();
void clearHostCallLog();

} // namespace eng
