#include "tools/assetgen/audio/Voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace ag {
namespace {

std::mutex speechMutex;
std::vector<float>* collecting = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
    if (samples && collecting)
        for (int i = 0; i < count; ++i)
            collecting->push_back(static_cast<float>(samples[i]) / 32768.0f);
    return 0;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Runs in a child process: speaks the line and writes the sample rate, the sample count and
// the samples to `fd`. Exit status 0 on success.
[[noreturn]] void speakInChild(int fd, const std::string& text, int rate, int pitch) {
    const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0 || espeak_SetVoiceByName("cmn") != EE_OK)
        _exit(2);
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, 50, 0);
    std::vector<float> samples;
    collecting = &samples;
    // espeak-ng's random variation draws on rand(): a fixed seed keeps the line identical.
    std::srand(1);
    const espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    if (result != EE_OK)
        _exit(3);
    const int32_t header[2] = {sampleRate, static_cast<int32_t>(samples.size())};
    const bool ok =
        writeAll(fd, header, sizeof header) && writeAll(fd, samples.data(), samples.size() * sizeof(float));
    _exit(ok ? 0 : 4);
}

} // namespace

Pcm speak(const std::string& text, int rate, int pitch) {
    std::lock_guard lock(speechMutex);
    // Every line is spoken by a fresh synthesiser in a child process: espeak-ng keeps state
    // from one utterance to the next (and does not restart cleanly in one process), and a
    // line must sound the same whichever lines were spoken before it.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("assetgen: cannot make a pipe for espeak-ng");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("assetgen: cannot start espeak-ng");
    if (child == 0) {
        close(fds[0]);
        speakInChild(fds[1], text, rate, pitch);
    }
    close(fds[1]);
    // A line takes a fraction of a second; a synthesiser that stalls is stopped rather than
    // left to hang the build.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<char> bytes;
    char buffer[65536];
    bool stalled = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
            stalled = true;
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fds[0]);
    if (stalled)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (stalled)
        throw std::runtime_error("assetgen: espeak-ng stalled speaking \"" + text + "\"");
    int32_t header[2] = {0, 0};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.size() < sizeof header)
        throw std::runtime_error("assetgen: espeak-ng (Mandarin voice \"cmn\") could not speak \"" + text +
                                 "\"");
    std::copy_n(bytes.data(), sizeof header, reinterpret_cast<char*>(header));
    if (bytes.size() != sizeof header + static_cast<size_t>(header[1]) * sizeof(float))
        throw std::runtime_error("assetgen: espeak-ng output was cut short for \"" + text + "\"");
    Pcm pcm(header[0], 1);
    pcm.samples.resize(static_cast<size_t>(header[1]));
    std::copy_n(bytes.data() + sizeof header, pcm.samples.size() * sizeof(float),
                reinterpret_cast<char*>(pcm.samples.data()));
    // Silence would mean a broken voice, not a line.
    float peak = 0;
    for (float s : pcm.samples)
        peak = std::max(peak, std::abs(s));
    if (pcm.seconds() < 0.1 || peak < 0.01f)
        throw std::runtime_error("assetgen: espeak-ng spoke nothing for \"" + text + "\"");
    return pcm;
}

} // namespace ag
