// The asset pack as data: one entry per asset name (or per "%d" pattern, expanded over the
// values the game uses), saying where the asset goes, how big it is and what makes it.
// Adding an asset is adding one line to the table in Manifest.cpp.
#pragma once

#include "tools/assetgen/audio/Pcm.h"
#include "tools/assetgen/core/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ag {

// The atlases the game loads, and where the pictures that are not atlas frames go.
enum class Target {
    OutFram,     // front end, loaded at launch
    OutTwo,      // front end, loaded at launch
    InFram,      // mission host
    GameUi,      // battlefield and scope
    CgLayer,     // story intro
    CgRoleLayer, // story intro, the running figure
    File,        // a file of its own (.png, .jpg, .mp3, .fnt, .sprite)
};

const char* atlasName(Target target); // "outFram" ... ; null for File
std::vector<Target> atlasTargets();

// The %d values of one expanded asset.
struct Args {
    std::string name;
    int i = 0;
    int j = 0;
};

struct OutFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

using ImagePainter = std::function<void(Canvas&, const Args&)>;
using SoundMaker = std::function<Pcm(const Args&)>;
using FileMaker = std::function<std::vector<OutFile>(const Args&)>;

struct Entry {
    std::string pattern;     // the name, with up to two %d
    std::vector<int> first;  // values of the first %d
    std::vector<int> second; // values of the second %d
    Target target = Target::File;
    int width = 0, height = 0;             // pictures only
    ImagePainter paint;                    // pictures (frames, .png, .jpg)
    SoundMaker sound;                      // .mp3
    FileMaker files;                       // fonts and sprite files: several outputs at once
    std::vector<std::string> extraOutputs; // the outputs of `files` besides the name itself
    bool voice = false;                    // `sound` speaks (espeak-ng), which must run alone
    // Atlas frames: the page of the atlas the frame goes on. Empty: the atlas's first picture
    // ("<atlas>.png"); otherwise a picture of its own, "<atlas>_<page>.png", for frames shown
    // together, so that what one screen shows can be decoded without the rest.
    std::string page;
};

// One asset after expansion.
struct Asset {
    std::string name;
    const Entry* entry = nullptr;
    Args args;
    // The files this asset writes itself (empty for atlas frames, which go into their atlas).
    std::vector<std::string> outputs;
};

const std::vector<Entry>& manifest();
std::vector<Asset> expandManifest();

// Value lists for the %d patterns.
std::vector<int> range(int first, int last);

} // namespace ag
