#include "tools/assetgen/audio/Voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace ag {
namespace {

std::mutex speechMutex;
Pcm* collecting = nullptr;
int sampleRate = 0;

int collect(short* samples, int count, espeak_EVENT*) {
    if (samples && collecting)
        for (int i = 0; i < count; ++i)
            collecting->samples.push_back(static_cast<float>(samples[i]) / 32768.0f);
    return 0;
}

void startOnce() {
    if (sampleRate > 0)
        return;
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0)
        throw std::runtime_error("assetgen: espeak-ng did not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName("cmn") != EE_OK)
        throw std::runtime_error("assetgen: espeak-ng has no Mandarin (cmn) voice");
}

} // namespace

Pcm speak(const std::string& text, int rate, int pitch) {
    std::lock_guard lock(speechMutex);
    startOnce();
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, 50, 0);
    Pcm pcm(sampleRate, 1);
    collecting = &pcm;
    // espeak's random variation draws on rand(); a fixed seed per line keeps lines identical.
    std::srand(1);
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    collecting = nullptr;
    if (result != EE_OK)
        throw std::runtime_error("assetgen: espeak-ng could not speak \"" + text + "\"");
    return pcm;
}

} // namespace ag
