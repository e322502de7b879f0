// Sound as the synthesiser makes it: mono or stereo float samples in -1..1 at one rate.
#pragma once

#include <cstddef>
#include <vector>

namespace ag {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved when stereo

    Pcm() = default;
    Pcm(int sampleRate, int channelCount) : rate(sampleRate), channels(channelCount) {}
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

} // namespace ag
