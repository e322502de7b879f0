// The names of assets that were asked for and not found (or could not be read), in the order
// first asked, each once. Screens never check for missing assets; this record lets tests and
// the headless runner require that none is missing.
#pragma once

#include <string>
#include <vector>

namespace eng {

class MissingAssets {
public:
    static MissingAssets& instance();
    void record(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    void clear() { names_.clear(); }

private:
    std::vector<std::string> names_;
};

} // namespace eng
