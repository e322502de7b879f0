/*
 * Builds the effects and spoken lines as sample buffers. A synthesised effect starts as silence of
 * a fixed length, has tones and noise added at offsets in seconds, and leaves through finish,
 * which applies room, level and end fade. Spoken lines come from speak and are shaped by voiceLine
 * or radio instead. Makers that use noise seed their own Random with the asset's name, so a sound
 * does not depend on which others were made before it. Order matters within a maker: a filter or
 * drive changes what is already in the buffer, and layers added later escape it.
 */
#include "tools/assetgen/audio/Sounds.h"

#include "tools/assetgen/audio/Synth.h"
#include "tools/assetgen/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ag {

using namespace synth;

namespace {

// A decay of 0 holds full level until the release, which suits sweeps and static; a positive decay
// gives a struck sound that dies away.
Envelope env(double attack, double decay, double release = 0.01) {
    return {attack, decay, release};
}

// One gunshot: crack, body of filtered noise and a low thump; `weight` 0..1 from a light
// rifle to an anti-materiel one.
void gunshot(Pcm& out, Random& rng, double t0, double weight, double amp) {
    noise(out, rng, t0, 0.012, amp * 0.9, env(0.0005, 0.004), 0, 2500);
    // Heavier shots last longer and sound duller: weight 0 gives 0.45 s low-passed at 5200 Hz,
    // weight 1 gives 0.95 s at 2400 Hz.
    noise(out, rng, t0, 0.45 + weight * 0.5, amp, env(0.001, 0.05 + weight * 0.09), 5200 - weight * 2800, 80);
    // The thump glides down to 40 Hz from 140 Hz at weight 0, or from 80 Hz at weight 1, and grows
    // from 0.6 to 1.0 of `amp`.
    tone(out, t0, 0.35 + weight * 0.3, 140 - weight * 60, 40, amp * (0.6 + weight * 0.4), Wave::Sine,
         env(0.001, 0.07 + weight * 0.08));
}

// Levelling comes after the reverb so that `peak` holds for the wet sound; the fade comes last, so
// the buffer ends at silence instead of a click. A `reverbMix` of 0 skips the room entirely.
Pcm finish(Pcm pcm, double reverbMix, double room, double peak = 0.89) {
    if (reverbMix > 0)
        reverb(pcm, reverbMix, room);
    normalize(pcm, peak);
    fadeOut(pcm, 0.02);
    return pcm;
}

// A radio: band-limited voice with static and a squelch at both ends.
Pcm radio(const Pcm& voice, Random& rng) {
    // The extra 0.5 s leaves 0.15 s before the voice for the opening squelch and 0.35 s after it
    // for the closing one. The voice's own rate is kept because mix expects equal rates.
    Pcm out = silence(voice.seconds() + 0.5, voice.rate);
    noise(out, rng, 0.0, 0.08, 0.5, env(0.001, 0.03), 0, 1500);
    mix(out, voice, 0.15, 1.0);
    highpass(out, 320);
    lowpass(out, 3000);
    drive(out, 0.35);
    // Static and the closing squelch are added after the band filters and the drive, so they keep
    // their own tone and are not distorted with the voice.
    noise(out, rng, 0.0, out.seconds(), 0.05, env(0.01, 0), 6000, 400);
    noise(out, rng, out.seconds() - 0.12, 0.1, 0.45, env(0.001, 0.03), 0, 1500);
    normalize(out, 0.85);
    return out;
}

// Puts `gap` seconds of silence on both sides of the line. A failure in speak is thrown on to the
// caller.
Pcm voiceLine(const std::string& text, int rate, int pitch, double gap = 0.05) {
    Pcm spoken = speak(text, rate, pitch);
    Pcm out = silence(spoken.seconds() + gap * 2, spoken.rate);
    mix(out, spoken, gap, 1.0);
    normalize(out, 0.9);
    return out;
}

} // namespace

Pcm synthClick(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.09);
    tone(out, 0, 0.05, 1800, 1100, 0.6, Wave::Triangle, env(0.0008, 0.012));
    noise(out, rng, 0, 0.02, 0.4, env(0.0005, 0.004), 0, 3000);
    return finish(out, 0, 0);
}

Pcm synthFanfare(const Args&) {
    Pcm out = silence(1.6);
    const int notes[4] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        tone(out, k * 0.11, 0.3, noteHz(notes[k]), noteHz(notes[k]), 0.35, Wave::Square, env(0.005, 0.12));
        tone(out, k * 0.11, 0.3, noteHz(notes[k] - 12), noteHz(notes[k] - 12), 0.25, Wave::Triangle,
             env(0.005, 0.15));
    }
    // The full chord enters at 0.44 s, the next beat of the 0.11 s run, and ends at 1.54 s, inside
    // the 1.6 s buffer.
    for (int n : {72, 76, 79, 84})
        tone(out, 0.44, 1.1, noteHz(n), noteHz(n), 0.2, Wave::Saw, env(0.01, 0.5, 0.3));
    lowpass(out, 5000);
    return finish(out, 0.25, 0.5);
}

// The failure sting: three falling notes over a minor chord that sags, the opposite of the
// fanfare's rising run, so a lost mission never sounds like a won one.
Pcm synthFailure(const Args&) {
    Pcm out = silence(2.0);
    const int notes[3] = {67, 66, 65};
    for (int k = 0; k < 3; ++k) {
        const double t = k * 0.32;
        // The saw sags by 1.5%, about a quarter of a semitone, against a triangle an octave lower
        // that holds its pitch.
        tone(out, t, 0.3, noteHz(notes[k]), noteHz(notes[k]) * 0.985, 0.32, Wave::Saw, env(0.01, 0.2));
        tone(out, t, 0.3, noteHz(notes[k] - 12), noteHz(notes[k] - 12), 0.22, Wave::Triangle, env(0.01, 0.2));
    }
    // The last note holds and slides down a semitone, minor third and fifth under it.
    for (int n : {64, 55, 52})
        tone(out, 0.96, 0.95, noteHz(n), noteHz(n - 1), 0.2, Wave::Saw, env(0.02, 0.6, 0.3));
    lowpass(out, 2600);
    return finish(out, 0.25, 0.5);
}

Pcm synthRepair(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.9);
    // Eight ratchet clicks, 0.06 s apart, alternate between 2400 and 2700 Hz; the last starts at
    // 0.42 s, just before the closing ring at 0.5 s.
    for (int k = 0; k < 8; ++k) {
        const double t = k * 0.06;
        noise(out, rng, t, 0.03, 0.7, env(0.0005, 0.006), 0, 2000);
        tone(out, t, 0.05, 2400 + (k % 2) * 300, 2200, 0.25, Wave::Square, env(0.0005, 0.01));
    }
    for (double f : {1850.0, 2630.0, 3710.0})
        tone(out, 0.5, 0.4, f, f * 0.99, 0.18, Wave::Sine, env(0.001, 0.12));
    return finish(out, 0.15, 0.2);
}

Pcm synthPopUp(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.35);
    tone(out, 0, 0.22, 320, 980, 0.55, Wave::Sine, env(0.005, 0.1));
    tone(out, 0.05, 0.2, 640, 1960, 0.2, Wave::Triangle, env(0.005, 0.08));
    noise(out, rng, 0, 0.2, 0.15, env(0.05, 0.05), 4000, 800);
    return finish(out, 0.2, 0.3);
}

Pcm synthBlade(const Args& a) {
    Random rng(a.name);
    if (a.i == 0) { // a swish and a ring of steel
        Pcm out = silence(0.8);
        // The slow 0.12 s attack makes the noise swell like a swish; the ring starts at 0.22 s,
        // before the swish ends at 0.28 s, so the two join.
        noise(out, rng, 0, 0.28, 0.8, env(0.12, 0.05), 9000, 1800);
        for (double f : {2210.0, 3480.0, 5120.0})
            tone(out, 0.22, 0.55, f, f * 0.995, 0.12, Wave::Sine, env(0.001, 0.15));
        return finish(out, 0.2, 0.4);
    }
    Pcm out = silence(1.8); // a heavy impact that closes the intro
    tone(out, 0, 1.2, 90, 32, 0.9, Wave::Sine, env(0.002, 0.35));
    noise(out, rng, 0, 1.0, 0.8, env(0.001, 0.18), 1800, 30);
    drive(out, 0.4);
    return finish(out, 0.35, 0.8);
}

Pcm synthWheel(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(3.4);
    // Ticks that slow down as the wheel runs out, then a bell.
    double t = 0, gap = 0.04;
    // Each gap is 4.5% longer than the one before, from 0.04 s to about 0.16 s. That makes 33
    // ticks, the last near 2.75 s, which leaves a short pause before the bell at 3.0 s. Changing
    // the first gap or the factor changes the tick count.
    while (t < 2.9) {
        noise(out, rng, t, 0.015, 0.5, env(0.0005, 0.004), 0, 2500);
        tone(out, t, 0.03, 1500, 1300, 0.25, Wave::Triangle, env(0.0005, 0.008));
        t += gap;
        gap *= 1.045;
    }
    for (double f : {1318.5, 1975.5, 2637.0})
        tone(out, 3.0, 0.4, f, f, 0.2, Wave::Sine, env(0.002, 0.2));
    return finish(out, 0.15, 0.3);
}

Pcm synthCombo(const Args& a) {
    Pcm out = silence(0.6);
    // Each step raises the sound by a whole tone: number 0 plays notes 67, 74 and 79 (root, fifth,
    // octave), number 7 plays 81, 88 and 93.
    const int base = 67 + a.i * 2;
    tone(out, 0, 0.14, noteHz(base), noteHz(base), 0.4, Wave::Square, env(0.003, 0.08));
    tone(out, 0.1, 0.4, noteHz(base + 7), noteHz(base + 7), 0.4, Wave::Square, env(0.003, 0.15));
    tone(out, 0.1, 0.4, noteHz(base + 12), noteHz(base + 12), 0.2, Wave::Triangle, env(0.003, 0.2));
    lowpass(out, 6000);
    return finish(out, 0.2, 0.3);
}

Pcm synthRifle(const Args& a) {
    Random rng(a.name);
    // Numbers 0, 1 and 2 become weights 0, 0.5 and 1; anything outside takes the nearest end. The
    // buffer stays longer than the shot, leaving room for the reverb.
    const double weight = std::clamp(a.i, 0, 2) / 2.0;
    Pcm out = silence(1.2 + weight * 0.6);
    gunshot(out, rng, 0, weight, 0.9);
    drive(out, 0.3 + weight * 0.3);
    return finish(out, 0.3, 0.5 + weight * 0.3);
}

Pcm synthImpact(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.4);
    noise(out, rng, 0, 0.2, 0.9, env(0.001, 0.03), 900, 60);
    tone(out, 0, 0.2, 110, 55, 0.7, Wave::Sine, env(0.001, 0.05));
    noise(out, rng, 0, 0.01, 0.4, env(0.0005, 0.003), 0, 3000);
    return finish(out, 0.1, 0.2);
}

Pcm synthAlarm(const Args&) {
    Pcm out = silence(1.7);
    // Each 0.4 s cycle sweeps up and then back down, meeting at 920 Hz so that the pitch does not
    // jump. Four cycles end at 1.6 s, within the buffer.
    for (int k = 0; k < 4; ++k) {
        tone(out, k * 0.4, 0.2, 640, 920, 0.35, Wave::Square, env(0.01, 0, 0.02));
        tone(out, k * 0.4 + 0.2, 0.2, 920, 640, 0.35, Wave::Square, env(0.005, 0, 0.03));
    }
    lowpass(out, 3500);
    return finish(out, 0.2, 0.4);
}

Pcm synthReload(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.7);
    for (double t : {0.0, 0.32}) {
        noise(out, rng, t, 0.06, 0.9, env(0.0005, 0.012), 4000, 300);
        tone(out, t, 0.08, 950, 700, 0.35, Wave::Square, env(0.0005, 0.015));
    }
    // A softer slide between the two clacks, from 0.12 to 0.24 s.
    noise(out, rng, 0.12, 0.12, 0.25, env(0.02, 0.03), 2500, 500);
    return finish(out, 0.1, 0.2);
}

Pcm synthBreath(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(1.0);
    // The noise swells for 0.45 s, holds, then fades over its last 0.3 s; the lower peak of 0.6
    // keeps the breath under the other effects.
    noise(out, rng, 0, 0.95, 0.6, env(0.45, 0, 0.3), 1600, 250);
    return finish(out, 0.1, 0.3, 0.6);
}

Pcm synthDistantShot(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(1.3);
    // The weight repeats every three numbers (0.2, 0.35, 0.5, then 0.2 again), so number 3 differs
    // from number 0 by its 0.06 s delay, its noise and its duller cutoff, 1450 Hz against 2200.
    const double weight = 0.2 + 0.15 * (a.i % 3);
    gunshot(out, rng, 0.02 * a.i, weight, 0.8);
    // The cutoff falls by 250 Hz per number and stays positive only up to number 8.
    lowpass(out, 2200 - a.i * 250);
    return finish(out, 0.45, 0.7, 0.75);
}

Pcm synthShell(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.6);
    const double base = 3100 + a.i * 420;
    // The first strike and two smaller bounces.
    for (int bounce = 0; bounce < 3; ++bounce) {
        // Higher numbers bounce faster, every 0.09, 0.08 or 0.07 s for 0 to 2, and each bounce is
        // weaker: 0.5, 0.25, then about 0.17.
        const double t = bounce * (0.09 - a.i * 0.01), amp = 0.5 / (1 + bounce);
        for (double ratio : {1.0, 1.47, 2.09})
            tone(out, t, 0.2, base * ratio, base * ratio * 0.99, amp, Wave::Sine, env(0.0005, 0.03));
        noise(out, rng, t, 0.01, amp, env(0.0003, 0.003), 0, 4000);
    }
    return finish(out, 0.1, 0.2, 0.7);
}

Pcm synthScope(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.4);
    tone(out, 0, 0.2, 260, 620, 0.35, Wave::Saw, env(0.01, 0, 0.03));
    // Filters the sweep alone; the click at 0.2 s is added afterwards so that it stays bright.
    lowpass(out, 1800);
    noise(out, rng, 0.2, 0.03, 0.6, env(0.0005, 0.006), 0, 2500);
    tone(out, 0.2, 0.05, 2600, 2200, 0.3, Wave::Triangle, env(0.0005, 0.01));
    return finish(out, 0.1, 0.2);
}

Pcm synthHeartbeat(const Args&) {
    Pcm out = silence(0.8);
    tone(out, 0.0, 0.18, 62, 42, 0.9, Wave::Sine, env(0.004, 0.06));
    tone(out, 0.22, 0.2, 56, 38, 0.7, Wave::Sine, env(0.004, 0.07));
    lowpass(out, 400);
    return finish(out, 0, 0);
}

Pcm synthShield(const Args& a) {
    Random rng(a.name);
    Pcm out = silence(0.9);
    // Any non-zero number counts as raising, which gets a brighter swish and higher metal tones
    // than lowering.
    const bool raise = a.i != 0;
    noise(out, rng, 0, 0.35, 0.4, env(0.15, 0.06), raise ? 3000 : 1800, 300);
    const double t = 0.3;
    noise(out, rng, t, 0.05, 0.8, env(0.0005, 0.012), 0, 600);
    for (double f : {raise ? 420.0 : 300.0, raise ? 1130.0 : 820.0, raise ? 2210.0 : 1630.0})
        tone(out, t, 0.5, f, f * 0.98, 0.2, Wave::Sine, env(0.001, 0.12));
    return finish(out, 0.2, 0.3);
}

Pcm speakGoGoGo(const Args&) {
    // speak selects the Mandarin voice for every line, this English one included.
    return voiceLine("Go! Go! Go!", 190, 60);
}

Pcm speakRadio(const Args& a) {
    static const char* kLines[4] = {"指挥部呼叫，前方发现敌军，注意隐蔽。", "狙击手注意，敌人正在接近！",
                                    "敌方增援已经到达，保持射击！", "干得漂亮，继续清除目标！"};
    Random rng(a.name);
    // The clamp keeps the index inside the table: a number below 0 speaks the first line, one
    // above 3 the last.
    return radio(speak(kLines[std::clamp(a.i, 0, 3)], 165, 40), rng);
}

Pcm speakCount(const Args& a) {
    static const char* kNumbers[11] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // The table index is the number spoken, zero to ten; values outside are clamped, so 12 is
    // spoken as ten.
    return voiceLine(kNumbers[std::clamp(a.i, 0, 10)], 150, 35);
}

} // namespace ag
