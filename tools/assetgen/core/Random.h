// The generator's own random numbers: a small, fixed algorithm (SplitMix64) seeded from the
// asset's name, so every picture and sound gets the same "random" detail on every build and
// on every machine, whatever order the worker threads run in. Draw each number into its own
// variable before using several in one call: the order in which a call's arguments are
// evaluated differs between compilers.
#pragma once

#include <cstdint>
#include <string_view>

namespace ag {

constexpr uint64_t fnv1a(std::string_view text, uint64_t hash = 0xcbf29ce484222325ull) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view name) : state_(fnv1a(name)) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int intRange(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }
    // Uniform in [-1, 1): white noise for the synthesiser.
    double noise() { return unit() * 2.0 - 1.0; }

private:
    uint64_t state_;
};

} // namespace ag
