// The SDL2_mixer side of the audio engine: the open sound device, the one music stream and
// the sound effects, each file decoded once and kept for the rest of the run. SDL2_mixer is
// loaded when a device opens, not linked, so runs without sound never map it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

struct MixerApi;

class MixerDevice {
public:
    // Opens the default output device; null when there is none (no driver, no hardware, a
    // device that refuses the format). Nothing is left initialised after a failure.
    static std::unique_ptr<MixerDevice> open();
    // The same with the mixer library named (its file name, as dlopen takes it); null, with
    // SDL's error set, when that library cannot be loaded.
    static std::unique_ptr<MixerDevice> open(const char* libraryName);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Whether the mixer found its MP3 decoder; without it MP3 files do not decode.
    bool decodesMp3() const { return decodesMp3_; }

    // Replaces the music playing. False when the file cannot be decoded; nothing plays then.
    bool playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    // Plays the effect once on a free channel (none free: it is dropped, as a busy mixer
    // would). False when the file cannot be decoded; that answer is remembered too.
    bool playEffect(const std::string& path);
    size_t cachedEffectCount() const { return effects_.size(); }

private:
    MixerDevice(std::unique_ptr<const MixerApi> mix, bool decodesMp3);
    void freeMusic();

    std::unique_ptr<const MixerApi> mix_;
    bool decodesMp3_ = false;
    _Mix_Music* music_ = nullptr;
    // Paths that failed to decode map to null, so a missing sound costs one attempt per run.
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};

} // namespace eng
