#pragma once
// A sound in memory: 32-bit float PCM, mono or stereo, frames interleaved (L R L R ... for stereo), values
// nominally in [-1, 1]. Clips are immutable once built and shared between voices as shared_ptr<const
// AudioClip>.
#include <string>
#include <vector>

namespace tf {

enum class WavFormat {
    Pcm8,   // unsigned 8-bit PCM
    Pcm16,  // signed 16-bit PCM (the usual choice)
    Float32 // IEEE float, lossless for our samples
};

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 48000; // the mixer's rate unless told otherwise

    AudioClip() = default;
    // `samples` holds frames * channels values, interleaved. Throws std::invalid_argument when channels is
    // not 1 or 2, the rate is not positive, or the sample count is not a multiple of the channel count.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int Frames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
    bool Empty() const { return samples_.empty(); }
    double Length() const; // seconds
    const std::vector<float>& Samples() const { return samples_; }
    float Sample(int frame, int channel) const {
        return samples_[static_cast<size_t>(frame) * channels_ + channel];
    }

    // This clip at another sample rate (band-limited windowed-sinc interpolation; same length in seconds).
    AudioClip Resampled(int sampleRate) const;

    // Loads 8-bit or 16-bit PCM or 32-bit float WAV (also in WAVE_FORMAT_EXTENSIBLE wrapping), mono or
    // stereo, and resamples it to `sampleRate` (pass 0 to keep the file's rate). The clip's name is the file
    // name without folder and extension. Throws std::runtime_error naming the file and what is wrong with it.
    static AudioClip FromWav(const std::string& path, int sampleRate = kDefaultSampleRate);
    // Writes a WAV file; samples beyond [-1, 1] are clamped for the integer formats. Throws
    // std::runtime_error naming the file if it cannot be written.
    void SaveWav(const std::string& path, WavFormat format = WavFormat::Pcm16) const;

private:
    std::string name_;
    int channels_ = 1;
    int sampleRate_ = kDefaultSampleRate;
    std::vector<float> samples_;
};

} // namespace tf
