// Plays a checked script against the running game, one frame at a time: before each frame it
// carries out every command due, up to the next one that lets frames pass.
#pragma once

#include "engine/host/Script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class InputBindings;

// What commands ask of the host beyond input.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // The keys, mouse buttons and gamepads of the desktop (`key` and `pad` commands); none
    // where the host has no such bindings, and those commands then do nothing.
    virtual InputBindings* inputBindings() { return nullptr; }
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void writeShot(const std::string& file) = 0;
    virtual void writeDump(const std::string& file) = 0;
    virtual void quit() = 0;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // Carries out the commands due before the next frame.
    void beforeFrame(ScriptHost& host);
    // Counts the frame that just ran against the current wait.
    void afterFrame();
    // Every command carried out and no wait left.
    bool finished() const { return next_ >= commands_.size() && waitLeft_ == 0; }

private:
    void execute(const ScriptCommand& command, ScriptHost& host);

    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    uint64_t waitLeft_ = 0;
};

} // namespace eng
