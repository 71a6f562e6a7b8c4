#pragma once
// The decoder of one playing streamed clip (SampleStorage::Stream: the baked music): a libvorbisfile decoder
// on the clip's encoded bytes, which live in memory, and a ring of decoded 16-bit frames between the side
// that decodes (the producer: Fill) and the mixer that plays (the consumer: Written, At, Release).
//
// Frames are numbered from 0, the frame the stream was started at, onwards for ever: frame k of the stream is
// frame (start + k) mod Frames() of the clip, so a stream wraps round the clip's loop by itself (the decoder
// seeks back to the loop's first frame) and a looping voice reads straight on.
//
// Threading: one producer and one consumer, which may be different threads (the audio device's feeder thread
// decodes, SDL's audio thread mixes) or the same one (tests, offline mixing). The two share only the two
// frame counters, as atomics; Fill may allocate and read memory the decoder owns, the consumer side never
// allocates, frees, locks or blocks. A consumer that releases frames past what has been decoded (a voice that
// ran ahead: an underrun, a long muted skip, a jump to another position) makes the next Fill seek there
// instead of decoding what nobody will hear.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace tf {

class AudioClip;
struct AudioStreamDecoder;

class AudioStream {
public:
    static constexpr int kRingFrames = 1 << 15; // 0.68 s at 48 kHz: far more than a feeder's pause

    // Starts decoding `clip` (SampleStorage::Stream) at its frame `startFrame` (0 .. Frames()-1) and fills
    // the ring. Throws std::invalid_argument for a clip that is not streamed and std::runtime_error naming
    // the clip when its bytes cannot be decoded.
    explicit AudioStream(std::shared_ptr<const AudioClip> clip, int startFrame = 0);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Producer: decodes until the ring is full. Returns false once the stream has failed (a damaged file: the
    // consumer then hears silence).
    bool Fill();

    // Consumer: frames [Released(), Written()) are in the ring.
    int64_t Written() const { return written_.load(std::memory_order_acquire); }
    int64_t Released() const { return read_.load(std::memory_order_relaxed); }
    // Frame `index`'s sample of `channel` as 16-bit; only for Released() <= index < Written().
    int16_t At(int64_t index, int channel) const {
        return ring_[static_cast<size_t>(index & (kRingFrames - 1)) * static_cast<size_t>(channels_) +
                     static_cast<size_t>(channel)];
    }
    // Frames before `index` will not be read again (never moves back).
    void Release(int64_t index) {
        if (index > read_.load(std::memory_order_relaxed)) read_.store(index, std::memory_order_release);
    }
    // The first stream frame at or after `notBefore` that is the clip's frame `clipFrame`.
    int64_t IndexOfClipFrame(int64_t notBefore, int clipFrame) const;

    int Channels() const { return channels_; }
    int StartFrame() const { return start_; }
    bool Failed() const { return failed_.load(std::memory_order_relaxed); }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

private:
    bool SeekClipFrame(int64_t clipFrame);

    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<AudioStreamDecoder> decoder_;
    int channels_ = 1;
    int64_t frames_ = 0;    // the clip's (loop's) length
    int64_t skip_ = 0;      // encoded frames before the loop's first frame
    int start_ = 0;         // the clip frame of stream frame 0
    int64_t clipFrame_ = 0; // producer: the clip frame the decoder gives next
    std::vector<int16_t> ring_;
    std::atomic<int64_t> written_{0};
    std::atomic<int64_t> read_{0};
    std::atomic<bool> failed_{false};
};

} // namespace tf
