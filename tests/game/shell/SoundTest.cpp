/*
 * Checks which file names the sound calls hand to the audio engine. Before each test the fixture
 * restarts the engine, turns recording on and resets the run state, so the effect log and the
 * current track show what that test's own calls did.
 */
#include "game/shell/Sound.h"
#include "game/shell/Progress.h"

#include "engine/platform/AudioEngine.h"
#include "game/shell/RunState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        audio().shutdown();
        audio().startRecording();
        resetRunState();
    }
    void TearDown() override { audio().shutdown(); }
    static eng::AudioEngine& audio() { return eng::AudioEngine::instance(); }
};

TEST_F(Sound, EffectNameIsPrefixNumberAndMp3) {
    playSound(savedProgress(), "button_", 0);
    playSound(savedProgress(), "combo_", 11);
    playSound(savedProgress(), "npcfire", 3);
    EXPECT_EQ(audio().takeEffectLog(),
              (std::vector<std::string>{"button_0.mp3", "combo_11.mp3", "npcfire3.mp3"}));
}

TEST_F(Sound, MutedSoundPlaysNoEffectButMusicStillPlays) {
    savedProgress().soundMuted = 1;
    playSound(savedProgress(), "button_", 0);
    playMusic(2);
    EXPECT_TRUE(audio().takeEffectLog().empty());
    EXPECT_EQ(audio().currentMusic(), "music_3.mp3");
}

TEST_F(Sound, MusicByTypeAndUnknownTypesChangeNothing) {
    // Type 2 plays music_3, not music_2, so the number in the file name cannot be taken from the
    // type.
    const std::pair<int, const char*> tracks[] = {{0, "music_0.mp3"}, {1, "music_1.mp3"}, {2, "music_3.mp3"}};
    for (const auto& [type, file] : tracks) {
        playMusic(type);
        EXPECT_EQ(audio().currentMusic(), file) << type;
    }
    // music_3 is still current from the loop above; an unknown type must neither stop it nor fall
    // back to another track.
    for (int type : {3, -1, 99}) {
        playMusic(type);
        EXPECT_EQ(audio().currentMusic(), "music_3.mp3") << type;
    }
}

} // namespace
