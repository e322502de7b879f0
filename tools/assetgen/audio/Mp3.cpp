/*
 * Encodes a whole sound to an MP3 byte stream in memory. A single LAME handle serves the call: it
 * is configured, given all frames in one go, flushed and closed, and an error in set-up or
 * encoding closes it before throwing.
 */
#include "tools/assetgen/audio/Mp3.h"

#include <lame.h>

#include <algorithm>
#include <stdexcept>

namespace ag {

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame)
        throw std::runtime_error("assetgen: LAME did not start");
    lame_set_in_samplerate(lame, pcm.rate);
    // Fixing the output rate too stops LAME from choosing a lower one for a small bit rate.
    lame_set_out_samplerate(lame, pcm.rate);
    lame_set_num_channels(lame, pcm.channels);
    lame_set_mode(lame, pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("assetgen: LAME rejected the settings");
    }

    const int frames = static_cast<int>(pcm.frames());
    std::vector<float> left(static_cast<size_t>(frames)), right;
    if (pcm.channels == 2)
        right.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // LAME's float input is scaled like 16-bit samples.
        const auto at = static_cast<size_t>(i) * static_cast<size_t>(pcm.channels);
        // Clamping first keeps overshoots inside the 16-bit range: 1.2 becomes 32767, not 39320.
        left[static_cast<size_t>(i)] = std::clamp(pcm.samples[at], -1.0f, 1.0f) * 32767.0f;
        if (pcm.channels == 2)
            right[static_cast<size_t>(i)] = std::clamp(pcm.samples[at + 1], -1.0f, 1.0f) * 32767.0f;
    }

    // LAME's worst case is 1.25 bytes per frame plus 7200; the extra 8192 is room for the flush.
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * frames + 7200) + 8192);
    const int written =
        lame_encode_buffer_float(lame, left.data(), pcm.channels == 2 ? right.data() : left.data(), frames,
                                 out.data(), static_cast<int>(out.size()));
    if (written < 0) {
        lame_close(lame);
        throw std::runtime_error("assetgen: MP3 encoding failed");
    }
    // LAME holds back the last frames until flushed, so they go straight after the bytes already
    // written.
    const int tail = lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    out.resize(static_cast<size_t>(written + std::max(tail, 0)));
    lame_close(lame);
    return out;
}

} // namespace ag
