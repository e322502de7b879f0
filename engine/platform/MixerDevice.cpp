#include "engine/platform/MixerDevice.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace eng {

namespace {

// Enough for the overlapping shots, shells and voices of a busy battle.
constexpr int kEffectChannels = 16;

// The mixer is loaded only with a sound device: a distribution's SDL2_mixer links every codec
// it supports (MIDI synthesis, trackers, FLAC, Opus, Vorbis and their own dependencies: on
// Debian sixteen libraries beyond SDL2's), which a headless run never needs and which would
// otherwise all be mapped and relocated before main. SDL2_mixer 2.x keeps this name for its
// whole series.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

} // namespace

// The calls the device makes, resolved from the library loaded at run time.
struct MixerApi {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
};

namespace {

#ifdef __EMSCRIPTEN__
// A page links the mixer into its module, as it does every library: there is nothing to load.
std::unique_ptr<const MixerApi> loadMixer(const char*) {
    auto api = std::make_unique<MixerApi>();
    api->init = &Mix_Init;
    api->quit = &Mix_Quit;
    api->openAudio = &Mix_OpenAudio;
    api->closeAudio = &Mix_CloseAudio;
    api->allocateChannels = &Mix_AllocateChannels;
    api->loadMusic = &Mix_LoadMUS;
    api->freeMusic = &Mix_FreeMusic;
    api->playMusic = &Mix_PlayMusic;
    api->haltMusic = &Mix_HaltMusic;
    api->pauseMusic = &Mix_PauseMusic;
    api->resumeMusic = &Mix_ResumeMusic;
    api->loadWav = &Mix_LoadWAV_RW;
    api->freeChunk = &Mix_FreeChunk;
    api->playChannel = &Mix_PlayChannelTimed;
    api->haltChannel = &Mix_HaltChannel;
    return api;
}
#else
template <class Function> bool resolve(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

// Null, with SDL's error set, when the library or one of its calls is not there. The library
// is never unloaded: SDL's audio thread may still be leaving its callback when the device
// closes, and a later device finds it already mapped.
std::unique_ptr<const MixerApi> loadMixer(const char* libraryName) {
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        SDL_SetError("cannot load %s: %s", libraryName, dlerror());
        return nullptr;
    }
    auto api = std::make_unique<MixerApi>();
    const bool complete = resolve(library, "Mix_Init", api->init) &&
                          resolve(library, "Mix_Quit", api->quit) &&
                          resolve(library, "Mix_OpenAudio", api->openAudio) &&
                          resolve(library, "Mix_CloseAudio", api->closeAudio) &&
                          resolve(library, "Mix_AllocateChannels", api->allocateChannels) &&
                          resolve(library, "Mix_LoadMUS", api->loadMusic) &&
                          resolve(library, "Mix_FreeMusic", api->freeMusic) &&
                          resolve(library, "Mix_PlayMusic", api->playMusic) &&
                          resolve(library, "Mix_HaltMusic", api->haltMusic) &&
                          resolve(library, "Mix_PauseMusic", api->pauseMusic) &&
                          resolve(library, "Mix_ResumeMusic", api->resumeMusic) &&
                          resolve(library, "Mix_LoadWAV_RW", api->loadWav) &&
                          resolve(library, "Mix_FreeChunk", api->freeChunk) &&
                          resolve(library, "Mix_PlayChannelTimed", api->playChannel) &&
                          resolve(library, "Mix_HaltChannel", api->haltChannel);
    if (!complete) {
        SDL_SetError("%s lacks a call the game makes", libraryName);
        return nullptr;
    }
    return api;
}
#endif

} // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    return open(kMixerLibrary);
}

std::unique_ptr<MixerDevice> MixerDevice::open(const char* libraryName) {
    std::unique_ptr<const MixerApi> mix = loadMixer(libraryName);
    if (!mix)
        return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    const bool mp3 = (mix->init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->allocateChannels(kEffectChannels);
    return std::unique_ptr<MixerDevice>(new MixerDevice(std::move(mix), mp3));
}

MixerDevice::MixerDevice(std::unique_ptr<const MixerApi> mix, bool decodesMp3)
    : mix_(std::move(mix)), decodesMp3_(decodesMp3) {}

MixerDevice::~MixerDevice() {
    mix_->haltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : effects_)
        if (chunk)
            mix_->freeChunk(chunk);
    effects_.clear();
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::freeMusic() {
    if (!music_)
        return;
    mix_->haltMusic();
    mix_->freeMusic(music_);
    music_ = nullptr;
}

bool MixerDevice::playMusic(const std::string& path, bool loop) {
    freeMusic();
    music_ = mix_->loadMusic(path.c_str());
    if (!music_)
        return false;
    if (mix_->playMusic(music_, loop ? -1 : 1) != 0) {
        freeMusic();
        return false;
    }
    return true;
}

void MixerDevice::stopMusic() {
    freeMusic();
}

void MixerDevice::pauseMusic() {
    mix_->pauseMusic();
}

void MixerDevice::resumeMusic() {
    mix_->resumeMusic();
}

bool MixerDevice::playEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end()) {
        // An effect is decoded whole into memory: a file larger than any sound the game has is
        // not loaded (and, like a missing one, plays nothing).
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(path, ec);
        Mix_Chunk* chunk = nullptr;
        if (!ec && size <= FileUtils::sizeBoundFor(path))
            chunk = mix_->loadWav(SDL_RWFromFile(path.c_str(), "rb"), 1);
        else if (!ec)
            MissingAssets::instance().recordUnusable(path, "larger than any sound (" + std::to_string(size) +
                                                               " bytes)");
        it = effects_.emplace(path, chunk).first;
    }
    if (!it->second)
        return false;
    mix_->playChannel(-1, it->second, 0, -1);
    return true;
}

} // namespace eng
