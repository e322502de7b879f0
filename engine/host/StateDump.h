// The runner's `dump`: one JSON object with the frame count, the game's progress and run-time
// state (filled by the game through the sections it registers), the running scene's layers,
// the sounds asked for since the last dump, the music, missing and unusable assets, host calls
// and textures.
#pragma once

#include "engine/host/Json.h"

#include <functional>
#include <string>

namespace eng {

class Node;

struct DumpSections {
    std::function<Json()> progress; // every saved key with its in-memory value
    std::function<Json()> state;    // run-time globals that are not saved
};

void setDumpSections(DumpSections sections);
// Takes (and so clears) the effect log of the audio engine.
Json buildStateDump();
// Writes buildStateDump() to the file, making its folder on the way; a failure is told on
// standard error.
void writeStateDump(const std::string& file);
// Writes a dump a host has added its own keys to.
void writeStateDump(const std::string& file, const Json& dump);
// The running scene: its class and its children in draw order, one level into pop-ups.
Json describeScene();
// The live textures as a phone's GPU would hold them: {"count", "bytes", bytes by format}.
Json describeTextures();

} // namespace eng
