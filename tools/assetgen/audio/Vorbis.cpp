/*
 * Turns interleaved float samples into a complete Ogg Vorbis file held in memory. The constructor
 * sets up the libvorbis and libogg state, then encode sends the headers and feeds the audio in
 * chunks. Drain takes each chunk through analysis to packets and pages, and finished pages collect
 * in one byte buffer. A stream object serves a single encode, because that call ends the stream
 * and moves the buffer out.
 */
#include "tools/assetgen/audio/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace ag {

namespace {

// The library's state for one stream, released in reverse order of set-up.
class VorbisStream {
public:
    VorbisStream(const Pcm& pcm, float quality, uint32_t serial) {
        vorbis_info_init(&info_);
        // A throw here skips the destructor, so info_, the only part set up so far, is cleared by
        // hand.
        if (vorbis_encode_init_vbr(&info_, pcm.channels, pcm.rate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("assetgen: libvorbis rejected the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }
    ~VorbisStream() {
        // block_ points to dsp_ and dsp_ to info_, so each goes before what it refers to.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    std::vector<uint8_t> encode(const Pcm& pcm) {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own, as decoders expect.
        while (ogg_stream_flush(&stream_, &page_) != 0)
            append();

        const size_t frames = pcm.frames();
        constexpr size_t kChunk = 4096;
        // The <= allows a last pass with n at 0: 5000 frames go as 4096, 904, 0, and empty input
        // goes straight to 0.
        for (size_t done = 0; done <= frames;) {
            const size_t n = std::min(kChunk, frames - done);
            if (n > 0) {
                // The library wants one array per channel: in stereo, frame 5 of channel 1 comes
                // from sample 11.
                float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
                for (size_t i = 0; i < n; ++i)
                    for (int c = 0; c < pcm.channels; ++c)
                        buffer[c][i] = std::clamp(pcm.samples[(done + i) * static_cast<size_t>(pcm.channels) +
                                                              static_cast<size_t>(c)],
                                                  -1.0f, 1.0f);
            }
            // Zero frames says the stream ends.
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            drain();
            if (n == 0)
                break;
            done += n;
        }
        // Pageout holds back pages that are not yet full, so what remains is forced out here.
        while (ogg_stream_flush(&stream_, &page_) != 0)
            append();
        return std::move(bytes_);
    }

private:
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is requested here because the bitrate stage below hands them out.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_) != 0)
                    append();
            }
        }
    }
    // The page points into the stream's own memory, which later calls reuse, so its bytes are
    // copied at once.
    void append() {
        bytes_.insert(bytes_.end(), page_.header, page_.header + page_.header_len);
        bytes_.insert(bytes_.end(), page_.body, page_.body + page_.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    ogg_page page_{};
    std::vector<uint8_t> bytes_;
};

} // namespace

std::vector<uint8_t> encodeVorbis(const Pcm& pcm, float quality, uint32_t serial) {
    VorbisStream stream(pcm, quality, serial);
    return stream.encode(pcm);
}

} // namespace ag
