/*
 * Encodes interleaved float samples into a single-stream Ogg Vorbis file. Write first builds a
 * copy of the loop extended by wrap-around frames, then sets up the encoder, writes the three
 * header packets and feeds the samples in chunks. Each chunk passes from analysis buffer to block
 * to packet to page, and OggWriterPut sends finished pages to disk. Failures throw, and the
 * destructors of the state and of the file closer do the cleanup.
 */
#include "musicbake/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tf {
namespace {

// The encoder's state, released in order on every path.
struct OggWriterState {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    bool streamReady = false;
    // The two flags guard the parts that need their init call first, since Write can throw before
    // reaching it. The block goes before the dsp state it was made from, and the info last because
    // the dsp state points to it.
    ~OggWriterState() {
        if (streamReady) ogg_stream_clear(&stream);
        if (dspReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

// An Ogg page comes as two separate buffers, so both are written in sequence; a short write of
// either one throws.
void OggWriterPut(std::FILE* out, const ogg_page& page, const std::string& path) {
    if (std::fwrite(page.header, 1, size_t(page.header_len), out) != size_t(page.header_len) ||
        std::fwrite(page.body, 1, size_t(page.body_len), out) != size_t(page.body_len))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void OggWriter::Write(const std::string& path, const std::vector<float>& loop, int channels, int sampleRate,
                      float quality, size_t* clipped, int loopContext) {
    if (channels <= 0 || loop.size() % size_t(channels) != 0)
        throw std::runtime_error(path + ": the sample count is not a whole number of frames");
    const size_t loopFrames = loop.size() / size_t(channels);
    // A negative context counts as 0, and one longer than the loop shrinks to the whole loop,
    // which keeps the iterator arithmetic below within range.
    const size_t context = std::min(size_t(std::max(loopContext, 0)), loopFrames);
    const auto contextSamples = std::ptrdiff_t(context * size_t(channels));
    std::vector<float> samples;
    samples.reserve(loop.size() + 2 * size_t(contextSamples));
    // The order is loop end, whole loop, loop start. With 10 stereo frames and a context of 3,
    // this gives 6 + 20 + 6 = 32 floats, or 16 frames, and the real loop begins at frame 3.
    samples.insert(samples.end(), loop.end() - contextSamples, loop.end());
    samples.insert(samples.end(), loop.begin(), loop.end());
    samples.insert(samples.end(), loop.begin(), loop.begin() + contextSamples);
    OggWriterState st;
    vorbis_info_init(&st.info);
    if (vorbis_encode_init_vbr(&st.info, channels, sampleRate, quality) != 0)
        throw std::runtime_error(path + ": the Vorbis encoder refused " + std::to_string(channels) +
                                 " channels at " + std::to_string(sampleRate) + " Hz");
    vorbis_comment_init(&st.comment);
    vorbis_comment_add_tag(&st.comment, "ENCODER", "musicbake");
    // The tags carry the clamped context, not the requested one, so they match the frames actually
    // put in front.
    if (context > 0) {
        vorbis_comment_add_tag(&st.comment, "TIMEFRONT_SKIP", std::to_string(context).c_str());
        vorbis_comment_add_tag(&st.comment, "TIMEFRONT_FRAMES", std::to_string(loopFrames).c_str());
    }
    vorbis_analysis_init(&st.dsp, &st.info);
    vorbis_block_init(&st.dsp, &st.block);
    st.dspReady = true;
    ogg_stream_init(&st.stream, 0x54465246); // any serial number; one stream per file
    st.streamReady = true;

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot open " + path + " for writing");
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{out};

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&st.dsp, &st.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&st.stream, &header);
    ogg_stream_packetin(&st.stream, &headerComment);
    ogg_stream_packetin(&st.stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even though their last page is not full, so that audio data
    // begins on a fresh page as Vorbis in Ogg requires.
    while (ogg_stream_flush(&st.stream, &page) != 0)
        OggWriterPut(out, page, path);

    size_t over = 0;
    const size_t frames = samples.size() / size_t(channels);
    constexpr size_t kChunk = 4096;
    bool ended = false;
    for (size_t at = 0; !ended;) {
        // Reaches 0 once all frames are consumed, or at once for an empty loop; that pass signals
        // the end and is the last one.
        const size_t n = std::min(kChunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&st.dsp, 0); // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&st.dsp, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) {
                    // Turns interleaved samples into one buffer per channel: with at = 4096, i = 2
                    // and c = 1 in stereo, the index is 4098 * 2 + 1 = 8197.
                    float v = samples[(at + i) * size_t(channels) + size_t(c)];
                    if (v > 1.f || v < -1.f) {
                        ++over;
                        v = std::clamp(v, -1.f, 1.f);
                    }
                    buffer[c][i] = v;
                }
            vorbis_analysis_wrote(&st.dsp, int(n));
            at += n;
        }
        // The encoder holds samples back until it has enough for a block, so a chunk may yield no
        // block or several.
        while (vorbis_analysis_blockout(&st.dsp, &st.block) == 1) {
            vorbis_analysis(&st.block, nullptr);
            vorbis_bitrate_addblock(&st.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&st.dsp, &packet)) {
                ogg_stream_packetin(&st.stream, &packet);
                while (ogg_stream_pageout(&st.stream, &page) != 0) {
                    OggWriterPut(out, page, path);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Pushes out whatever is still waiting in a partly filled page if no end-of-stream page
        // appeared, and makes sure the loop stops.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&st.stream, &page) != 0)
                OggWriterPut(out, page, path);
            ended = true;
        }
    }
    if (clipped) *clipped = over;
}

} // namespace tf
