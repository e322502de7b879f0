/*
 * Carries out a script's requests for background, foreground, screenshots and state dumps. The
 * background flag turns repeated requests into single calls to the application, and a dump joins
 * the general state with the focus held by this host's own bindings.
 */
#include "engine/host/AppScriptHost.h"

#include "engine/controls/ControlTargets.h"
#include "engine/controls/MenuFocus.h"
#include "engine/core/Application.h"
#include "engine/host/HostGraphics.h"
#include "engine/host/StateDump.h"

#include <cstdio>
#include <filesystem>

namespace eng {

namespace {
// Scripts name files like "out/menu.png"; the folder is made on the way.
void makeParentFolder(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare name such as menu.png has an empty parent and needs no folder. The error code
    // overload keeps a failed creation from throwing.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
}
} // namespace

// The box of the button the gamepad's focus is on, in design points, or null.
Json AppScriptHost::focusEntry() {
    const Node* focused = bindings_.focus().focused();
    if (!focused)
        return Json();
    const Rect box = MenuFocus::frameBoxOf(focused);
    Json entry = Json::object();
    entry["x"] = static_cast<double>(box.midX());
    entry["y"] = static_cast<double>(box.midY());
    entry["width"] = static_cast<double>(box.size.width);
    entry["height"] = static_cast<double>(box.size.height);
    return entry;
}

void AppScriptHost::enterBackground() {
    if (background_)
        return;
    // Set before the call, so inBackground() already answers true while the application handles
    // the change.
    background_ = true;
    app_.applicationDidEnterBackground();
}

void AppScriptHost::enterForeground() {
    if (!background_)
        return;
    background_ = false;
    app_.applicationWillEnterForeground();
}

void AppScriptHost::writeShot(const std::string& file) {
    if (!graphics_) {
        std::fprintf(stderr, "sniper: shot %s skipped: drawing is off\n", file.c_str());
        return;
    }
    makeParentFolder(file);
    if (!graphics_->writeScreenshot(file))
        std::fprintf(stderr, "sniper: could not write %s\n", file.c_str());
}

void AppScriptHost::writeDump(const std::string& file) {
    Json dump = buildStateDump();
    // Added here because the focus lives in this host's bindings; the entry is null while no
    // button is focused.
    dump["focus"] = focusEntry();
    writeStateDump(file, dump);
}

} // namespace eng
