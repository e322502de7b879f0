// Music and sound effects. One looped background track at a time and one-shot effects.
// Backends: SDL2_mixer for real sound, and a recording backend (headless runs and tests)
// that only remembers what was asked. A missing file or a missing device never stops the
// game: the engine falls back to silence without telling the player.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void playEffect(const std::string& fullPath) = 0;
    virtual void shutdown() = 0;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    // Opens the device through SDL2_mixer; without a device it records only.
    void startWithDevice();
    // Headless: no device, only the record.
    void startRecording();
    void shutdown();

    void playBackgroundMusic(const std::string& fullPath, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void playEffect(const std::string& fullPath);

    // What the game asked for: the track playing (its file name), and the effects asked
    // for since the last takeEffectLog(), by file name.
    const std::optional<std::string>& currentMusic() const { return music_; }
    bool isMusicPaused() const { return musicPaused_; }
    std::vector<std::string> takeEffectLog();
    const std::vector<std::string>& effectLog() const { return effects_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::optional<std::string> music_;
    bool musicPaused_ = false;
    std::vector<std::string> effects_;
};

} // namespace eng
