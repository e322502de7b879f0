/*
 * Keeps one shared list of names; a linear search before each append drops repeats and preserves
 * first-seen order.
 */
#include "engine/assets/MissingAssets.h"

#include <algorithm>

namespace eng {

MissingAssets& MissingAssets::instance() {
    static MissingAssets record;
    return record;
}

void MissingAssets::record(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end())
        names_.push_back(name);
}

} // namespace eng
