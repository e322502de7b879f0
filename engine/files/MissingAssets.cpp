/*
 * Keeps two lists of asset names in first-asked order, where a linear search before each append
 * drops repeats.
 */
#include "engine/files/MissingAssets.h"

#include <algorithm>
#include <cstdio>

namespace eng {

MissingAssets& MissingAssets::instance() {
    static MissingAssets record;
    return record;
}

void MissingAssets::record(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        names_.push_back(name);
}

void MissingAssets::recordUnusable(const std::string& name, const std::string& reason) {
    record(name);
    // The first reason given for a name stays: a later report neither replaces it nor prints
    // again.
    if (std::any_of(unusable_.begin(), unusable_.end(),
                    [&](const UnusableAsset& a) { return a.name == name; }))
        return;
    unusable_.push_back({name, reason});
    std::fprintf(stderr, "sniper: cannot use the asset %s: %s\n", name.c_str(), reason.c_str());
}

} // namespace eng
