/*
 * Feeds a clip's in-memory Ogg Vorbis bytes to libvorbisfile through callbacks and keeps a ring of
 * 16-bit frames topped up from them. The constructor opens the decoder, seeks to the start frame
 * and calls Fill once, so a new stream already holds audio. Later Fill calls compare the written
 * counter with the consumer's read counter, then decode into the free slots, wrap at the loop's
 * end or seek when the consumer has passed the decoded frames. A failed seek or read sets a flag
 * that stays set, and Fill then does nothing more.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <vorbis/vorbisfile.h>

namespace tf {

// libvorbisfile reading the clip's bytes in memory: the audio path never touches a file.
struct AudioStreamDecoder {
    const std::vector<unsigned char>* bytes = nullptr;
    size_t at = 0;
    OggVorbis_File vf{};
    bool open = false;

    // Hands out at most what is left, so at the end it returns 0, which libvorbisfile takes as end
    // of data. The subtraction cannot wrap below zero, because this function and Seek both keep
    // the offset within the byte count.
    static size_t Read(void* out, size_t size, size_t count, void* self) {
        auto* d = static_cast<AudioStreamDecoder*>(self);
        const size_t want = size * count, left = d->bytes->size() - d->at;
        const size_t n = std::min(want, left);
        std::memcpy(out, d->bytes->data() + d->at, n);
        d->at += n;
        return size > 0 ? n / size : 0;
    }
    // An offset equal to the size is accepted, since libvorbisfile seeks to the end to learn the
    // length. A refused seek leaves the offset unchanged.
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto* d = static_cast<AudioStreamDecoder*>(self);
        const ogg_int64_t size = static_cast<ogg_int64_t>(d->bytes->size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(d->at)
                                                      : size;
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > size) return -1;
        d->at = static_cast<size_t>(to);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<AudioStreamDecoder*>(self)->at); }

    ~AudioStreamDecoder() {
        // After a failed open libvorbisfile has already cleaned up the struct, so it is cleared
        // here only when the open succeeded.
        if (open) ov_clear(&vf);
    }
};

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, int startFrame) : clip_(std::move(clip)) {
    if (!clip_ || clip_->Storage() != SampleStorage::Stream || !clip_->Encoded())
        throw std::invalid_argument("AudioStream: the clip is not a streamed clip");
    channels_ = clip_->Channels();
    frames_ = clip_->Frames();
    skip_ = clip_->StreamSkip();
    start_ = frames_ > 0 ? static_cast<int>(std::clamp<int64_t>(startFrame, 0, frames_ - 1)) : 0;
    ring_.assign(static_cast<size_t>(kRingFrames) * static_cast<size_t>(channels_), 0);
    decoder_ = std::make_unique<AudioStreamDecoder>();
    decoder_->bytes = clip_->Encoded();
    // There is no close callback: the bytes belong to the clip, which clip_ keeps alive.
    const ov_callbacks callbacks{&AudioStreamDecoder::Read, &AudioStreamDecoder::Seek, nullptr,
                                 &AudioStreamDecoder::Tell};
    if (ov_open_callbacks(decoder_.get(), &decoder_->vf, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("sound clip \"" + clip_->Name() +
                                 "\": its Ogg Vorbis bytes cannot be decoded");
    decoder_->open = true;
    if (!SeekClipFrame(start_))
        throw std::runtime_error("sound clip \"" + clip_->Name() + "\": cannot seek to frame " +
                                 std::to_string(start_));
    Fill();
}

// Defined here because destroying the unique_ptr needs the complete decoder type, which the header
// only declares.
AudioStream::~AudioStream() = default;

// Converts a loop frame to an encoded frame by adding the skipped lead-in: with a skip of 1000,
// clip frame 5 is PCM frame 1005.
bool AudioStream::SeekClipFrame(int64_t clipFrame) {
    clipFrame_ = clipFrame;
    const int64_t at = skip_ + clipFrame;
    // A fresh decoder already stands at the stream's first frame.
    if (at == 0 && ov_pcm_tell(&decoder_->vf) == 0) return true;
    return ov_pcm_seek(&decoder_->vf, at) == 0;
}

// The double modulo keeps the distance non-negative. With 100 frames, start 30, notBefore 50 and
// clipFrame 10, frame 50 is clip frame 80, the distance is 30 and the result is 80; (30 + 80) mod
// 100 is 10 again.
int64_t AudioStream::IndexOfClipFrame(int64_t notBefore, int clipFrame) const {
    if (frames_ <= 0) return notBefore;
    const int64_t atNotBefore = (start_ + notBefore) % frames_; // the clip frame of stream frame notBefore
    const int64_t ahead = ((clipFrame - atNotBefore) % frames_ + frames_) % frames_;
    return notBefore + ahead;
}

bool AudioStream::Fill() {
    if (failed_.load(std::memory_order_relaxed)) return false;
    if (frames_ <= 0) return true;
    int64_t w = written_.load(std::memory_order_relaxed);
    char buffer[8192];
    const int frameBytes = 2 * channels_;
    for (;;) {
        // The acquire pairs with the release store in Release: slots before r are no longer being
        // read and may be overwritten.
        const int64_t r = read_.load(std::memory_order_acquire);
        if (r > w) {
            // The voice ran ahead of the decoder: go where it reads now.
            w = r;
            if (!SeekClipFrame((start_ + r) % frames_)) {
                failed_.store(true, std::memory_order_relaxed);
                return false;
            }
            written_.store(w, std::memory_order_release);
        }
        if (w >= r + kRingFrames) break; // full
        // Stopping at the loop's end keeps encoded frames after it out of the ring.
        const int64_t room = std::min<int64_t>(r + kRingFrames - w, frames_ - clipFrame_);
        const int want = static_cast<int>(std::min<int64_t>(room * frameBytes, sizeof buffer));
        int section = 0;
        const long got =
            ov_read(&decoder_->vf, buffer, want, /*bigendian=*/0, /*word=*/2, /*signed=*/1, &section);
        if (got <= 0) { // damaged, or shorter than its loop says
            failed_.store(true, std::memory_order_relaxed);
            return false;
        }
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        const int64_t n = got / frameBytes;
        // Copied frame by frame because a block may cross the ring's end; the mask works because
        // the ring length is a power of two.
        for (int64_t k = 0; k < n; ++k)
            std::memcpy(
                &ring_[static_cast<size_t>((w + k) & (kRingFrames - 1)) * static_cast<size_t>(channels_)],
                samples + k * channels_, static_cast<size_t>(frameBytes));
        w += n;
        clipFrame_ += n;
        // Published after the copy, so a consumer that sees the new count also sees the samples.
        written_.store(w, std::memory_order_release);
        if (clipFrame_ >= frames_ && !SeekClipFrame(0)) { // round the loop
            failed_.store(true, std::memory_order_relaxed);
            return false;
        }
    }
    return true;
}

} // namespace tf
