// Music and sound effects: one looped background track at a time and one-shot effects.
// With a sound device the SDL2_mixer backend plays them; without one (headless runs, tests, a
// machine with no sound) the engine only records what was asked. Either way it keeps the
// record that state dumps report. A missing file or a missing device never stops the game:
// the engine falls back to silence without telling the player.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class MixerDevice;

class AudioEngine {
public:
    static AudioEngine& instance();

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the sound device through SDL2_mixer (MP3 included). Without a device the engine
    // records only. Returns whether a device is open.
    bool startWithDevice();
    // No device, only the record (headless runs).
    void startRecording();
    // Stops all sound, frees what was decoded and closes the device; the engine records only
    // from then on. Music and the effect record are cleared.
    void shutdown();
    bool hasDevice() const { return device_ != nullptr; }
    // Whether the open device decodes MP3 (false without a device).
    bool decodesMp3() const;
    // Effects decoded so far; each file is decoded once and kept while the device is open.
    size_t cachedEffectCount() const;

    // `file` is an asset name (looked up through FileUtils) or a full path. A sound name the
    // pack does not hold is looked up in the other sound formats too ("fire_0.mp3" plays
    // "fire_0.ogg" where the pack has that). A file that cannot be found or decoded is noted in
    // MissingAssets by the name given and plays as silence; it is still recorded as asked for
    // by that name. An empty name plays nothing (as music: silence).
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void playEffect(const std::string& file);

    // The file name of the track started last and not stopped since, paused or not.
    const std::optional<std::string>& currentMusic() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    // The file names of the effects asked for since the last takeEffectLog(), oldest first.
    // Only the newest kMaxEffectLog are kept, so a long run with no dumps stays small.
    std::vector<std::string> takeEffectLog();
    const std::deque<std::string>& effectLog() const { return effects_; }
    static constexpr size_t kMaxEffectLog = 10000;

private:
    // The full path to play, or empty when the file is not there (noted as missing).
    std::string resolve(const std::string& file) const;
    void logEffect(const std::string& file);

    std::unique_ptr<MixerDevice> device_;
    std::optional<std::string> music_;
    bool musicPaused_ = false;
    std::deque<std::string> effects_;
};

} // namespace eng
