/*
 * Gathers a snapshot of the running program as one JSON object and writes it to a file. Most of it
 * is read from shared objects (director, audio engine, asset records, texture totals), while the
 * game adds two sections through callbacks kept in a static here. Building a snapshot is not a
 * pure read, because it empties the audio effect log.
 */
#include "engine/host/StateDump.h"

#include "engine/core/Director.h"
#include "engine/files/MissingAssets.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

// Made at first use, so sections can be registered at any point, even during static
// initialisation.
DumpSections& sections() {
    static DumpSections s;
    return s;
}

// The recursion passes false, so it stops one level down: a layer inside a scene's child is
// listed, but without a "children" member of its own. At that inner level, children that are not
// layers are left out.
Json describeNode(const Node* node, bool nested) {
    Json j = Json::object();
    j["class"] = node->className();
    j["z"] = node->zOrder();
    j["visible"] = node->isVisible();
    if (nested) {
        Json kids = Json::array();
        for (const Node* child : node->children())
            if (dynamic_cast<const Layer*>(child))
                kids.push_back(describeNode(child, false));
        j["children"] = std::move(kids);
    }
    return j;
}

} // namespace

Json describeTextures() {
    const TextureTotals totals = Texture2D::totals();
    Json j = Json::object();
    j["count"] = static_cast<uint64_t>(totals.count);
    j["bytes"] = static_cast<uint64_t>(totals.bytes);
    // Each format gets a member, with 0 where no texture uses it.
    for (size_t f = 0; f < kTextureFormatCount; ++f)
        j[textureFormatName(static_cast<TextureFormat>(f))] = static_cast<uint64_t>(totals.bytesByFormat[f]);
    return j;
}

// Replaces both callbacks at once; one left empty in `s` is unset.
void setDumpSections(DumpSections s) {
    sections() = std::move(s);
}

Json describeScene() {
    const Scene* scene = Director::instance().runningScene();
    // No running scene gives null, not an empty object.
    if (!scene)
        return Json();
    Json j = Json::object();
    j["type"] = scene->className();
    Json children = Json::array();
    for (const Node* child : scene->children())
        children.push_back(describeNode(child, true));
    j["children"] = std::move(children);
    return j;
}

Json buildStateDump() {
    Json dump = Json::object();
    dump["frame"] = Director::instance().frameCount();
    // Calling an empty std::function throws, so an unregistered section becomes {}.
    dump["progress"] = sections().progress ? sections().progress() : Json::object();
    dump["state"] = sections().state ? sections().state() : Json::object();
    dump["scene"] = describeScene();
    // Starting from an explicit array makes an empty list come out as [] and not null.
    Json sounds = Json::array();
    for (const std::string& name : AudioEngine::instance().takeEffectLog())
        sounds.push_back(name);
    dump["sounds"] = std::move(sounds);
    const auto& music = AudioEngine::instance().currentMusic();
    dump["music"] = music ? Json(*music) : Json();
    Json missing = Json::array();
    for (const std::string& name : MissingAssets::instance().names())
        missing.push_back(name);
    dump["missing_assets"] = std::move(missing);
    Json unusable = Json::array();
    for (const UnusableAsset& asset : MissingAssets::instance().unusable()) {
        Json entry = Json::object();
        entry["name"] = asset.name;
        entry["reason"] = asset.reason;
        unusable.push_back(std::move(entry));
    }
    dump["unusable_assets"] = std::move(unusable);
    dump["textures"] = describeTextures();
    Json calls = Json::array();
    for (const std::string& call : hostCallLog())
        calls.push_back(call);
    dump["host_calls"] = std::move(calls);
    return dump;
}

void writeStateDump(const std::string& file) {
    writeStateDump(file, buildStateDump());
}

void writeStateDump(const std::string& file, const Json& dump) {
    // Scripts name files like "out/menu.json"; the folder is made on the way.
    std::error_code ec;
    // A bare name such as "menu.json" has no parent, so no folder is made.
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    // Errors from making the folder are not looked at above: the file then fails to open, and the
    // check below reports it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dumpJson(dump);
    if (!out)
        std::fprintf(stderr, "sniper: could not write %s\n", file.c_str());
}

} // namespace eng
