#pragma once
// A sound in memory, mono or stereo, frames interleaved (L R L R ... for stereo), values nominally in
// [-1, 1]. Held as 32-bit float PCM (synthesised effects, resampled sounds), or as 16-bit PCM (music: a
// two-minute stereo piece is about 22 MB as 16-bit against 44 MB as float); a 16-bit sample s reads as
// s / 32768, exactly what loading the same 16-bit WAV as float gives, so the mixer plays both alike.
// Clips are immutable once built and shared between voices as shared_ptr<const AudioClip>.
#include "engine/audio/WavWriter.h"
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tf {

// How a clip keeps its samples.
enum class SampleStorage {
    Float32, // 4 bytes a sample
    Pcm16,   // 2 bytes a sample; for long clips (music) read from 16-bit files
    None,    // no samples kept: the clip has its length and reads as silence (headless runs, where only the
             // timing of sounds matters)
    Stream   // the encoded file kept in memory (Ogg Vorbis, a tenth of 16-bit PCM) and decoded while it plays
             // (AudioStream, which the mixer starts for each voice); Sample() reads as silence
};

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 48000;      // the mixer's rate unless told otherwise
    static constexpr float kPcm16Scale = 1.0f / 32768.0f; // a 16-bit sample's value as float

    AudioClip() = default;
    // `samples` holds frames * channels values, interleaved. Throws std::invalid_argument when channels is
    // not 1 or 2, the rate is not positive, or the sample count is not a multiple of the channel count.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    // A 16-bit clip; the same rules.
    static AudioClip FromPcm16(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    // A clip of `frames` frames that keeps no samples (SampleStorage::None): silence of the right length.
    static AudioClip Silent(std::string name, int channels, int sampleRate, size_t frames);
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip& other);
    AudioClip(AudioClip&&) noexcept;
    AudioClip& operator=(AudioClip&&) noexcept;
    ~AudioClip();

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int Frames() const { return channels_ > 0 ? static_cast<int>(SampleCount()) / channels_ : 0; }
    bool Empty() const { return SampleCount() == 0; }
    double Length() const; // seconds
    SampleStorage Storage() const { return storage_; }
    // Bytes the samples take in memory (a streamed clip: its encoded bytes).
    size_t SampleBytes() const {
        return samples_.size() * sizeof(float) + pcm16_.size() * sizeof(int16_t) +
               (encoded_ ? encoded_->size() : 0);
    }
    // The samples as float. A 16-bit clip converts them on the first call and keeps that copy, doubling its
    // memory, and a streamed clip decodes itself whole: meant for tools and tests; players read Sample(),
    // Pcm16Data() or FloatData(), or stream.
    const std::vector<float>& Samples() const;
    // The raw samples of the clip's storage (null for the other storage).
    const float* FloatData() const { return storage_ == SampleStorage::Float32 ? samples_.data() : nullptr; }
    const int16_t* Pcm16Data() const { return storage_ == SampleStorage::Pcm16 ? pcm16_.data() : nullptr; }
    float Sample(int frame, int channel) const {
        const size_t i = static_cast<size_t>(frame) * channels_ + channel;
        return storage_ == SampleStorage::Float32 ? samples_[i]
               : storage_ == SampleStorage::Pcm16 ? static_cast<float>(pcm16_[i]) * kPcm16Scale
                                                  : 0.0f;
    }

    // This clip at another sample rate (band-limited windowed-sinc interpolation; same length in seconds),
    // held as float (at its own rate: an unchanged copy).
    AudioClip Resampled(int sampleRate) const;
    // This clip held as 16-bit (values rounded, beyond [-1, 1) clamped); a 16-bit clip is copied as it is.
    AudioClip ToPcm16() const;

    // Loads 8-bit or 16-bit PCM or 32-bit float WAV (also in WAVE_FORMAT_EXTENSIBLE wrapping), mono or
    // stereo, and resamples it to `sampleRate` (pass 0 to keep the file's rate). The clip's name is the file
    // name without folder and extension. With `storage` Pcm16 the clip is held as 16-bit: a 16-bit file at
    // the wanted rate is kept sample for sample, anything else is converted after loading. Throws
    // std::runtime_error naming the file and what is wrong with it.
    static AudioClip FromWav(const std::string& path, int sampleRate = kDefaultSampleRate,
                             SampleStorage storage = SampleStorage::Float32);
    // Loads an Ogg Vorbis file (mono or stereo; the baked music) the same way: decoded to 16-bit, resampled
    // to `sampleRate` (0 keeps the file's), held as `storage`. Throws std::runtime_error naming the file.
    static AudioClip FromOgg(const std::string& path, int sampleRate = kDefaultSampleRate,
                             SampleStorage storage = SampleStorage::Pcm16);
    // The same file kept encoded (SampleStorage::Stream) and decoded while it plays: a two-minute piece takes
    // about 2 MB instead of 22. The clip is as long as FromOgg's (the loop of a baked piece) at the file's
    // rate; the mixer converts the rate as it plays. The file is read and its headers checked here; the
    // same errors as FromOgg.
    static AudioClip FromOggStreamed(const std::string& path);
    // A streamed clip's encoded file and the frames the decoder drops before the clip's first frame (the
    // loop's lead-in); null and 0 for other clips.
    const std::vector<unsigned char>* Encoded() const { return encoded_.get(); }
    long long StreamSkip() const { return streamSkip_; }
    struct OggHeader {
        int channels = 0;
        int sampleRate = 0;
        long long frames = 0;
    };
    // An Ogg Vorbis file's shape and length, read from its headers and last page without decoding (headless
    // runs time music by it). Throws std::runtime_error naming the file.
    static OggHeader OggInfo(const std::string& path);
    // The same file's length only: reads its header (the chunks up to 'data'), never the samples, and gives
    // a Silent clip of that length. The file must be at `sampleRate` (0: any); the same errors as FromWav.
    static AudioClip FromWavHeader(const std::string& path, int sampleRate = kDefaultSampleRate);
    // An Ogg Vorbis file's length only (OggInfo: headers and last page, nothing decoded): a Silent clip as
    // long as FromOgg's clip at `sampleRate` (0 keeps the file's rate). The same errors as FromOgg.
    static AudioClip FromOggHeader(const std::string& path, int sampleRate = kDefaultSampleRate);
    // Writes a WAV file (WavWriter); samples beyond [-1, 1] are clamped for the integer formats. Throws
    // std::runtime_error naming the file if it cannot be written.
    void SaveWav(const std::string& path, WavFormat format = WavFormat::Pcm16) const;

private:
    struct Pcm16Tag {};
    AudioClip(Pcm16Tag, std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    size_t SampleCount() const {
        return storage_ == SampleStorage::Float32 ? samples_.size()
               : storage_ == SampleStorage::Pcm16 ? pcm16_.size()
                                                  : silentCount_; // None and Stream
    }
    void CheckShape() const;

    std::string name_;
    int channels_ = 1;
    int sampleRate_ = kDefaultSampleRate;
    SampleStorage storage_ = SampleStorage::Float32;
    std::vector<float> samples_; // float storage
    std::vector<int16_t> pcm16_; // 16-bit storage (then samples_ is empty)
    size_t silentCount_ = 0;     // the samples a None or Stream clip stands for
    std::shared_ptr<const std::vector<unsigned char>> encoded_; // Stream: the Ogg Vorbis file
    long long streamSkip_ = 0;                                  // Stream: frames before the clip's first
    // Samples() of a 16-bit clip, made on first use (the clip is shared const, hence the lock).
    mutable std::mutex floatCopyMutex_;
    mutable bool floatCopyMade_ = false;
    mutable std::vector<float> floatCopy_;
};

} // namespace tf
