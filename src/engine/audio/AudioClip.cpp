/*
 * Turns WAV and Ogg Vorbis files into mono or stereo clips, and converts clips between sample
 * rates and sample formats. A clip holds floats, 16-bit integers, Ogg bytes that are decoded
 * later, or just a sample count with no sound data. The loaders check the file, fill one of these
 * forms and go through CheckShape, which keeps the rules on channels, rate and whole frames.
 * Samples() gives floats for each form, building a cached copy under a mutex where the clip does
 * not store floats. The header loaders give a silent clip with the shape a full load would have.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include <vorbis/vorbisfile.h>

namespace tf {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
// Not a sample format in itself: ReadWavChunks replaces it with the code held in the sub-format
// field.
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Puts the low byte first, whatever the machine's own byte order: bytes 0x44 0xAC give 0xAC44,
// which is 44100.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not run
// into the sign bit of an int.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Marked noreturn, so callers can go on as if the condition they tested were ruled out.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error("WAV file '" + path + "': " + what);
}

// Blackman-windowed sinc kernel; `x` in input samples, `cutoff` relative to the input Nyquist (<= 1).
double SincKernel(double x, double cutoff, double halfWidth) {
    // The window falls to zero at this distance (0.42 - 0.5 + 0.08), so cutting off here leaves no
    // step.
    if (std::abs(x) >= halfWidth) return 0.0;
    const double pi = std::numbers::pi;
    const double arg = pi * cutoff * x;
    // The limit of sin(x)/x at 0 is 1; the test avoids dividing zero by zero when an output frame
    // lands exactly on an input frame.
    const double sinc = std::abs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
    const double w = 0.42 + 0.5 * std::cos(pi * x / halfWidth) + 0.08 * std::cos(2.0 * pi * x / halfWidth);
    return cutoff * sinc * w;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    CheckShape();
}

// The samples are moved in unchanged, with no trip through floats.
AudioClip AudioClip::FromPcm16(std::string name, int channels, int sampleRate, std::vector<int16_t> samples) {
    return AudioClip(Pcm16Tag{}, std::move(name), channels, sampleRate, std::move(samples));
}

// The tag only picks this overload. samples_ stays empty, and storage_ tells the other methods to
// use pcm16_.
AudioClip::AudioClip(Pcm16Tag, std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), storage_(SampleStorage::Pcm16),
      pcm16_(std::move(samples)) {
    CheckShape();
}

// Makes a clip that has a length but no sample data; Samples() fills in zeros if someone asks for
// them.
AudioClip AudioClip::Silent(std::string name, int channels, int sampleRate, size_t frames) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.channels_ = channels;
    clip.sampleRate_ = sampleRate;
    clip.storage_ = SampleStorage::None;
    // The count is in samples, not frames: 100 stereo frames give 200. A negative channel count is
    // taken as 0 here so that it does not wrap to a huge size, and CheckShape then reports it.
    clip.silentCount_ = frames * static_cast<size_t>(std::max(channels, 0));
    clip.CheckShape();
    return clip;
}

// The float copy of a 16-bit clip is a cache: copies and moves leave it behind.
AudioClip::AudioClip(const AudioClip& o)
    : name_(o.name_), channels_(o.channels_), sampleRate_(o.sampleRate_), storage_(o.storage_),
      samples_(o.samples_), pcm16_(o.pcm16_), silentCount_(o.silentCount_), encoded_(o.encoded_),
      streamSkip_(o.streamSkip_) {}

AudioClip& AudioClip::operator=(const AudioClip& o) {
    // Copies first and then moves the copy in, so a copy that throws leaves this clip as it was.
    if (this != &o) *this = AudioClip(o);
    return *this;
}

// The mutex and the cache start fresh in the new clip. The source keeps its numbers, but its
// sample vectors are left empty.
AudioClip::AudioClip(AudioClip&& o) noexcept
    : name_(std::move(o.name_)), channels_(o.channels_), sampleRate_(o.sampleRate_), storage_(o.storage_),
      samples_(std::move(o.samples_)), pcm16_(std::move(o.pcm16_)), silentCount_(o.silentCount_),
      encoded_(std::move(o.encoded_)), streamSkip_(o.streamSkip_) {}

AudioClip& AudioClip::operator=(AudioClip&& o) noexcept {
    if (this == &o) return *this;
    name_ = std::move(o.name_);
    channels_ = o.channels_;
    sampleRate_ = o.sampleRate_;
    storage_ = o.storage_;
    samples_ = std::move(o.samples_);
    pcm16_ = std::move(o.pcm16_);
    silentCount_ = o.silentCount_;
    encoded_ = std::move(o.encoded_);
    streamSkip_ = o.streamSkip_;
    // The cached floats belong to the old contents. Without this reset Samples() would go on
    // returning the previous clip's sound. References that Samples() gave out before are not valid
    // after an assignment.
    const std::lock_guard lock(floatCopyMutex_);
    floatCopy_.clear();
    floatCopyMade_ = false;
    return *this;
}

AudioClip::~AudioClip() = default;

// Each way of building a clip ends here. The channel test has to come first, since the last test
// divides by the channel count.
void AudioClip::CheckShape() const {
    if (channels_ != 1 && channels_ != 2)
        throw std::invalid_argument("AudioClip '" + name_ + "': channels must be 1 or 2, got " +
                                    std::to_string(channels_));
    if (sampleRate_ <= 0)
        throw std::invalid_argument("AudioClip '" + name_ + "': sample rate must be positive, got " +
                                    std::to_string(sampleRate_));
    // Five samples in a stereo clip would leave half a frame, which frame-based loops could not
    // index.
    if (SampleCount() % static_cast<size_t>(channels_) != 0)
        throw std::invalid_argument("AudioClip '" + name_ + "': " + std::to_string(SampleCount()) +
                                    " samples is not a whole number of " + std::to_string(channels_) +
                                    "-channel frames");
}

// Returns a reference into the clip, not a copy. For clips not stored as floats the first call
// does the whole conversion and later calls reuse it; the flag is set only after the data is
// complete, so a call that throws leaves the next one to start again.
const std::vector<float>& AudioClip::Samples() const {
    // Returns without the lock, because stored floats involve no cache.
    if (storage_ == SampleStorage::Float32) return samples_;
    const std::lock_guard lock(floatCopyMutex_);
    if (!floatCopyMade_ && storage_ == SampleStorage::None) {
        floatCopy_.assign(silentCount_, 0.0f);
        floatCopyMade_ = true;
    }
    if (!floatCopyMade_ && storage_ == SampleStorage::Stream) {
        // A stream of a copy of this clip that shares its bytes, read once round the loop.
        AudioStream stream(std::make_shared<const AudioClip>(*this));
        // For a stream, silentCount_ holds the full sample count of one pass, frames times
        // channels.
        floatCopy_.resize(silentCount_);
        const int64_t frames = Frames();
        // Each round copies the frames written since the last one, from f up to Written().
        for (int64_t f = 0; f < frames; f = stream.Written()) {
            if (!stream.Fill()) throw std::runtime_error("AudioClip '" + name_ + "': the stream is damaged");
            // The stream may write past the end of the clip, so the copy is cut at `frames`; going
            // further would write beyond floatCopy_.
            for (int64_t k = f; k < std::min(stream.Written(), frames); ++k)
                for (int c = 0; c < channels_; ++c)
                    floatCopy_[static_cast<size_t>(k) * channels_ + c] =
                        static_cast<float>(stream.At(k, c)) * kPcm16Scale;
            stream.Release(stream.Written());
        }
        floatCopyMade_ = true;
    }
    // Reached with the flag unset only for 16-bit storage, as the other forms are dealt with
    // above.
    if (!floatCopyMade_) {
        floatCopy_.resize(pcm16_.size());
        for (size_t i = 0; i < pcm16_.size(); ++i)
            floatCopy_[i] = static_cast<float>(pcm16_[i]) * kPcm16Scale;
        floatCopyMade_ = true;
    }
    return floatCopy_;
}

AudioClip AudioClip::ToPcm16() const {
    if (storage_ != SampleStorage::Float32) return *this; // 16-bit already, or no samples at all
    std::vector<int16_t> out(samples_.size());
    // Full scale is not symmetric: -1.0 becomes -32768, but 1.0 would become 32768, which int16_t
    // cannot hold, so it is clamped to 32767. Louder samples are clipped the same way instead of
    // wrapping round.
    for (size_t i = 0; i < samples_.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(samples_[i] * 32768.0f), -32768L, 32767L));
    return FromPcm16(name_, channels_, sampleRate_, std::move(out));
}

double AudioClip::Length() const {
    // In seconds: 22050 frames at 44100 give 0.5.
    return static_cast<double>(Frames()) / sampleRate_;
}

// Changes the rate while keeping pitch and duration, by a windowed-sinc filter. When the filter
// runs the result is a Float32 clip, whatever the storage was, so callers that want 16-bit samples
// convert afterwards.
AudioClip AudioClip::Resampled(int sampleRate) const {
    if (sampleRate <= 0)
        throw std::invalid_argument("AudioClip '" + name_ + "': cannot resample to rate " +
                                    std::to_string(sampleRate));
    // Decodes the stream into a Float32 clip and runs again on that. A request for the same rate
    // skips this and stays a stream.
    if (storage_ == SampleStorage::Stream && sampleRate != sampleRate_ && !Empty())
        return AudioClip(name_, channels_, sampleRate_, std::vector<float>(Samples())).Resampled(sampleRate);
    // Nothing to filter, so the copy keeps its storage. An empty clip just takes on the new rate.
    if (sampleRate == sampleRate_ || Empty()) {
        AudioClip copy = *this;
        copy.sampleRate_ = sampleRate;
        return copy;
    }
    // From 48000 to 24000 the ratio is 2, the cutoff 0.5 and the half width 32 input frames; from
    // 24000 to 48000 they are 0.5, 1 and 16. The kernel widens as the cutoff drops, so the number
    // of zero crossings stays the same.
    const double ratio = static_cast<double>(sampleRate_) / sampleRate; // input frames per output frame
    const double cutoff = std::min(1.0, 1.0 / ratio);                   // lower the band when shrinking
    const double halfWidth = 16.0 / cutoff;                             // 16 zero crossings each side
    const int inFrames = Frames();
    // Rounded to the nearest frame. FromOggHeader repeats this sum to foretell the length, so the
    // two must change together.
    const int outFrames = static_cast<int>(std::llround(static_cast<double>(inFrames) / ratio));
    std::vector<float> out(static_cast<size_t>(outFrames) * channels_);
    for (int j = 0; j < outFrames; ++j) {
        // The output frame's place on the input's time line, often between two input frames. It is
        // worked out from j each time, so rounding errors do not add up.
        const double t = j * ratio;
        // The kernel's reach around t, cut to the frames that exist.
        const int first = std::max(0, static_cast<int>(std::ceil(t - halfWidth)));
        const int last = std::min(inFrames - 1, static_cast<int>(std::floor(t + halfWidth)));
        // Two entries are enough because CheckShape allows at most two channels.
        double acc[2] = {0.0, 0.0};
        double weightSum = 0.0;
        for (int i = first; i <= last; ++i) {
            const double w = SincKernel(t - i, cutoff, halfWidth);
            weightSum += w;
            for (int c = 0; c < channels_; ++c)
                acc[c] += w * Sample(i, c);
        }
        // Interior points have weights summing to ~1; edges lose half the kernel and would fade otherwise.
        const double norm = std::abs(weightSum) > 1e-6 ? 1.0 / weightSum : 0.0;
        // One norm serves both channels, so the balance between left and right is kept.
        for (int c = 0; c < channels_; ++c)
            out[static_cast<size_t>(j) * channels_ + c] = static_cast<float>(acc[c] * norm);
    }
    return AudioClip(name_, channels_, sampleRate, std::move(out));
}

namespace {
// What a WAV file's chunks up to its samples say: the 'fmt ' fields and where the samples lie.
struct AudioClipWavFormat {
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFmt = false;
    bool haveData = false;
    // In bytes from the start of the file; meaningful only once haveData is set.
    size_t dataOffset = 0;
    size_t dataSize = 0;
};

// Walks the chunks of `bytes` (the file's first bytes; `fileSize` the whole file's length) up to 'data'.
AudioClipWavFormat ReadWavChunks(const std::string& path, const uint8_t* bytes, size_t have,
                                 size_t fileSize) {
    // Twelve bytes are the tag, a size field that is not looked at, and the form type.
    if (have < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        Fail(path, "not a RIFF/WAVE file (expected 'RIFF....WAVE' header)");
    AudioClipWavFormat w;
    size_t pos = 12;
    // Each chunk starts with a 4-byte name and a 4-byte size, so fewer than 8 bytes left ends the
    // walk.
    while (pos + 8 <= have) {
        const uint8_t* chunk = bytes + pos;
        const size_t size = ReadU32(chunk + 4);
        const size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Compared with what is left after `body` instead of adding the two, so a huge size
            // cannot overflow the sum. All field reads below stay within the 16 bytes checked
            // here, except for the extensible code.
            if (size < 16 || size > have - body) Fail(path, "'fmt ' chunk is truncated");
            const uint8_t* f = bytes + body;
            w.format = ReadU16(f);
            w.channels = ReadU16(f + 2);
            w.rate = ReadU32(f + 4);
            w.blockAlign = ReadU16(f + 12);
            w.bits = ReadU16(f + 14);
            if (w.format == kFormatExtensible) {
                if (size < 40) Fail(path, "extensible 'fmt ' chunk is truncated");
                w.format =
                    ReadU16(f + 24); // first two bytes of the sub-format GUID carry the plain format code
            }
            w.haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            w.haveData = true;
            w.dataOffset = body;
            // tolerate writers that leave a too-large size on truncation
            w.dataSize = std::min(size, fileSize - body);
            // The walk ends at the samples, so they need not be in `bytes`; this is what lets
            // FromWavHeader pass only the start of the file. A 'fmt ' chunk placed after them is
            // not seen.
            break;
        }
        // A 'fmt ' chunk at 12 with size 16 has its body at 20 and the next chunk at 36; a size of
        // 17 would move on by 18.
        pos = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!w.haveFmt) Fail(path, "no 'fmt ' chunk before the sample data");
    if (!w.haveData) Fail(path, "no 'data' chunk");
    if (w.channels != 1 && w.channels != 2)
        Fail(path, "has " + std::to_string(w.channels) + " channels; only mono and stereo are supported");
    // The upper bound also means the rate fits in the int that clips store.
    if (w.rate == 0 || w.rate > 1000000) Fail(path, "has an invalid sample rate " + std::to_string(w.rate));
    const bool pcm8 = w.format == kFormatPcm && w.bits == 8;
    const bool pcm16 = w.format == kFormatPcm && w.bits == 16;
    const bool float32 = w.format == kFormatFloat && w.bits == 32;
    if (!pcm8 && !pcm16 && !float32)
        Fail(path, "sample format " + std::to_string(w.format) + " with " + std::to_string(w.bits) +
                       " bits is not supported (expected 8-bit or 16-bit PCM, or 32-bit float)");
    const size_t bytesPerSample = w.bits / 8;
    // 16-bit stereo must say 4. Passing this also means blockAlign is not 0, which callers rely on
    // when they divide by it.
    if (w.blockAlign != bytesPerSample * w.channels)
        Fail(path, "block align " + std::to_string(w.blockAlign) + " does not match " +
                       std::to_string(w.channels) + " channels of " + std::to_string(w.bits) + " bits");
    return w;
}
} // namespace

// Finds the shape without reading the samples where it can. Other rates, and files whose 'data'
// chunk starts beyond the first block, fall back to a full load and keep only its shape.
AudioClip AudioClip::FromWavHeader(const std::string& path, int sampleRate) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) Fail(path, "cannot open the file");
    const std::streamoff fileSize = in.tellg();
    if (fileSize < 0) Fail(path, "cannot read the file");
    // The chunks before the samples are small: the first 4 KB hold them in every file the bakers write; a
    // file with more in front is read whole.
    std::vector<uint8_t> head(static_cast<size_t>(std::min<std::streamoff>(fileSize, 4096)));
    in.seekg(0);
    if (!head.empty() &&
        !in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        Fail(path, "cannot read the file");
    bool found = false;
    // A light walk that only asks whether the 'data' chunk's header starts inside the block; the
    // checks are left to ReadWavChunks.
    for (size_t pos = 12; pos + 8 <= head.size();) {
        if (std::memcmp(head.data() + pos, "data", 4) == 0) {
            found = true;
            break;
        }
        const size_t size = ReadU32(head.data() + pos + 4);
        pos += 8 + size + (size & 1);
    }
    // If the block already is the whole file, loading it again would find nothing new, so
    // ReadWavChunks reports the error instead.
    if (!found && head.size() < static_cast<size_t>(fileSize)) {
        AudioClip whole = FromWav(path, sampleRate);
        return Silent(whole.Name(), whole.Channels(), whole.SampleRate(),
                      static_cast<size_t>(whole.Frames()));
    }
    const AudioClipWavFormat w = ReadWavChunks(path, head.data(), head.size(), static_cast<size_t>(fileSize));
    const std::string name = std::filesystem::path(path).stem().string();
    if (sampleRate > 0 && sampleRate != static_cast<int>(w.rate)) {
        AudioClip whole = FromWav(path, sampleRate); // the resampled length, exactly as loading gives it
        return Silent(name, whole.Channels(), whole.SampleRate(), static_cast<size_t>(whole.Frames()));
    }
    // Whole division drops a cut-off last frame, as FromWav does.
    return Silent(name, w.channels, static_cast<int>(w.rate), w.dataSize / w.blockAlign);
}

// A sampleRate of 0 or less keeps the file's own rate. Samples go through floats, except when
// 16-bit data is wanted at the rate it already has.
AudioClip AudioClip::FromWav(const std::string& path, int sampleRate, SampleStorage storage) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) Fail(path, "cannot open the file");
    // The whole file in one read (a byte-by-byte stream read took milliseconds for a music piece).
    const std::streamoff fileSize = in.tellg();
    if (fileSize < 0) Fail(path, "cannot read the file");
    std::vector<uint8_t> bytes(static_cast<size_t>(fileSize));
    in.seekg(0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), fileSize))
        Fail(path, "cannot read the file");
    const AudioClipWavFormat w = ReadWavChunks(path, bytes.data(), bytes.size(), bytes.size());
    const uint16_t channels = w.channels, bits = w.bits, blockAlign = w.blockAlign;
    const uint32_t rate = w.rate;
    const uint8_t* data = bytes.data() + w.dataOffset;
    const size_t dataSize = w.dataSize;
    const bool pcm8 = w.format == kFormatPcm && bits == 8;
    const bool pcm16 = w.format == kFormatPcm && bits == 16;
    const size_t bytesPerSample = bits / 8;

    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo are 2 frames of 4
    // bytes, so 4 samples.
    const size_t count = dataSize / blockAlign * channels;
    const std::string name = std::filesystem::path(path).stem().string();
    const bool keepRate = sampleRate <= 0 || sampleRate == static_cast<int>(rate);
    if (storage == SampleStorage::Pcm16 && pcm16 && keepRate) {
        // Sample for sample: no float copy is ever made.
        std::vector<int16_t> pcm(count);
        for (size_t i = 0; i < count; ++i)
            pcm[i] = static_cast<int16_t>(ReadU16(data + i * 2));
        return FromPcm16(name, channels, static_cast<int>(rate), std::move(pcm));
    }
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytesPerSample;
        if (pcm8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes 0.0
            // and 255 about 0.992.
            samples[i] = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        } else if (pcm16) {
            // The cast to int16_t brings back the sign: 0xFFFF is -1, not 65535.
            samples[i] = static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f;
        } else {
            const uint32_t u = ReadU32(p);
            float v;
            std::memcpy(&v, &u, sizeof v);
            // One NaN or infinity would spread through Resampled's sums to all frames within the
            // kernel's reach.
            if (!std::isfinite(v)) Fail(path, "sample " + std::to_string(i) + " is not a finite number");
            samples[i] = v;
        }
    }
    AudioClip clip(name, channels, static_cast<int>(rate), std::move(samples));
    // Resampling comes before the 16-bit conversion, so the samples are rounded only once, at the
    // end.
    if (!keepRate) clip = clip.Resampled(sampleRate);
    return storage == SampleStorage::Pcm16 ? clip.ToPcm16() : clip;
}

void AudioClip::SaveWav(const std::string& path, WavFormat format) const {
    std::vector<float> samples;
    if (storage_ == SampleStorage::Float32) {
        samples = samples_;
    } else {
        // Scales the 16-bit samples into a local vector instead of calling Samples(), so saving
        // does not leave a float cache in the clip.
        samples.reserve(pcm16_.size());
        for (int16_t v : pcm16_)
            samples.push_back(static_cast<float>(v) * kPcm16Scale);
    }
    const std::vector<uint8_t> out = WavWriter::Encode(samples, channels_, sampleRate_, format);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) Fail(path, "cannot open the file for writing");
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream records a failed write, a full disk for example, and this turns it into an
    // exception.
    if (!file) Fail(path, "write failed");
}

} // namespace tf

namespace tf {
namespace {

// The Ogg Vorbis file behind FromOgg/OggInfo, closed on every path.
struct AudioClipOggFile {
    OggVorbis_File vf{};
    bool open = false;
    explicit AudioClipOggFile(const std::string& path) {
        if (ov_fopen(path.c_str(), &vf) != 0)
            throw std::runtime_error(path + ": not a readable Ogg Vorbis file");
        open = true;
    }
    // ov_clear frees the decoder and closes the file that ov_fopen opened.
    ~AudioClipOggFile() {
        if (open) ov_clear(&vf);
    }
    // A copy would share the decoder's pointers, and both destructors would free them.
    AudioClipOggFile(const AudioClipOggFile&) = delete;
    AudioClipOggFile& operator=(const AudioClipOggFile&) = delete;
};

// A loop baked with wrap-around (musicbake): the frames to drop at the start and the loop's length, from the
// "TIMEFRONT_SKIP" and "TIMEFRONT_FRAMES" comments; none: the whole stream.
struct AudioClipOggLoop {
    long long skip = 0;
    // -1 stands for no loop comments; callers test for 0 or more, so a loop of 0 frames still
    // counts as a loop.
    long long frames = -1;
};

AudioClipOggLoop AudioClipReadLoop(OggVorbis_File& vf, long long total, const std::string& path) {
    AudioClipOggLoop loop;
    vorbis_comment* comments = ov_comment(&vf, -1);
    // Gives -1 for an absent comment. Since that value means absent, a negative number in the file
    // is refused, as is text after the digits such as "12x".
    auto number = [&](const char* tag) -> long long {
        const char* v = comments ? vorbis_comment_query(comments, tag, 0) : nullptr;
        if (!v) return -1;
        char* end = nullptr;
        const long long n = std::strtoll(v, &end, 10);
        if (end == v || *end != 0 || n < 0)
            throw std::runtime_error(path + ": bad " + tag + " comment \"" + v + "\"");
        return n;
    };
    const long long skip = number("TIMEFRONT_SKIP"), frames = number("TIMEFRONT_FRAMES");
    if (skip < 0 && frames < 0) return loop;
    // The two comments must come together and lie within the stream: a skip of 1000 with 4000
    // frames fits a total of 5000, but not 4999.
    if (skip < 0 || frames < 0 || skip + frames > total)
        throw std::runtime_error(path + ": TIMEFRONT_SKIP and TIMEFRONT_FRAMES do not fit the stream's " +
                                 std::to_string(total) + " frames");
    loop.skip = skip;
    loop.frames = frames;
    return loop;
}

} // namespace

// Reads only the shape. The length given is the loop's when there is one, so it matches what
// FromOgg returns after trimming.
AudioClip::OggHeader AudioClip::OggInfo(const std::string& path) {
    AudioClipOggFile file(path);
    const vorbis_info* info = ov_info(&file.vf, -1);
    const ogg_int64_t frames = ov_pcm_total(&file.vf, -1); // from the last page's granule: nothing is decoded
    if (!info || frames < 0) throw std::runtime_error(path + ": the Ogg stream has no length");
    const AudioClipOggLoop loop = AudioClipReadLoop(file.vf, frames, path);
    return {info->channels, int(info->rate), loop.frames >= 0 ? loop.frames : static_cast<long long>(frames)};
}

AudioClip AudioClip::FromOggHeader(const std::string& path, int sampleRate) {
    const OggHeader header = OggInfo(path);
    if (header.channels != 1 && header.channels != 2)
        throw std::runtime_error(path + ": only mono or stereo Ogg Vorbis is supported");
    long long frames = header.frames;
    int rate = header.sampleRate;
    // One second at 48000 asked for at 24000 gives 48000 / 2 = 24000 frames.
    if (sampleRate > 0 && sampleRate != rate) {
        // The length Resampled gives: the input frames over the rate ratio, rounded.
        frames =
            header.frames == 0
                ? 0
                : std::llround(static_cast<double>(header.frames) / (static_cast<double>(rate) / sampleRate));
        rate = sampleRate;
    }
    return Silent(std::filesystem::path(path).stem().string(), header.channels, rate,
                  static_cast<size_t>(frames));
}

// Decodes the whole file to 16-bit, trims it to its loop, then changes the rate and storage if
// asked. Trimming has to come first, because the loop comments count frames at the file's own
// rate.
AudioClip AudioClip::FromOgg(const std::string& path, int sampleRate, SampleStorage storage) {
    AudioClipOggFile file(path);
    const vorbis_info* info = ov_info(&file.vf, -1);
    if (!info || (info->channels != 1 && info->channels != 2))
        throw std::runtime_error(path + ": only mono or stereo Ogg Vorbis is supported");
    const int channels = info->channels;
    const int rate = int(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file.vf, -1);
    std::vector<int16_t> pcm;
    // Only saves regrowing the vector; the loop below goes by what ov_read delivers, not by this
    // total.
    if (total > 0) pcm.reserve(size_t(total) * size_t(channels));
    char buffer[16384];
    for (;;) {
        int section = 0;
        const long got =
            ov_read(&file.vf, buffer, sizeof buffer, /*bigendian=*/0, /*word=*/2, /*signed=*/1, &section);
        // ov_read returns bytes: 0 at the end of the stream, a negative code for an error, and
        // otherwise often less than the buffer holds.
        if (got == 0) break;
        if (got < 0) throw std::runtime_error(path + ": the Ogg Vorbis stream is damaged");
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        // Two bytes make a sample, so 4096 bytes add 2048 values, or 1024 stereo frames.
        pcm.insert(pcm.end(), samples, samples + got / 2);
    }
    const AudioClipOggLoop loop = AudioClipReadLoop(file.vf, total, path);
    if (loop.frames >= 0) {
        const size_t from = size_t(loop.skip) * size_t(channels),
                     count = size_t(loop.frames) * size_t(channels);
        // The loop was checked against the total the file states; this checks it against what was
        // really decoded, before the erase could run past the end.
        if (from + count > pcm.size()) throw std::runtime_error(path + ": the Ogg stream ends early");
        // The front goes first, then the tail. For stereo, a skip of 100 and 1000 frames drop 200
        // values and keep the next 2000.
        pcm.erase(pcm.begin(), pcm.begin() + std::ptrdiff_t(from));
        pcm.resize(count);
    }
    std::string name = std::filesystem::path(path).stem().string();
    AudioClip clip = FromPcm16(std::move(name), channels, rate, std::move(pcm));
    if (sampleRate > 0 && sampleRate != rate) clip = clip.Resampled(sampleRate);
    // Resampled gives floats when it filters, so a 16-bit request has to be converted back here.
    if (storage == SampleStorage::Pcm16 && clip.Storage() != SampleStorage::Pcm16) clip = clip.ToPcm16();
    // Samples() refers to the clip's own cache, so the vector is copied before the clip is
    // replaced.
    if (storage == SampleStorage::Float32 && clip.Storage() != SampleStorage::Float32)
        clip = AudioClip(clip.Name(), clip.Channels(), clip.SampleRate(), std::vector<float>(clip.Samples()));
    return clip;
}

// Keeps the file's compressed bytes in memory and leaves the decoding to AudioStream. There is no
// rate parameter: the clip keeps the rate of the file.
AudioClip AudioClip::FromOggStreamed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": not a readable Ogg Vorbis file");
    auto bytes = std::make_shared<std::vector<unsigned char>>((std::istreambuf_iterator<char>(in)),
                                                              std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(path + ": read failed");
    AudioClipOggFile file(path); // the shape, the loop and a check of the headers
    const vorbis_info* info = ov_info(&file.vf, -1);
    const ogg_int64_t total = ov_pcm_total(&file.vf, -1);
    if (!info || total < 0) throw std::runtime_error(path + ": the Ogg stream has no length");
    if (info->channels != 1 && info->channels != 2)
        throw std::runtime_error(path + ": only mono or stereo Ogg Vorbis is supported");
    const AudioClipOggLoop loop = AudioClipReadLoop(file.vf, total, path);
    const long long frames = loop.frames >= 0 ? loop.frames : static_cast<long long>(total);
    AudioClip clip;
    clip.name_ = std::filesystem::path(path).stem().string();
    clip.channels_ = info->channels;
    clip.sampleRate_ = static_cast<int>(info->rate);
    clip.storage_ = SampleStorage::Stream;
    // The length has to be stored, since no sample vector is there to count. It covers the loop
    // only, without the skipped start.
    clip.silentCount_ = static_cast<size_t>(frames) * static_cast<size_t>(info->channels);
    // Held by a shared pointer, so copies of the clip share the bytes instead of duplicating them.
    clip.encoded_ = std::move(bytes);
    // In frames, not samples; 0 when the file has no loop comments.
    clip.streamSkip_ = loop.skip;
    clip.CheckShape();
    return clip;
}

} // namespace tf
