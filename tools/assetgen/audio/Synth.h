// A small synthesiser for the sound effects and music: tones with pitch glides and
// envelopes, filtered noise bursts, a room reverb and the usual level tools. Everything is
// mono float at the buffer's rate; noise comes from the generator's seeded Random.
#pragma once

#include "tools/assetgen/audio/Pcm.h"
#include "tools/assetgen/core/Random.h"

namespace ag::synth {

enum class Wave { Sine, Square, Saw, Triangle };

struct Envelope {
    double attack = 0.005; // seconds to full level
    double decay = 0;      // exponential decay time constant after the attack; 0 = hold
    double release = 0.01; // fade at the very end
};

Pcm silence(double seconds, int rate = 44100);

// Adds a tone from t0 for `dur` seconds gliding exponentially from f0 to f1 Hz.
void tone(Pcm& out, double t0, double dur, double f0, double f1, double amp, Wave wave, Envelope env);
// Adds a noise burst, low-passed at `lowpass` Hz and high-passed at `highpass` Hz (0 = off).
void noise(Pcm& out, Random& rng, double t0, double dur, double amp, Envelope env, double lowpass,
           double highpass);

void lowpass(Pcm& pcm, double cutoff);
void highpass(Pcm& pcm, double cutoff);
// Schroeder reverb: `mix` of wet signal, `room` 0..1 the tail length.
void reverb(Pcm& pcm, double mix, double room);
// Soft clipping drive for a harder sound.
void drive(Pcm& pcm, double amount);
void normalize(Pcm& pcm, double peak = 0.89);
void fadeOut(Pcm& pcm, double seconds);
// Adds `src` (same rate) into `dst` from t0 with a gain.
void mix(Pcm& dst, const Pcm& src, double t0, double gain);

double noteHz(int midi);

} // namespace ag::synth
