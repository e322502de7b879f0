// The script host both runners share: background and foreground go to the application,
// shots to the graphics (when drawing is on), dumps to a file, quit to a flag the loop reads;
// it holds the keys, mouse buttons and gamepads both runners feed.
#pragma once

#include "engine/host/InputBindings.h"
#include "engine/host/Json.h"
#include "engine/host/ScriptPlayer.h"

namespace eng {

class Application;
class HostGraphics;

class AppScriptHost final : public ScriptHost {
public:
    AppScriptHost(Application& app, HostGraphics* graphics, bool& quit)
        : app_(app), graphics_(graphics), quit_(quit) {}

    void enterBackground() override;
    void enterForeground() override;
    void writeShot(const std::string& file) override;
    void writeDump(const std::string& file) override;
    void quit() override { quit_ = true; }
    bool inBackground() const { return background_; }
    InputBindings* inputBindings() override { return &bindings_; }
    InputBindings& bindings() { return bindings_; }

private:
    Json focusEntry();

    Application& app_;
    HostGraphics* graphics_;
    bool& quit_;
    bool background_ = false;
    InputBindings bindings_;
};

} // namespace eng
