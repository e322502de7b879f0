// The three looping tracks: two battle tracks (types 0 and 1) and the menu track (type 2,
// "music_3.mp3"). A small step sequencer plays drums, bass, pads and a lead over a chord
// progression; the reverb tail past the loop's end is folded back onto its start so the
// loop joins without a gap.
#include "tools/assetgen/audio/Sounds.h"

#include "tools/assetgen/audio/Synth.h"

#include <string>
#include <vector>

namespace ag {

using namespace synth;

namespace {

struct Chord {
    int root; // MIDI note of the root in octave 3
    bool minor;
};

struct Song {
    int bpm;
    std::vector<Chord> chords; // one per bar
    const char* kick;          // 16 steps per bar, 'x' = hit
    const char* snare;
    const char* hat;
    const char* bass;         // 16 steps: 'x' root, 'o' octave, 'f' fifth
    std::vector<int> contour; // lead: chord-tone index per 8th note, -1 = rest
    double leadLevel;
    Wave leadWave;
    double leadCutoff;
};

const Song& song(int number) {
    static const Song kBattleA{
        136,
        {{57, true}, {57, true}, {53, false}, {55, false}, {57, true}, {57, true}, {53, false}, {52, false}},
        "x...x...x...x.x.",
        "....x.......x...",
        "x.x.x.x.x.x.x.xx",
        "x.xox.xfx.xox.xf",
        {0, -1, 2, 1, 3, 2, 1, -1, 0, 1, 2, -1, 4, 3, 2, 1},
        0.22,
        Wave::Square,
        3200};
    static const Song kBattleB{120,
                               {{50, true},
                                {46, false},
                                {48, false},
                                {45, false},
                                {50, true},
                                {46, false},
                                {48, false},
                                {45, false}},
                               "x..x..x...x..x..",
                               "....x.......x..x",
                               "xxxxxxxxxxxxxxxx",
                               "xxxoxxxfxxxoxxxf",
                               {-1, -1, 2, 3, 4, -1, 3, 2, -1, 1, 2, -1, 0, -1, -1, -1},
                               0.2,
                               Wave::Saw,
                               2400};
    static const Song kMenu{92,
                            {{52, true},
                             {48, false},
                             {55, false},
                             {50, false},
                             {52, true},
                             {48, false},
                             {55, false},
                             {50, false}},
                            "x.......x.......",
                            "........x.......",
                            "..x...x...x...x.",
                            "x...x.f.x...o.f.",
                            {0, -1, 1, -1, 2, 2, 3, -1, 2, -1, 1, -1, 0, -1, -1, -1},
                            0.24,
                            Wave::Saw,
                            1900};
    return number == 0 ? kBattleA : number == 1 ? kBattleB : kMenu;
}

std::vector<int> chordTones(const Chord& c) {
    const int third = c.minor ? 3 : 4;
    return {c.root + 12, c.root + 12 + third, c.root + 19, c.root + 24, c.root + 24 + third};
}

} // namespace

Pcm synthMusic(const Args& a) {
    const Song& s = song(a.i == 3 ? 2 : a.i);
    Random rng(a.name);
    const int rate = 44100;
    const double step = 60.0 / s.bpm / 4; // a 16th note
    const double bar = step * 16;
    const double length = bar * static_cast<double>(s.chords.size());
    const double tail = 2.0;

    Pcm drums = silence(length + tail, rate), bass = silence(length + tail, rate),
        pads = silence(length + tail, rate), lead = silence(length + tail, rate);
    for (size_t b = 0; b < s.chords.size(); ++b) {
        const Chord& chord = s.chords[b];
        const double t0 = b * bar;
        for (int k = 0; k < 16; ++k) {
            const double t = t0 + k * step;
            if (s.kick[k] == 'x') {
                tone(drums, t, 0.3, 130, 42, 0.9, Wave::Sine, {0.001, 0.09, 0.02});
                noise(drums, rng, t, 0.01, 0.3, {0.0005, 0.003, 0.002}, 0, 2000);
            }
            if (s.snare[k] == 'x' || (b + 1 == s.chords.size() && k >= 12)) { // a fill into the loop
                noise(drums, rng, t, 0.2, 0.5, {0.001, 0.05, 0.02}, 6000, 400);
                tone(drums, t, 0.1, 200, 160, 0.3, Wave::Triangle, {0.001, 0.03, 0.01});
            }
            if (s.hat[k] == 'x')
                noise(drums, rng, t, 0.05, 0.16 * (k % 4 == 0 ? 1.0 : 0.7), {0.0005, 0.012, 0.005}, 0, 7000);
            const char bk = s.bass[k];
            if (bk != '.') {
                const int note = chord.root - 12 + (bk == 'o' ? 12 : bk == 'f' ? 7 : 0);
                tone(bass, t, step * 1.8, noteHz(note), noteHz(note), 0.5, Wave::Saw, {0.004, 0.12, 0.03});
            }
        }
        // Pads: the chord, two slightly detuned saws, swelling over the bar.
        for (int tone3 : {0, chord.minor ? 3 : 4, 7}) {
            const double f = noteHz(chord.root + 12 + tone3);
            tone(pads, t0, bar, f, f, 0.09, Wave::Saw, {bar * 0.3, 0, bar * 0.2});
            tone(pads, t0, bar, f * 1.005, f * 1.005, 0.09, Wave::Saw, {bar * 0.3, 0, bar * 0.2});
        }
        // Lead: eighth notes on the chord's tones, by the song's contour; the second half of
        // the progression answers the first an octave up where it fits.
        const std::vector<int> tones = chordTones(chord);
        for (int k = 0; k < 8; ++k) {
            const int index = s.contour[(b % 2) * 8 + k];
            if (index < 0)
                continue;
            const int note =
                tones[static_cast<size_t>(index) % tones.size()] + (b >= s.chords.size() / 2 ? 12 : 0);
            tone(lead, t0 + k * step * 2, step * 1.9, noteHz(note), noteHz(note), s.leadLevel, s.leadWave,
                 {0.005, 0.25, 0.04});
        }
    }
    lowpass(bass, 520);
    lowpass(pads, 1400);
    lowpass(lead, s.leadCutoff);
    reverb(pads, 0.35, 0.6);
    reverb(lead, 0.25, 0.5);

    Pcm mixed = silence(length + tail, rate);
    mix(mixed, drums, 0, 0.8);
    mix(mixed, bass, 0, 0.9);
    mix(mixed, pads, 0, 0.8);
    mix(mixed, lead, 0, 0.9);
    // Fold the tail onto the start: the loop plays seamlessly.
    Pcm loop = silence(length, rate);
    for (size_t i = 0; i < mixed.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += mixed.samples[i];
    normalize(loop, kMusicPeak);
    return loop;
}

} // namespace ag
