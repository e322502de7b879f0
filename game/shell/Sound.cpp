#include "game/shell/Sound.h"
#include "game/shell/SavedProgress.h"

#include "engine/files/FileUtils.h"
#include "engine/platform/AudioEngine.h"

#include <cstdio>
#include <string>

namespace {

// A name that no search folder holds is handed on as it is: the audio engine falls back to
// silence, and its log still shows what was asked for.
std::string resolve(const char* name) {
    std::string path = eng::FileUtils::instance().fullPathForName(name);
    return path.empty() ? std::string(name) : path;
}

} // namespace

void playSound(const SavedProgress& progress, const char* prefix, int number) {
    if (progress.soundMuted == 1)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "%s%d%s", prefix, number, ".mp3");
    eng::AudioEngine::instance().playEffect(resolve(name));
}

void playMusic(int type) {
    static constexpr const char* kTracks[] = {"music_0.mp3", "music_1.mp3", "music_3.mp3"};
    if (type < 0 || type > 2)
        return;
    eng::AudioEngine::instance().playBackgroundMusic(resolve(kTracks[type]), true);
}
