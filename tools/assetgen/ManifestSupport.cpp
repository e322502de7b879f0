// Expansion of the manifest's "%d" patterns and the names of the atlases.
#include "tools/assetgen/Manifest.h"

#include <stdexcept>

namespace ag {

// The switch has no default, so a compiler can warn when a new enumerator is left without a name.
// File gives null because such assets belong to no atlas, so test the result before making a
// string of it.
const char* atlasName(Target target) {
    switch (target) {
    case Target::OutFram:
        return "outFram";
    case Target::OutTwo:
        return "outTwo";
    case Target::InFram:
        return "inFram";
    case Target::GameUi:
        return "game_ui";
    case Target::CgLayer:
        return "cgLayer";
    case Target::CgRoleLayer:
        return "cgRoleLayer";
    case Target::File:
        return nullptr;
    }
    return nullptr;
}

// This list is written by hand: a new atlas has to be added here as well as to atlasName. File is
// left out on purpose.
std::vector<Target> atlasTargets() {
    return {Target::OutFram, Target::OutTwo,  Target::InFram,
            Target::GameUi,  Target::CgLayer, Target::CgRoleLayer};
}

// Both ends are included, so range(1, 3) gives 1, 2, 3. When last is below first the list is
// empty, which expandManifest rejects for a pattern that has a %d.
std::vector<int> range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

namespace {

int countPatterns(const std::string& pattern) {
    int n = 0;
    for (size_t at = pattern.find("%d"); at != std::string::npos; at = pattern.find("%d", at + 2))
        ++n;
    return n;
}

// The first %d takes i and later ones take j: "a%d_%d" with 3 and 7 becomes "a3_7". Any other
// character, a lone % included, is copied as it stands.
std::string format(const std::string& pattern, int i, int j) {
    std::string out;
    int used = 0;
    for (size_t k = 0; k < pattern.size(); ++k) {
        if (pattern.compare(k, 2, "%d") == 0) {
            out += std::to_string(used++ == 0 ? i : j);
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

} // namespace

std::vector<Asset> expandManifest() {
    std::vector<Asset> assets;
    for (const Entry& e : manifest()) {
        const int n = countPatterns(e.pattern);
        if (n > 2 || (n >= 1 && e.first.empty()) || (n == 2 && e.second.empty()))
            throw std::logic_error("assetgen: manifest entry " + e.pattern + " lacks values for its %d");
        // A pattern without %d still has to yield one asset, so a missing value list is replaced
        // by a single 0 and the loops below run once.
        const std::vector<int> firsts = n >= 1 ? e.first : std::vector<int>{0};
        const std::vector<int> seconds = n >= 2 ? e.second : std::vector<int>{0};
        for (int i : firsts)
            for (int j : seconds) {
                Asset a;
                // The asset points into the list that manifest() returns, so that list must stay
                // alive and unchanged while assets are in use.
                a.entry = &e;
                a.name = format(e.pattern, i, j);
                a.args = {a.name, i, j};
                if (e.target == Target::File) {
                    a.outputs.push_back(a.name);
                    for (const std::string& extra : e.extraOutputs)
                        a.outputs.push_back(format(extra, i, j));
                }
                assets.push_back(std::move(a));
            }
    }
    return assets;
}

} // namespace ag
