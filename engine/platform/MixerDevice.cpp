#include "engine/platform/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

namespace {

// Enough for the overlapping shots, shells and voices of a busy battle.
constexpr int kEffectChannels = 16;

} // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    const bool mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<MixerDevice>(new MixerDevice(mp3));
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : effects_)
        if (chunk)
            Mix_FreeChunk(chunk);
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::freeMusic() {
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool MixerDevice::playMusic(const std::string& path, bool loop) {
    freeMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_)
        return false;
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        freeMusic();
        return false;
    }
    return true;
}

void MixerDevice::stopMusic() {
    freeMusic();
}

void MixerDevice::pauseMusic() {
    Mix_PauseMusic();
}

void MixerDevice::resumeMusic() {
    Mix_ResumeMusic();
}

bool MixerDevice::playEffect(const std::string& path) {
    auto it = effects_.find(path);
    if (it == effects_.end())
        it = effects_.emplace(path, Mix_LoadWAV(path.c_str())).first;
    if (!it->second)
        return false;
    Mix_PlayChannel(-1, it->second, 0);
    return true;
}

} // namespace eng
