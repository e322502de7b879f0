// The assets the game asked for and could not have, in the order first asked, each once.
// Screens never check for missing assets; this record lets tests and the headless runner
// require that none is missing.
//
// An asset that is there but cannot be used (a damaged sprite file, a truncated font, a picture
// that does not decode, an atlas that names a file outside the pack) is also kept apart with
// the reason, and told once on standard error. It counts as missing too: to the screens it is
// as good as absent, so a check that nothing is missing catches it as well.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct UnusableAsset {
    std::string name;
    std::string reason;
};

class MissingAssets {
public:
    static MissingAssets& instance();
    void record(const std::string& name);
    void recordUnusable(const std::string& name, const std::string& reason);
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<UnusableAsset>& unusable() const { return unusable_; }
    void clear() {
        names_.clear();
        unusable_.clear();
    }

private:
    std::vector<std::string> names_;
    std::vector<UnusableAsset> unusable_;
};

} // namespace eng
