// Shorthands that keep each manifest line to one call: what kind of asset, where it goes,
// its size and what makes it.
#pragma once

#include "tools/assetgen/Manifest.h"

namespace ag::m {

inline Entry frame(std::string name, Target atlas, int w, int h, ImagePainter paint) {
    Entry e;
    e.pattern = std::move(name);
    e.target = atlas;
    e.width = w;
    e.height = h;
    e.paint = std::move(paint);
    return e;
}
inline Entry frames(std::string pattern, std::vector<int> values, Target atlas, int w, int h,
                    ImagePainter paint) {
    Entry e = frame(std::move(pattern), atlas, w, h, std::move(paint));
    e.first = std::move(values);
    return e;
}
inline Entry frames2(std::string pattern, std::vector<int> first, std::vector<int> second, Target atlas,
                     int w, int h, ImagePainter paint) {
    Entry e = frames(std::move(pattern), std::move(first), atlas, w, h, std::move(paint));
    e.second = std::move(second);
    return e;
}
// Atlas frames on the named page of their atlas.
inline Entry onPage(std::string page, Entry e) {
    e.page = std::move(page);
    return e;
}
// A picture file of its own (.png or .jpg by the name).
inline Entry file(std::string name, int w, int h, ImagePainter paint) {
    return frame(std::move(name), Target::File, w, h, std::move(paint));
}
inline Entry files(std::string pattern, std::vector<int> values, int w, int h, ImagePainter paint) {
    return frames(std::move(pattern), std::move(values), Target::File, w, h, std::move(paint));
}
inline Entry sound(std::string pattern, std::vector<int> values, SoundMaker make) {
    Entry e;
    e.pattern = std::move(pattern);
    e.first = std::move(values);
    e.sound = std::move(make);
    return e;
}
inline Entry voice(std::string pattern, std::vector<int> values, SoundMaker make) {
    Entry e = sound(std::move(pattern), std::move(values), std::move(make));
    e.voice = true;
    return e;
}
// Several files made together (a font and its page, a sprite file and its image).
inline Entry bundle(std::string pattern, std::vector<int> values, std::vector<std::string> extra,
                    FileMaker make) {
    Entry e;
    e.pattern = std::move(pattern);
    e.first = std::move(values);
    e.extraOutputs = std::move(extra);
    e.files = std::move(make);
    return e;
}

} // namespace ag::m
