/*
 * Renders tones and noise into mono float buffers and reshapes them in place. Sources add to what
 * is there, so layers may sum past 1.0 until normalize() scales them, and whatever runs past the
 * end is dropped. Filters, drive and reverb act on the whole buffer, so the order of calls decides
 * which layers they touch.
 */
#include "tools/assetgen/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ag::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Attack, decay and release are multiplied, so they may overlap in a short sound. With a 0.01 s
// attack and 0.1 s decay, the level at 0.11 s is 1/e, about 0.37. A stage of 0 is skipped, which
// also avoids dividing by zero.
double level(const Envelope& env, double t, double dur) {
    double v = env.attack > 0 ? std::min(1.0, t / env.attack) : 1.0;
    if (env.decay > 0 && t > env.attack)
        v *= std::exp(-(t - env.attack) / env.decay);
    const double left = dur - t;
    if (env.release > 0 && left < env.release)
        v *= std::max(0.0, left / env.release);
    return v;
}

// Phase counts cycles, not radians: 2.75 wraps to 0.75, where a saw gives 0.5 and a triangle 0.
double wave(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(kTwoPi * p);
    case Wave::Square:
        return p < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
        return 2 * p - 1;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

size_t at(const Pcm& pcm, double t) {
    // Negative times start at sample 0; converting a negative double to size_t would be undefined.
    return static_cast<size_t>(std::max(0.0, t) * pcm.rate);
}

} // namespace

Pcm silence(double seconds, int rate) {
    Pcm pcm(rate, 1);
    pcm.samples.assign(static_cast<size_t>(seconds * rate), 0.0f);
    return pcm;
}

void tone(Pcm& out, double t0, double dur, double f0, double f1, double amp, Wave w, Envelope env) {
    const size_t first = at(out, t0), count = static_cast<size_t>(dur * out.rate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        // Equal times give equal pitch ratios: 200 to 800 Hz passes 400 Hz halfway. Both
        // frequencies must be above zero.
        const double f = f0 * std::pow(f1 / f0, t / dur);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += f / out.rate;
        out.samples[first + i] += static_cast<float>(amp * level(env, t, dur) * wave(w, phase));
    }
}

void noise(Pcm& out, Random& rng, double t0, double dur, double amp, Envelope env, double lp, double hp) {
    const size_t first = at(out, t0), count = static_cast<size_t>(dur * out.rate);
    // With lp at 0 the factor is 1, so the raw noise passes unchanged.
    const double a = lp > 0 ? 1 - std::exp(-kTwoPi * lp / out.rate) : 1.0;
    const double b = hp > 0 ? std::exp(-kTwoPi * hp / out.rate) : 0.0;
    double low = 0, prevIn = 0, high = 0;
    for (size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / out.rate;
        low += a * (rng.noise() - low);
        double v = low;
        if (hp > 0) {
            high = b * (high + v - prevIn);
            prevIn = v;
            v = high;
        }
        out.samples[first + i] += static_cast<float>(amp * level(env, t, dur) * v);
    }
}

void lowpass(Pcm& pcm, double cutoff) {
    const double a = 1 - std::exp(-kTwoPi * cutoff / pcm.rate);
    double y = 0;
    for (float& s : pcm.samples) {
        // One-pole filter: the output moves a fixed share towards each sample, about 13% for 1000
        // Hz at 44100.
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void highpass(Pcm& pcm, double cutoff) {
    const double b = std::exp(-kTwoPi * cutoff / pcm.rate);
    double y = 0, prev = 0;
    for (float& s : pcm.samples) {
        y = b * (y + s - prev);
        // The unfiltered sample has to be saved before it is overwritten, as the next step needs
        // the input difference.
        prev = s;
        s = static_cast<float>(y);
    }
}

// Four parallel combs build the echoes and two all-passes in series blur them. Room 0 to 1 gives a
// feedback of 0.7 to 0.95; it must stay below 1 or the tail would grow. The tail ends with the
// buffer.
void reverb(Pcm& pcm, double mixLevel, double room) {
    const double scale = pcm.rate / 44100.0;
    const int combDelays[4] = {1557, 1617, 1491, 1422};
    const int allpassDelays[2] = {225, 556};
    const double feedback = 0.7 + 0.25 * room;
    std::vector<float> wet(pcm.samples.size(), 0.0f);
    for (int d : combDelays) {
        const size_t delay = static_cast<size_t>(d * scale);
        std::vector<float> buffer(delay, 0.0f);
        size_t pos = 0;
        double damp = 0;
        for (size_t i = 0; i < pcm.samples.size(); ++i) {
            const float out = buffer[pos];
            // Smoothing the feedback makes high frequencies die away sooner, as in a real room.
            damp = out * 0.6 + damp * 0.4;
            buffer[pos] = static_cast<float>(pcm.samples[i] + damp * feedback);
            pos = (pos + 1) % delay;
            wet[i] += out * 0.25f;
        }
    }
    for (int d : allpassDelays) {
        const size_t delay = static_cast<size_t>(d * scale);
        std::vector<float> buffer(delay, 0.0f);
        size_t pos = 0;
        for (float& s : wet) {
            const float stored = buffer[pos];
            const float out = -s + stored;
            buffer[pos] = static_cast<float>(s + stored * 0.5);
            pos = (pos + 1) % delay;
            s = out;
        }
    }
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<float>(pcm.samples[i] * (1 - mixLevel * 0.5) + wet[i] * mixLevel);
}

void drive(Pcm& pcm, double amount) {
    const double k = 1 + amount * 6;
    // Dividing by this keeps full scale at 1 while quieter samples rise: with amount 0.3, 0.5
    // becomes about 0.89.
    const double norm = std::tanh(k);
    for (float& s : pcm.samples)
        s = static_cast<float>(std::tanh(s * k) / norm);
}

void normalize(Pcm& pcm, double peak) {
    float top = 0;
    for (float s : pcm.samples)
        top = std::max(top, std::abs(s));
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (top <= 0)
        return;
    const float k = static_cast<float>(peak / top);
    for (float& s : pcm.samples)
        s *= k;
}

void fadeOut(Pcm& pcm, double seconds) {
    const size_t n = std::min(pcm.samples.size(), static_cast<size_t>(seconds * pcm.rate));
    // Runs backwards from the end, so the very last sample is multiplied by 0.
    for (size_t i = 0; i < n; ++i)
        pcm.samples[pcm.samples.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / n);
}

void mix(Pcm& dst, const Pcm& src, double t0, double gain) {
    const size_t first = at(dst, t0);
    for (size_t i = 0; i < src.samples.size() && first + i < dst.samples.size(); ++i)
        dst.samples[first + i] += static_cast<float>(src.samples[i] * gain);
}

double noteHz(int midi) {
    // MIDI note 69 is 440 Hz and 12 semitones double it, so 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace ag::synth
