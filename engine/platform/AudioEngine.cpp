#include "engine/platform/AudioEngine.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/platform/MixerDevice.h"

#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string fileNameOf(const std::string& file) {
    return fs::path(file).filename().string();
}

// The formats a pack's sounds come in. The game names its sounds as MP3; a pack may hold one in
// another of these instead (the page's are Ogg Vorbis, smaller for the same sound).
constexpr const char* kSoundExtensions[] = {".mp3", ".ogg", ".wav"};

// The full path of the sound `file` names in another format; empty when the pack has none.
std::string inAnotherFormat(const std::string& file) {
    const fs::path name(file);
    const std::string extension = name.extension().string();
    bool isSound = false;
    for (const char* e : kSoundExtensions)
        isSound = isSound || extension == e;
    if (!isSound)
        return {};
    for (const char* e : kSoundExtensions) {
        if (extension == e)
            continue;
        std::string path =
            FileUtils::instance().fullPathForName(fs::path(name).replace_extension(e).string());
        if (!path.empty())
            return path;
    }
    return {};
}

} // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    shutdown();
}

bool AudioEngine::startWithDevice() {
    shutdown();
    device_ = MixerDevice::open();
    return device_ != nullptr;
}

void AudioEngine::startRecording() {
    shutdown();
}

void AudioEngine::shutdown() {
    device_.reset();
    music_.reset();
    musicPaused_ = false;
    effects_.clear();
}

bool AudioEngine::decodesMp3() const {
    return device_ && device_->decodesMp3();
}

size_t AudioEngine::cachedEffectCount() const {
    return device_ ? device_->cachedEffectCount() : 0;
}

std::string AudioEngine::resolve(const std::string& file) const {
    std::string path = FileUtils::instance().fullPathForName(file);
    if (path.empty())
        path = inAnotherFormat(file);
    std::error_code ec;
    if (path.empty() && fs::path(file).is_absolute() && fs::is_regular_file(file, ec))
        path = file;
    if (path.empty() && !file.empty())
        MissingAssets::instance().record(file);
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    // A missing file still becomes the current track, while an empty name leaves none. Only the
    // last path part is kept: "audio/theme.mp3" is recorded as "theme.mp3".
    music_ = file.empty() ? std::nullopt : std::optional<std::string>(fileNameOf(file));
    musicPaused_ = false;
    if (!device_)
        return;
    if (path.empty())
        device_->stopMusic(); // the new track replaces the old one even when it is silent
    else if (!device_->playMusic(path, loop))
        MissingAssets::instance().record(file);
}

void AudioEngine::stopBackgroundMusic() {
    music_.reset();
    musicPaused_ = false;
    if (device_)
        device_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    // Without a track the flag stays false, so isMusicPaused() is true only while currentMusic()
    // has a value.
    if (!music_)
        return;
    musicPaused_ = true;
    if (device_)
        device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (!music_)
        return;
    musicPaused_ = false;
    if (device_)
        device_->resumeMusic();
}

void AudioEngine::playEffect(const std::string& file) {
    if (file.empty())
        return; // no name: nothing to play and nothing to report
    logEffect(file);
    const std::string path = resolve(file);
    // resolve() has already recorded a file with no path, so only a file the device fails to play
    // is recorded here.
    if (device_ && !path.empty() && !device_->playEffect(path))
        MissingAssets::instance().record(file);
}

void AudioEngine::logEffect(const std::string& file) {
    if (effects_.size() == kMaxEffectLog)
        effects_.pop_front();
    effects_.push_back(fileNameOf(file));
}

std::vector<std::string> AudioEngine::takeEffectLog() {
    std::vector<std::string> taken(effects_.begin(), effects_.end());
    effects_.clear();
    return taken;
}

} // namespace eng
