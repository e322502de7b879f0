#include "engine/host/StateDump.h"

#include "engine/assets/MissingAssets.h"
#include "engine/core/Director.h"
#include "engine/core/HostBridge.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

DumpSections& sections() {
    static DumpSections s;
    return s;
}

Json describeNode(const Node* node, bool nested) {
    Json j = Json::object();
    j.set("class", node->className());
    j.set("z", node->zOrder());
    j.set("visible", node->isVisible());
    if (nested) {
        Json kids = Json::array();
        for (const Node* child : node->children())
            if (dynamic_cast<const Layer*>(child))
                kids.push(describeNode(child, false));
        j.set("children", std::move(kids));
    }
    return j;
}

} // namespace

Json describeTextures() {
    const TextureTotals totals = Texture2D::totals();
    Json j = Json::object();
    j.set("count", static_cast<uint64_t>(totals.count));
    j.set("bytes", static_cast<uint64_t>(totals.bytes));
    for (size_t f = 0; f < kTextureFormatCount; ++f)
        j.set(textureFormatName(static_cast<TextureFormat>(f)),
              static_cast<uint64_t>(totals.bytesByFormat[f]));
    return j;
}

void setDumpSections(DumpSections s) {
    sections() = std::move(s);
}

Json describeScene() {
    const Scene* scene = Director::instance().runningScene();
    if (!scene)
        return Json();
    Json j = Json::object();
    j.set("type", scene->className());
    Json children = Json::array();
    for (const Node* child : scene->children())
        children.push(describeNode(child, true));
    j.set("children", std::move(children));
    return j;
}

Json buildStateDump() {
    Json dump = Json::object();
    dump.set("frame", Director::instance().frameCount());
    dump.set("progress", sections().progress ? sections().progress() : Json::object());
    dump.set("state", sections().state ? sections().state() : Json::object());
    dump.set("scene", describeScene());
    Json sounds = Json::array();
    for (const std::string& name : AudioEngine::instance().takeEffectLog())
        sounds.push(name);
    dump.set("sounds", std::move(sounds));
    const auto& music = AudioEngine::instance().currentMusic();
    dump.set("music", music ? Json(*music) : Json());
    Json missing = Json::array();
    for (const std::string& name : MissingAssets::instance().names())
        missing.push(name);
    dump.set("missing_assets", std::move(missing));
    Json unusable = Json::array();
    for (const UnusableAsset& asset : MissingAssets::instance().unusable()) {
        Json entry = Json::object();
        entry.set("name", asset.name);
        entry.set("reason", asset.reason);
        unusable.push(std::move(entry));
    }
    dump.set("unusable_assets", std::move(unusable));
    dump.set("textures", describeTextures());
    Json calls = Json::array();
    for (const std::string& call : hostCallLog())
        calls.push(call);
    dump.set("host_calls", std::move(calls));
    return dump;
}

void writeStateDump(const std::string& file) {
    writeStateDump(file, buildStateDump());
}

void writeStateDump(const std::string& file, const Json& dump) {
    // Scripts name files like "out/menu.json"; the folder is made on the way.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dump.dump();
    if (!out)
        std::fprintf(stderr, "sniper: could not write %s\n", file.c_str());
}

} // namespace eng
