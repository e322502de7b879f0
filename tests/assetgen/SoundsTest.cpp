// The sounds as a player hears them together: the shots and hits over the music, and a loss
// that sounds like one.
#include "tools/assetgen/audio/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The loudness of the loudest 50 ms of a sound (root mean square), as the ear takes a hit.
double loudestRms(const ag::Pcm& pcm) {
    const size_t window = static_cast<size_t>(pcm.rate / 20) * static_cast<size_t>(pcm.channels);
    double best = 0;
    for (size_t start = 0; start + window <= pcm.samples.size(); start += window / 4) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
    }
    return best;
}

TEST(Sounds, TheHitAndTheShotStandClearlyOverEveryTrack) {
    const double hit = loudestRms(ag::synthImpact({"hit_sound_0.mp3", 0}));
    const double shot = loudestRms(ag::synthRifle({"fire_0.mp3", 0}));
    for (int track : {0, 1, 3}) {
        const std::string name = "music_" + std::to_string(track) + ".mp3";
        const double music = loudestRms(ag::synthMusic({name, track}));
        // Twice as loud is 6 dB: clearly over, as a player would set the music at half.
        EXPECT_GT(hit, 2 * music) << name;
        EXPECT_GT(shot, 2 * music) << name;
    }
}

TEST(Sounds, TheFailureStingIsNotTheFanfare) {
    const ag::Pcm sting = ag::synthFailure({"fail_0.mp3", 0});
    const ag::Pcm fanfare = ag::synthFanfare({"success_0.mp3", 0});
    EXPECT_GT(sting.seconds(), 1.0);
    EXPECT_GT(loudestRms(sting), 0.1);
    EXPECT_NE(sting.samples, fanfare.samples);
}

} // namespace
