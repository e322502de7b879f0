/*
 * Checks AudioEngine both when it only records what it is asked to play and when it plays through
 * SDL_mixer, by default on SDL's dummy driver so that no sound card is needed. The fixture writes
 * a few tiny sounds to a temporary folder and makes that folder the only search path. Each request
 * then leaves traces to compare: the effect log, the current music, the list of missing names and,
 * with a device, the effect cache and the mixer's own state. Search paths and missing names are
 * shared by the whole process, so they are put back or cleared after each test.
 */
#include "engine/platform/AudioEngine.h"

#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/platform/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::AudioEngine;
using eng::MissingAssets;

// Replaces a file that is already there. Binary mode keeps the bytes exactly as given.
void writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the low byte first: 22050 is 0x5622, so with size 4 it becomes 22 56 00 00. The size
// must not exceed 4, as shifting a 32-bit value further is undefined.
void putLittleEndian(std::vector<unsigned char>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A short 16-bit mono PCM square wave.
void writeWav(const fs::path& path) {
    // 2205 samples at 22050 a second last a tenth of a second.
    constexpr uint32_t kRate = 22050, kSamples = 2205;
    std::vector<unsigned char> b;
    // Copies exactly four characters and leaves out the closing zero, which is why "fmt " needs
    // its trailing space.
    auto tag = [&b](const char* four) { b.insert(b.end(), four, four + 4); };
    tag("RIFF");
    // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the format
    // chunk, 8 for the data header and 4410 of samples, 4446 in all.
    putLittleEndian(b, 36 + kSamples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    putLittleEndian(b, 16, 4);
    putLittleEndian(b, 1, 2); // PCM
    putLittleEndian(b, 1, 2); // mono
    putLittleEndian(b, kRate, 4);
    // Bytes per second, at two bytes for each mono sample. The next two fields are the bytes per
    // sample frame and the bits per sample.
    putLittleEndian(b, kRate * 2, 4);
    putLittleEndian(b, 2, 2);
    putLittleEndian(b, 16, 2);
    tag("data");
    putLittleEndian(b, kSamples * 2, 4);
    // The level flips every 50 samples, so a full wave takes 100 and sounds at about 220 Hz. As
    // signed 16-bit values the two levels are 8192 and -8192.
    for (uint32_t i = 0; i < kSamples; ++i)
        putLittleEndian(b, (i / 50) % 2 ? 0x2000u : 0xe000u, 2);
    writeBytes(path, b);
}

// About a second of silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz, mono): all-zero
// side information and main data decode as silence.
void writeSilentMp3(const fs::path& path) {
    std::vector<unsigned char> b;
    // A frame holds 1152 samples, so 40 of them at 44.1 kHz last about 1.04 seconds.
    for (int frame = 0; frame < 40; ++frame) {
        b.insert(b.end(), {0xff, 0xfb, 0x90, 0xc4});
        // An unpadded frame is 144 * 128000 / 44100 bytes long, rounded down to 417, and the
        // header has already taken 4. With another length the next header would not be where a
        // decoder looks for it.
        b.insert(b.end(), 417 - 4, 0);
    }
    writeBytes(path, b);
}

class AudioEngineTest : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already names.
        setenv("SDL_AUDIODRIVER", "dummy", 0); // the suite's own setting, also when run by hand
        // mkdtemp writes the folder's real name over the X's, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        writeWav(dir_ / "click.wav");
        writeWav(dir_ / "first.wav");
        writeSilentMp3(dir_ / "music_3.mp3");
        writeSilentMp3(dir_ / "music_0.mp3");
        writeSilentMp3(dir_ / "fire_0.mp3");
        // This file can be found but not decoded, which lets the tests tell a missing file from a
        // broken one.
        writeBytes(dir_ / "broken.mp3", std::vector<unsigned char>(600, 0x42));
        savedSearchPaths_ = eng::FileUtils::instance().searchPaths();
        eng::FileUtils::instance().setSearchPaths({dir_});
        MissingAssets::instance().clear();
    }
    void TearDown() override {
        eng::FileUtils::instance().setSearchPaths(savedSearchPaths_);
        MissingAssets::instance().clear();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::vector<fs::path> savedSearchPaths_;
};

TEST_F(AudioEngineTest, RecordingRemembersWhatWasAskedByFileName) {
    AudioEngine audio;
    audio.startRecording();
    EXPECT_FALSE(audio.hasDevice());
    audio.playEffect("click.wav");
    audio.playEffect((dir_ / "fire_0.mp3").string());
    audio.playEffect("click.wav");
    // An empty name is neither logged nor reported missing: four calls leave three entries.
    audio.playEffect("");
    audio.playBackgroundMusic("music_3.mp3");
    EXPECT_EQ(audio.currentMusic(), "music_3.mp3");
    EXPECT_FALSE(audio.isMusicPaused());

    EXPECT_EQ(audio.takeEffectLog(), (std::vector<std::string>{"click.wav", "fire_0.mp3", "click.wav"}));
    EXPECT_TRUE(audio.takeEffectLog().empty());
    EXPECT_TRUE(MissingAssets::instance().names().empty());

    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPaused());
    // Paused on purpose, so that the next track has a pause to clear.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic((dir_ / "music_0.mp3").string());
    EXPECT_EQ(audio.currentMusic(), "music_0.mp3");
    EXPECT_FALSE(audio.isMusicPaused()) << "a new track starts playing";
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.currentMusic());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPaused()) << "nothing to pause";
}

// The Mix_ calls ask the mixer itself, which shows that the engine's requests really arrive there.
// Mix_PlayingMusic stays 1 during a pause, so pausing is checked through Mix_PausedMusic.
TEST_F(AudioEngineTest, TheDevicePlaysThroughTheMixerAndDecodesEachEffectOnce) {
    AudioEngine audio;
    ASSERT_TRUE(audio.startWithDevice()) << SDL_GetError();
    EXPECT_TRUE(audio.decodesMp3());

    audio.playBackgroundMusic("music_3.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio.playBackgroundMusic("music_0.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(audio.currentMusic(), "music_0.mp3");

    audio.playEffect("click.wav");
    EXPECT_GE(Mix_Playing(-1), 1);
    audio.playEffect("click.wav");
    // The second click comes from the cache, so the count stays at 1 while the log holds both
    // requests.
    EXPECT_EQ(audio.cachedEffectCount(), 1u);
    audio.playEffect("fire_0.mp3");
    EXPECT_EQ(audio.cachedEffectCount(), 2u);
    EXPECT_EQ(audio.takeEffectLog(), (std::vector<std::string>{"click.wav", "click.wav", "fire_0.mp3"}));
    EXPECT_TRUE(MissingAssets::instance().names().empty());

    audio.stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(audio.currentMusic());

    audio.shutdown();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device and the audio subsystem are closed";
    EXPECT_EQ(audio.cachedEffectCount(), 0u);
}

// The log holds the bare file name of every request, while the missing list holds the name as it
// was asked for, once each and in the order first missed. So "../click.wav" is logged as
// "click.wav" but listed whole, and broken.mp3 is listed once after two plays.
TEST_F(AudioEngineTest, MissingOrUndecodableFilesPlaySilenceAndAreReported) {
    struct Case {
        bool device;
        std::vector<std::string> missing;
    };
    // Only a device decodes, so only a device can tell that broken.mp3 is not sound.
    for (const Case& c : {Case{false, {"nope_0.mp3", "../click.wav", "nope.mp3"}},
                          Case{true, {"nope_0.mp3", "../click.wav", "broken.mp3", "nope.mp3"}}}) {
        SCOPED_TRACE(c.device);
        MissingAssets::instance().clear();
        AudioEngine audio;
        if (c.device) {
            ASSERT_TRUE(audio.startWithDevice());
        }
        // Gives the missing track something to replace. With no music running, the later check for
        // silence would prove nothing.
        audio.playBackgroundMusic("music_3.mp3");
        audio.playEffect("nope_0.mp3");
        audio.playEffect("../click.wav");
        audio.playEffect("broken.mp3");
        audio.playEffect("broken.mp3");
        audio.playBackgroundMusic("nope.mp3");
        EXPECT_EQ(audio.currentMusic(), "nope.mp3");
        if (c.device) {
            EXPECT_EQ(Mix_PlayingMusic(), 0) << "the missing track replaced the one playing";
            // The one entry is broken.mp3, whose failure is remembered. Names for which no file
            // was found take no entry.
            EXPECT_EQ(audio.cachedEffectCount(), 1u) << "a failed decode is not retried";
        }
        audio.playBackgroundMusic("broken.mp3");
        EXPECT_EQ(audio.takeEffectLog(),
                  (std::vector<std::string>{"nope_0.mp3", "click.wav", "broken.mp3", "broken.mp3"}));
        EXPECT_EQ(MissingAssets::instance().names(), c.missing);
        audio.playEffect("click.wav");
        EXPECT_EQ(audio.takeEffectLog(), std::vector<std::string>{"click.wav"});
    }
}

// Another format is tried only when the name asked for has a sound extension, so "click.png" and
// plain "click" find nothing. A new engine for each case starts with an empty cache, and its count
// then tells whether a file was decoded.
TEST_F(AudioEngineTest, ASoundNamedAsMp3PlaysFromAnotherFormatThePackHolds) {
    // The pack holds "click.wav", "first.wav" and the MP3s; names in another sound format find them.
    struct Case {
        std::string asked;
        bool found;
    };
    for (const Case& c : {Case{"click.mp3", true}, Case{"click.ogg", true}, Case{"music_0.ogg", true},
                          Case{"music_0.wav", true}, Case{"nope_0.mp3", false}, Case{"click.png", false},
                          Case{"click", false}, Case{"../click.mp3", false}}) {
        SCOPED_TRACE(c.asked);
        MissingAssets::instance().clear();
        AudioEngine audio;
        ASSERT_TRUE(audio.startWithDevice()) << SDL_GetError();
        audio.playEffect(c.asked);
        EXPECT_EQ(audio.cachedEffectCount(), c.found ? 1u : 0u) << "decoded from the file the pack holds";
        EXPECT_EQ(audio.takeEffectLog(), std::vector<std::string>{fs::path(c.asked).filename().string()})
            << "recorded by the name asked for";
        EXPECT_EQ(MissingAssets::instance().names(),
                  c.found ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
    }
    // A name the pack holds as it is plays that file, though another format sits beside it.
    writeBytes(dir_ / "click.mp3", std::vector<unsigned char>(600, 0x42));
    MissingAssets::instance().clear();
    AudioEngine audio;
    ASSERT_TRUE(audio.startWithDevice());
    // If click.wav had been used instead, it would have decoded and the missing list would be
    // empty.
    audio.playEffect("click.mp3");
    EXPECT_EQ(MissingAssets::instance().names(), std::vector<std::string>{"click.mp3"})
        << "the broken click.mp3 was decoded, not click.wav";
    audio.playBackgroundMusic("music_3.ogg");
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "music_3.mp3 plays";
    // Music finds other formats too, and it also keeps the name asked for.
    EXPECT_EQ(audio.currentMusic(), "music_3.ogg");
}

TEST_F(AudioEngineTest, WithoutADeviceTheGameGoesOnInSilence) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string driver = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioEngine audio;
    EXPECT_FALSE(audio.startWithDevice());
    if (saved)
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    // After the failed start the engine keeps its records as in recording mode. Files that exist
    // are not reported missing just because nothing can be heard.
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.playBackgroundMusic("music_3.mp3");
    audio.playEffect("click.wav");
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.currentMusic(), "music_3.mp3");
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_EQ(audio.takeEffectLog(), std::vector<std::string>{"click.wav"});
    EXPECT_TRUE(MissingAssets::instance().names().empty());
}

TEST_F(AudioEngineTest, AMixerLibraryThatCannotBeLoadedOpensNoDevice) {
    // The mixer library is loaded by name at run time, so a bad name gives a null device and an
    // SDL error that names the library.
    EXPECT_EQ(eng::MixerDevice::open("libno-such-mixer.so.0"), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("libno-such-mixer.so.0"), std::string::npos) << SDL_GetError();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing is left open";
    // The real library still loads afterwards, as the device a window opens would find it.
    const auto device = eng::MixerDevice::open();
    ASSERT_NE(device, nullptr) << SDL_GetError();
    EXPECT_TRUE(device->playEffect((dir_ / "click.wav").string()));
}

// Three "first.wav" and kMaxEffectLog - 3 clicks fill the log exactly. Each further click pushes
// out the oldest entry: after two, one "first.wav" is left in front, and the third removes it.
// effectLog only reads, so the size can be checked along the way.
TEST_F(AudioEngineTest, TheEffectRecordKeepsOnlyTheNewest) {
    AudioEngine audio;
    for (int i = 0; i < 3; ++i)
        audio.playEffect("first.wav");
    for (size_t i = 0; i < AudioEngine::kMaxEffectLog - 3; ++i)
        audio.playEffect("click.wav");
    ASSERT_EQ(audio.effectLog().size(), AudioEngine::kMaxEffectLog);
    audio.playEffect("click.wav");
    audio.playEffect("click.wav");
    ASSERT_EQ(audio.effectLog().size(), AudioEngine::kMaxEffectLog);
    EXPECT_EQ(audio.effectLog().front(), "first.wav") << "one of the three is still there";
    audio.playEffect("click.wav");
    EXPECT_EQ(audio.effectLog().front(), "click.wav");
    EXPECT_EQ(audio.takeEffectLog().size(), AudioEngine::kMaxEffectLog);
}

} // namespace
