/*
 * Mixes voices into interleaved stereo by stepping a fixed-point position through each clip and
 * interpolating between its frames. Play fills a voice slot, Mix sends each live voice through
 * MixVoice to the sample or stream path, and the sum then gets the master gain and the limiter.
 * Voice id 0 means free or finished: the mixing code just zeroes the id, and the clip and stream
 * references stay until Stop, StopAll, ReleaseFinished or a reuse of the slot. Streamed voices
 * carry two positions, one that wraps with the clip and one that keeps growing with the stream.
 * Muted voices and Skip move the same positions through Advance without reading samples.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf {
namespace {

// Positions are 32.32 fixed point in clip frames, so advancing N frames at once (muted voices) lands exactly
// where N single steps would: Mix gives the same samples whatever its block sizes.
constexpr int kFracBits = 32;
constexpr uint64_t kOne = uint64_t{1} << kFracBits;
constexpr double kFracScale = 1.0 / static_cast<double>(kOne);
constexpr double kMaxStep =
    1024.0; // clip frames per output frame; keeps the fixed-point sums far from overflow

// Gain change per output frame while a voice's volume, mute or pan moves (a 0 -> 1 change takes 256 frames).
constexpr float kGainRampStep = 1.0f / 256.0f;

// Returns the target itself once it is within one step, so the ramp ends on the exact value and
// the callers' inequality tests turn false instead of hovering around it.
float Approach(float current, float target) {
    const float d = target - current;
    if (d > kGainRampStep) return current + kGainRampStep;
    if (d < -kGainRampStep) return current - kGainRampStep;
    return target;
}

// A stored sample as float: 16-bit samples read as the same values a float load of their file gives.
inline float ToFloat(float s) {
    return s;
}
inline float ToFloat(int16_t s) {
    return static_cast<float>(s) * AudioClip::kPcm16Scale;
}

// Four-point Catmull-Rom through b (t = 0) and c (t = 1).
inline float CatmullRom(float a, float b, float c, float d, float t) {
    // At t = 0 this is exactly b; at t = 1 the a and d terms cancel and leave c. The outer points
    // a and d only shape the slope, so each output frame needs one clip frame before and two after
    // its position.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// Returns 0 for a pitch that is zero, negative, NaN or infinite, and the callers treat 0 as
// paused. Otherwise a 24 kHz clip in a 48 kHz mixer at pitch 1.5 steps 0.5 * 1.5 = 0.75 clip
// frames, stored as 0.75 * 2^32 = 3221225472.
uint64_t StepFor(float pitch, double rateRatio) {
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) return 0;
    const double step = std::min(static_cast<double>(pitch) * rateRatio, kMaxStep);
    return static_cast<uint64_t>(std::llround(step * static_cast<double>(kOne)));
}

} // namespace

Mixer::Mixer(int sampleRate, int maxVoices)
    : sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate),
      maxVoices_(std::clamp(maxVoices, 1, 1024)) {
    // Reserving the full count means a new slot never reallocates the vector, so existing voices
    // stay where they are.
    voices_.reserve(static_cast<size_t>(maxVoices_));
    scratch_.resize(static_cast<size_t>(kChunkFrames) * 2);
}

Mixer::Voice* Mixer::Find(int id) {
    // Free slots carry id 0, so without this test a lookup of 0 would find one of them.
    if (id <= 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(int id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

// Prefers a free or finished slot, then an unused one, then the non-looping voice with the lowest
// start order. Returns null when every slot is busy with a looping voice. The chosen voice is not
// touched here; Play overwrites it.
Mixer::Voice* Mixer::SlotForNewVoice() {
    for (Voice& v : voices_)
        if (v.id == 0) return &v;
    if (static_cast<int>(voices_.size()) < maxVoices_)
        return &voices_.emplace_back(); // within reserved capacity
    Voice* oldest = nullptr;
    for (Voice& v : voices_)
        if (!v.params.loop && (!oldest || v.order < oldest->order)) oldest = &v;
    return oldest;
}

int Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    return Play(std::move(clip), params, nullptr);
}

int Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                std::shared_ptr<AudioStream> stream) {
    if (!clip) {
        Log::Warning("Mixer: Play called without a clip; nothing played");
        return kInvalidVoice;
    }
    Voice* v = SlotForNewVoice();
    if (!v) {
        Log::Warning("Mixer: all " + std::to_string(maxVoices_) + " voices are looping; '" + clip->Name() +
                     "' not played");
        return kInvalidVoice;
    }
    // A stream is of use only to a streamed clip with frames; for other clips the one passed in is
    // let go.
    if (clip->Storage() != SampleStorage::Stream || clip->Empty()) {
        stream.reset();
    } else if (!stream || stream->Clip() != clip) {
        // The stream is made before the slot is overwritten, so when decoding fails a voice picked
        // for stealing plays on.
        try {
            stream = std::make_shared<AudioStream>(clip);
        } catch (const std::exception& e) {
            Log::Warning(std::string("Mixer: ") + e.what() + "; not played");
            return kInvalidVoice;
        }
    }
    const int id = nextId_;
    // Wraps from 2147483647 to 1, which avoids signed overflow and keeps ids clear of 0 and the
    // invalid value.
    nextId_ = nextId_ == 0x7FFFFFFF ? 1 : nextId_ + 1;
    *v = Voice{};
    if (stream) {
        v->stream = std::move(stream);
        // The clip position begins at the stream's start frame while spos stays 0, because stream
        // frame 0 is that same clip frame.
        v->pos = static_cast<uint64_t>(v->stream->StartFrame()) << kFracBits;
    }
    // The caller still gets the new id, but the slot holds 0, so IsPlaying reports false at once.
    v->id = clip->Empty() ? 0 : id; // an empty clip has ended as soon as it starts
    v->clip = std::move(clip);
    v->data = v->clip->FloatData();
    v->data16 = v->clip->Pcm16Data();
    v->frames = v->clip->Frames();
    v->channels = v->clip->Channels();
    v->rateRatio = static_cast<double>(v->clip->SampleRate()) / sampleRate_;
    v->params = params;
    v->order = nextOrder_++;
    TargetGains(v->params, v->gainL, v->gainR); // start at full level: no fade on the attack
    return id;
}

// Drops the references immediately and without a fade, unlike a mute, which ramps down.
void Mixer::Stop(int id) {
    if (Voice* v = Find(id)) {
        v->id = 0;
        v->clip.reset();
        v->stream.reset();
    }
}

void Mixer::StopAll() {
    for (Voice& v : voices_) {
        v.id = 0;
        v.clip.reset();
        v.stream.reset();
    }
}

bool Mixer::IsPlaying(int id) const {
    return Find(id) != nullptr;
}

void Mixer::SetVolume(int id, float volume) {
    if (Voice* v = Find(id)) v->params.volume = volume;
}
void Mixer::SetPitch(int id, float pitch) {
    if (Voice* v = Find(id)) v->params.pitch = pitch;
}
void Mixer::SetMute(int id, bool mute) {
    if (Voice* v = Find(id)) v->params.mute = mute;
}
void Mixer::SetLoop(int id, bool loop) {
    if (Voice* v = Find(id)) v->params.loop = loop;
}
void Mixer::SetPan(int id, float pan) {
    if (Voice* v = Find(id)) v->params.pan = pan;
}

double Mixer::Position(int id) const {
    const Voice* v = Find(id);
    if (!v) return 0.0;
    // Divides by the clip's own rate, not the mixer's, so pitch and output rate do not alter the
    // meaning of the result.
    return static_cast<double>(v->pos) * kFracScale / v->clip->SampleRate();
}

void Mixer::SetPosition(int id, double seconds) {
    Voice* v = Find(id);
    if (!v) return;
    // A NaN or infinite time becomes 0 before the clamp, as converting it to an integer would be
    // undefined.
    const double frames = std::clamp(std::isfinite(seconds) ? seconds * v->clip->SampleRate() : 0.0, 0.0,
                                     static_cast<double>(v->frames));
    v->pos = static_cast<uint64_t>(frames * static_cast<double>(kOne));
    // A one-second clip of 48000 frames set to 1.0 s lands on frame 48000, one past the last, and
    // so restarts at 0.
    if (v->pos >= static_cast<uint64_t>(v->frames) * kOne) v->pos = 0; // the very end wraps to the start
    if (v->stream) {
        // Past anything the decoder may have written, at the new clip frame; its next Fill seeks there.
        AudioStream& s = *v->stream;
        // Written never exceeds Released by more than the ring's length. If frame 1000 is
        // released, at most 33768 is written, and the search starts at 33770; even the frame
        // before the result then lies past the decoded data, which makes Fill seek.
        const int64_t index = s.IndexOfClipFrame(s.Released() + AudioStream::kRingFrames + 2,
                                                 static_cast<int>(v->pos >> kFracBits));
        v->spos = (static_cast<uint64_t>(index) << kFracBits) | (v->pos & (kOne - 1));
        // One frame less than the new position, because interpolation also reads the frame before
        // it.
        s.Release(index - 1);
    }
}

VoiceParams Mixer::Params(int id) const {
    const Voice* v = Find(id);
    return v ? v->params : VoiceParams{};
}

void Mixer::SetMasterVolume(float volume) {
    // The comparison is false for NaN, so NaN, negative and infinite values all give silence.
    master_ = volume >= 0.0f && std::isfinite(volume) ? volume : 0.0f;
}

int Mixer::ActiveVoices() const {
    int n = 0;
    for (const Voice& v : voices_)
        if (v.id != 0) ++n;
    return n;
}

void Mixer::ReleaseFinished() {
    for (Voice& v : voices_)
        if (v.id == 0) {
            v.clip.reset();
            v.stream.reset();
        }
}

// The copied shared pointers keep each stream alive for the caller even if its voice is stopped
// meanwhile.
void Mixer::CollectStreams(std::vector<std::shared_ptr<AudioStream>>& out) const {
    for (const Voice& v : voices_)
        if (v.id != 0 && v.stream) out.push_back(v.stream);
}

// Pan only lowers the side it moves away from: volume 0.8 with pan 0.5 gives left 0.4 and right
// 0.8, and the centre leaves both at full volume. A volume that is not positive and finite counts
// as silence, a pan that is not finite as centre.
void Mixer::TargetGains(const VoiceParams& p, float& left, float& right) {
    const float volume = p.mute || !(p.volume > 0.0f) || !std::isfinite(p.volume) ? 0.0f : p.volume;
    const float pan = std::isfinite(p.pan) ? std::clamp(p.pan, -1.0f, 1.0f) : 0.0f;
    left = volume * std::min(1.0f, 1.0f - pan);
    right = volume * std::min(1.0f, 1.0f + pan);
}

// Moves a voice by any distance in one step. The modulo handles several loops at once: in a
// 100-frame clip, position 90 plus 250 is 340, which becomes 40. The stream position is not
// wrapped, since stream frames count on through the loops. The end cannot be 0 here, because an
// empty clip never gets a live id.
void Mixer::Advance(Voice& v, uint64_t distance) {
    const uint64_t end = static_cast<uint64_t>(v.frames) * kOne;
    if (v.stream) {
        v.spos += distance;
        v.stream->Release(static_cast<int64_t>(v.spos >> kFracBits) - 1);
    }
    v.pos += distance;
    if (v.pos >= end) {
        if (v.params.loop)
            v.pos %= end;
        else
            v.id = 0;
    }
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    const uint64_t step = StepFor(v.params.pitch, v.rateRatio);
    if (step == 0) return; // pitch <= 0: paused and silent
    float targetL, targetR;
    TargetGains(v.params, targetL, targetR);
    // The current gains must have reached zero too; otherwise a mute would cut off its fade-out.
    if (targetL == 0.0f && targetR == 0.0f && v.gainL == 0.0f && v.gainR == 0.0f) {
        // Muted or silent: skip the reading, keep the clock.
        Advance(v, step * static_cast<uint64_t>(frames));
        return;
    }
    if (v.stream)
        MixStream(v, out, frames, step, targetL, targetR);
    else if (v.data16)
        MixSamples(v, v.data16, out, frames, step, targetL, targetR);
    else if (v.data)
        MixSamples(v, v.data, out, frames, step, targetL, targetR);
    else // a clip without samples (SampleStorage::None): silence that keeps its clock
        Advance(v, step * static_cast<uint64_t>(frames));
}

void Mixer::MixStream(Voice& v, float* out, int frames, uint64_t step, float targetL, float targetR) {
    AudioStream& s = *v.stream;
    if (decodesStreams_) s.Fill();
    // Both counters are taken once for the whole block. A feeder may add frames meanwhile, but
    // they are not picked up until the next block, and frames from first onwards cannot be
    // overwritten before the Release at the end.
    const int64_t first = s.Released(), written = s.Written();
    const int ch = s.Channels();
    // Frames the decoder has not delivered (an underrun) read as silence; the clock goes on.
    auto fetch = [&](int64_t k, int c) -> float {
        return k >= first && k < written ? ToFloat(s.At(k, c)) : 0.0f;
    };
    const bool loop = v.params.loop;
    const uint64_t end = static_cast<uint64_t>(v.frames) * kOne;
    float gl = v.gainL, gr = v.gainR;
    uint64_t pos = v.pos, spos = v.spos;
    for (int i = 0; i < frames; ++i) {
        if (gl != targetL) gl = Approach(gl, targetL);
        if (gr != targetR) gr = Approach(gr, targetR);
        const int64_t i0 = static_cast<int64_t>(spos >> kFracBits);
        const float t = static_cast<float>(static_cast<double>(spos & (kOne - 1)) * kFracScale);
        const float s0 = CatmullRom(fetch(i0 - 1, 0), fetch(i0, 0), fetch(i0 + 1, 0), fetch(i0 + 2, 0), t);
        // A mono clip feeds the same sample to both sides, so only the gains differ.
        const float s1 =
            ch == 2 ? CatmullRom(fetch(i0 - 1, 1), fetch(i0, 1), fetch(i0 + 1, 1), fetch(i0 + 2, 1), t) : s0;
        out[2 * i] += s0 * gl;
        out[2 * i + 1] += s1 * gr;
        pos += step;
        spos += step;
        // The clip position decides when the voice ends or loops; spos runs on, as the decoder has
        // already joined the loop's end to its start in the ring.
        if (pos >= end) {
            if (!loop) {
                v.id = 0; // finished; the stream and the clip are dropped on the game side
                break;
            }
            pos %= end;
        }
    }
    v.pos = pos;
    v.spos = spos;
    v.gainL = gl;
    v.gainR = gr;
    // Done after the loop, because releasing a frame lets the producer overwrite its slot.
    s.Release(static_cast<int64_t>(spos >> kFracBits) - 1); // the frame before is still read next time
}

template <class SampleType>
void Mixer::MixSamples(Voice& v, const SampleType* d, float* out, int frames, uint64_t step, float targetL,
                       float targetR) {
    const int n = v.frames;
    const int ch = v.channels;
    const bool loop = v.params.loop;
    const uint64_t end = static_cast<uint64_t>(n) * kOne;
    // Supplies neighbours beyond the clip's edges. In a looping clip of 100 frames, frame -1 reads
    // 99 and frame 101 reads 1, so the curve runs smoothly over the seam; a one-shot reads silence
    // there.
    auto fetch = [&](int k, int c) -> float {
        if (k < 0 || k >= n) {
            if (!loop) return 0.0f;
            k = ((k % n) + n) % n;
        }
        return ToFloat(d[static_cast<size_t>(k) * ch + c]);
    };
    float gl = v.gainL, gr = v.gainR;
    uint64_t pos = v.pos;
    for (int i = 0; i < frames; ++i) {
        if (gl != targetL) gl = Approach(gl, targetL);
        if (gr != targetR) gr = Approach(gr, targetR);
        const int i0 = static_cast<int>(pos >> kFracBits);
        const float t = static_cast<float>(static_cast<double>(pos & (kOne - 1)) * kFracScale);
        float s0, s1;
        // With all four neighbours inside the clip they are read directly, without fetch's range
        // checks. Clips shorter than four frames always take the other branch.
        if (i0 >= 1 && i0 + 2 < n) {
            const SampleType* p = d + static_cast<size_t>(i0 - 1) * ch;
            s0 = CatmullRom(ToFloat(p[0]), ToFloat(p[ch]), ToFloat(p[2 * ch]), ToFloat(p[3 * ch]), t);
            s1 = ch == 2 ? CatmullRom(ToFloat(p[1]), ToFloat(p[ch + 1]), ToFloat(p[2 * ch + 1]),
                                      ToFloat(p[3 * ch + 1]), t)
                         : s0;
        } else {
            s0 = CatmullRom(fetch(i0 - 1, 0), fetch(i0, 0), fetch(i0 + 1, 0), fetch(i0 + 2, 0), t);
            s1 = ch == 2 ? CatmullRom(fetch(i0 - 1, 1), fetch(i0, 1), fetch(i0 + 1, 1), fetch(i0 + 2, 1), t)
                         : s0;
        }
        out[2 * i] += s0 * gl;
        out[2 * i + 1] += s1 * gr;
        pos += step;
        if (pos >= end) {
            if (!loop) {
                v.id = 0; // finished; the clip reference is dropped on the game side
                break;
            }
            // A modulo instead of one subtraction, because at a high pitch a single step can be
            // longer than a short clip.
            pos %= end;
        }
    }
    v.pos = pos;
    v.gainL = gl;
    v.gainR = gr;
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Voices add to the buffer, so it has to start at zero; with no voices playing the limiter is
    // fed silence.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * 2);
    for (Voice& v : voices_)
        if (v.id != 0) MixVoice(v, out, frames);
    const float master = master_;
    // The limiter sees the finished sum after the master gain, so a master above 1 is limited as
    // well.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = limiter_.Apply(out[i] * master);
}

void Mixer::Skip(int frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.id == 0) continue;
        const uint64_t step = StepFor(v.params.pitch, v.rateRatio);
        if (step == 0) continue; // paused
        // Gains are set directly because no output frames are made to ramp over; a later Mix
        // carries on from these levels.
        TargetGains(v.params, v.gainL, v.gainR);
        Advance(v, step * static_cast<uint64_t>(frames));
    }
}

void Mixer::Mix(int16_t* out, int frames) {
    if (!out || frames <= 0) return;
    for (int done = 0; done < frames;) {
        // Works in pieces that fit the scratch buffer: 1300 frames go as 512, 512 and 276. The
        // split does not change the samples, because positions and gains carry over from one piece
        // to the next.
        const int n = std::min(kChunkFrames, frames - done);
        Mix(scratch_.data(), n);
        // The limited range of -1 to 1 maps to -32767 to 32767, so the rounded value fits in 16
        // bits.
        for (int i = 0; i < n * 2; ++i)
            out[static_cast<size_t>(done) * 2 + i] = static_cast<int16_t>(std::lrint(scratch_[i] * 32767.0f));
        done += n;
    }
}

} // namespace tf
