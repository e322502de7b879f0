/*
 * Loads the atlas the renderers share and works out where each sprite goes. loadAtlas parses the
 * plist, decodes the picture it names and keeps a few usable frames, from which placementOf
 * computes a placement using only sprite index, tick and shown size. Set the size before building
 * renderers, as a renderer may keep the scale it got then.
 */
#include "SpriteWorkload.h"

#include "engine/assets/AtlasPlist.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace spritebench {

namespace {
constexpr int kFrames = 16;
float g_shownSize = 48;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

std::unique_ptr<Atlas> loadAtlas(const std::string& assetDir, const std::string& atlasName) {
    const std::filesystem::path dir(assetDir);
    const std::vector<uint8_t> plist = readFile(dir / (atlasName + ".plist"));
    auto description =
        eng::parseAtlasPlist(std::string_view(reinterpret_cast<const char*>(plist.data()), plist.size()));
    if (!description)
        return nullptr;
    auto image = eng::decodeImage(readFile(dir / description->textureFileName));
    if (!image)
        return nullptr;
    auto atlas = std::make_unique<Atlas>();
    atlas->name = atlasName;
    atlas->pixels = std::move(*image);
    for (const eng::AtlasFrame& f : description->frames) {
        // FrameRect cannot record rotation, so a rotated frame would be drawn sideways.
        if (f.rotated || f.rect.size.width < 16 || f.rect.size.height < 16)
            continue;
        atlas->frames.push_back({static_cast<int>(f.rect.origin.x), static_cast<int>(f.rect.origin.y),
                                 static_cast<int>(f.rect.size.width), static_cast<int>(f.rect.size.height)});
        if (atlas->frames.size() == kFrames)
            break;
    }
    // placementOf takes a remainder by the frame count, so an empty list must not get out.
    if (atlas->frames.empty())
        return nullptr;
    return atlas;
}

void setShownSize(float points) {
    g_shownSize = points;
}

float shownSize() {
    return g_shownSize;
}

// With 16 frames, sprite 30 at tick 10 takes frame 14 at (1140 % 800, 2750 % 480) = (340, 350).
Placement placementOf(const Atlas& atlas, int sprite, int tick) {
    const int frame = sprite % static_cast<int>(atlas.frames.size());
    const FrameRect& r = atlas.frames[static_cast<size_t>(frame)];
    return {frame, static_cast<float>((sprite * 37 + tick * 3) % 800),
            static_cast<float>((sprite * 91 + tick * 2) % 480),
            g_shownSize / static_cast<float>(std::max(r.w, r.h))};
}

} // namespace spritebench
