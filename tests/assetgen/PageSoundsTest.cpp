// The page's copy of the sounds: every sound of the pack, as Ogg Vorbis under the same name, that a
// mixer decodes to exactly the synthesiser's length, the same bytes on every run.
#include "tests/assetgen/PackFixture.h"
#include "tools/assetgen/Manifest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

using namespace packtest;
namespace fs = std::filesystem;

std::string asOgg(const std::string& name) {
    return name.substr(0, name.rfind('.')) + ".ogg";
}

class Mixer {
public:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
    }
    ~Mixer() {
        if (open_)
            Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open() const { return open_; }
    // The seconds of sound a file decodes to; negative when it does not decode.
    static double seconds(const std::vector<uint8_t>& bytes) {
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk)
            return -1;
        const double s = chunk->alen / 2.0 / kRate;
        Mix_FreeChunk(chunk);
        return s;
    }
    static constexpr int kRate = 44100;

private:
    bool open_ = false;
};

TEST(AssetgenPageSounds, EverySoundOfThePackAsOggVorbisOfTheSynthesisersLength) {
    TempDir dir("page-sounds");
    std::string output;
    ASSERT_EQ(runGenerator("--web-sounds '" + dir.path().string() + "' --jobs 4", &output), 0) << output;

    std::set<std::string> expected, made;
    for (const Listed& l : listing())
        if (l.where == "file" && fs::path(l.name).extension() == ".mp3")
            expected.insert(asOgg(l.name));
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string()[0] != '.')
            made.insert(e.path().filename().string());
    EXPECT_EQ(made, expected) << "one Ogg Vorbis per MP3 of the pack, and nothing else";

    Mixer mixer;
    ASSERT_TRUE(mixer.open()) << SDL_GetError();
    size_t checked = 0;
    for (const ag::Asset& a : ag::expandManifest()) {
        if (!a.entry->sound)
            continue;
        SCOPED_TRACE(a.name);
        const std::vector<uint8_t> bytes = readBytes(dir.path() / asOgg(a.name));
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
        const double decoded = Mixer::seconds(bytes);
        ASSERT_GE(decoded, 0) << Mix_GetError();
        // Vorbis keeps the exact length (where an MP3 adds its encoder's delay and padding);
        // the mixer's resampling of the voices' 22.05 kHz may round by a sample or two.
        EXPECT_NEAR(decoded, a.entry->sound(a.args).seconds(), 0.001);
        ++checked;
    }
    EXPECT_EQ(checked, expected.size());

    // The same bytes on another run, on one thread and asked by name.
    TempDir again("page-sounds-again");
    ASSERT_EQ(runGenerator("--web-sounds '" + again.path().string() +
                               "' --jobs 1 --only say_1.ogg --only fire_2.ogg --only music_1.ogg",
                           &output),
              0)
        << output;
    for (const char* name : {"say_1.ogg", "fire_2.ogg", "music_1.ogg"})
        EXPECT_EQ(readBytes(again.path() / name), readBytes(dir.path() / name)) << name;
}

} // namespace
