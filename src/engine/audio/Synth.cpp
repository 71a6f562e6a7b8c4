#include "engine/audio/Synth.h"

#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tf {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kMaxFrequency = 20000.0;
constexpr double kDcBlockHz = 20.0; // the output's DC blocker: removes offsets like a narrow square's

// Frames covering `seconds`, forgiving the rounding of sums like 0.1 + 0.1 + 0.1.
size_t FramesFor(double seconds, int sampleRate) {
    return static_cast<size_t>(std::max(0.0, std::ceil(seconds * sampleRate - 1e-6)));
}

// xorshift32 seeded through splitmix: tiny, fast and the same everywhere.
class NoiseSource {
public:
    NoiseSource(uint32_t seed, uint32_t stream) {
        uint64_t z = (static_cast<uint64_t>(seed) << 32 | stream) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = static_cast<uint32_t>(z ^ (z >> 31));
        if (state_ == 0) state_ = 0x6D2B79F5u;
    }
    float Next() { // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    uint32_t state_;
};

// Band-limiting correction for a rising step of 2 at phase 0 (polynomial BLEP), `dt` the phase step per
// sample. Together with the oversampling it keeps even high squares and saws clean of folded-back harmonics.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Low-pass kernel for going from the oversampled rate down to the output rate: Blackman-windowed sinc, cut
// off at 0.44 of the output rate (21 kHz at 48 kHz), so the oscillators' upper harmonics are removed instead
// of folding back as audible whistles.
const std::vector<float>& DecimationKernel() {
    static const std::vector<float> kernel = [] {
        constexpr int half = Synth::kOversampling * 16;
        const double cutoff = 0.44 / Synth::kOversampling; // cycles per sub-sample
        std::vector<float> h(2 * half + 1);
        double sum = 0.0;
        for (int i = -half; i <= half; ++i) {
            const double x = kTwoPi * cutoff * i;
            const double sinc = i == 0 ? 1.0 : std::sin(x) / x;
            const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * i / half) +
                             0.08 * std::cos(2.0 * std::numbers::pi * i / half);
            h[i + half] = static_cast<float>(sinc * w);
            sum += sinc * w;
        }
        for (float& v : h)
            v = static_cast<float>(v / sum);
        return h;
    }();
    return kernel;
}

// Filters and decimates the oversampled `sub` into `out` from frame `start` on, scaled by `volume`.
void Decimate(const std::vector<float>& sub, float volume, size_t start, std::vector<float>& out) {
    const std::vector<float>& h = DecimationKernel();
    const long half = static_cast<long>(h.size() / 2);
    const long n = static_cast<long>(sub.size());
    const size_t frames = sub.size() / Synth::kOversampling;
    for (size_t f = 0; f < frames && start + f < out.size(); ++f) {
        const long centre = static_cast<long>(f) * Synth::kOversampling;
        const long lo = std::max(0L, centre - half), hi = std::min(n - 1, centre + half);
        double acc = 0.0;
        for (long i = lo; i <= hi; ++i)
            acc += double(h[i - centre + half]) * sub[i];
        out[start + f] += static_cast<float>(acc * volume);
    }
}

// Renders one layer into `out` (mono, output rate), starting at its offset, adding to what is there.
void RenderLayer(const SynthRecipe::Layer& layer, uint32_t seed, uint32_t index, int sampleRate,
                 std::vector<float>& out) {
    const int os = Synth::kOversampling;
    const double rate = static_cast<double>(sampleRate) * os;
    const double dt = 1.0 / rate;
    const size_t start = static_cast<size_t>(std::llround(layer.offset * sampleRate));
    const size_t frames = FramesFor(layer.Duration(), sampleRate);

    NoiseSource noise(seed, index);
    std::array<float, 32> noiseTable;
    for (float& n : noiseTable)
        n = noise.Next();

    // Frequency state (reset on repeat).
    double octave = 0.0, slideVelocity = layer.slide, duty = layer.duty, sinceRestart = 0.0;
    double phase = 0.0;
    // Filters: TPT state-variable low-pass, one-pole high-pass.
    const bool lowPass = layer.lowPassCutoff > 0.0;
    const bool highPass = layer.highPassCutoff > 0.0;
    double lpCutoff = layer.lowPassCutoff, hpCutoff = layer.highPassCutoff;
    double lpG = 0.0, lpK = 2.0 - 2.0 * layer.lowPassResonance, lpS1 = 0.0, lpS2 = 0.0;
    double hpA = 0.0, hpPrevIn = 0.0, hpPrevOut = 0.0;
    const double lpSweep = std::exp2(layer.lowPassSweep * dt);
    const double hpSweep = std::exp2(layer.highPassSweep * dt);
    auto updateFilters = [&] {
        const double lp = std::clamp(lpCutoff, 20.0, std::min(22000.0, rate * 0.45));
        lpG = std::tan(std::numbers::pi * lp / rate);
        const double hp = std::clamp(hpCutoff, 1.0, 20000.0);
        const double rc = 1.0 / (kTwoPi * hp);
        hpA = rc / (rc + dt);
    };
    updateFilters();

    const double attackEnd = layer.attack, sustainEnd = layer.attack + layer.sustain;
    std::vector<float> sub(frames * os, 0.0f); // the layer at the oversampled rate
    bool stopped = false;
    for (size_t f = 0; f < frames && !stopped; ++f) {
        for (int s = 0; s < os; ++s) {
            const double t = static_cast<double>(f * os + s) * dt;
            // Envelope.
            double env;
            if (t < attackEnd)
                env = t / layer.attack;
            else if (t < sustainEnd)
                env = 1.0 + layer.punch * (1.0 - (t - attackEnd) / layer.sustain);
            else
                env = layer.decay > 0.0 ? std::max(0.0, 1.0 - (t - sustainEnd) / layer.decay) : 0.0;

            // Frequency: slide in octaves, jump, vibrato.
            if (layer.repeat > 0.0 && sinceRestart >= layer.repeat) {
                octave = 0.0;
                slideVelocity = layer.slide;
                duty = layer.duty;
                sinceRestart = 0.0;
            }
            double freq = layer.baseFrequency * std::exp2(octave);
            if (layer.jumpAmount != 1.0 && sinceRestart >= layer.jumpAt) freq *= layer.jumpAmount;
            if (layer.minFrequency > 0.0 && freq < layer.minFrequency) {
                stopped = true;
                break;
            }
            if (layer.vibratoDepth > 0.0)
                freq *= 1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoSpeed * t);
            freq = std::min(freq, kMaxFrequency);
            octave += slideVelocity * dt;
            slideVelocity += layer.deltaSlide * dt;
            sinceRestart += dt;

            // Oscillator.
            phase += freq * dt;
            if (phase >= 1.0) {
                phase -= std::floor(phase);
                if (layer.wave == SynthRecipe::Wave::Noise)
                    for (float& n : noiseTable)
                        n = noise.Next();
            }
            double v = 0.0;
            switch (layer.wave) {
            case SynthRecipe::Wave::Square: {
                v = phase < duty ? 1.0 : -1.0;
                const double fall = phase - duty;
                v += PolyBlep(phase, freq * dt) - PolyBlep(fall < 0.0 ? fall + 1.0 : fall, freq * dt);
                break;
            }
            case SynthRecipe::Wave::Saw:
                v = 1.0 - 2.0 * phase + PolyBlep(phase, freq * dt);
                break;
            case SynthRecipe::Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case SynthRecipe::Wave::Triangle:
                v = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
            case SynthRecipe::Wave::Noise:
                v = noiseTable[static_cast<size_t>(phase * 32.0) & 31];
                break;
            }
            duty = std::clamp(duty + layer.dutySweep * dt, 0.01, 0.99);

            // Filters (swept coefficients refreshed once per output frame; the sweeps are slow next to that).
            if (s == 0 && (layer.lowPassSweep != 0.0 || layer.highPassSweep != 0.0)) updateFilters();
            if (lowPass) {
                const double v1 = (lpG * (v - lpS2) + lpS1) / (1.0 + lpG * (lpG + lpK));
                const double v2 = lpS2 + lpG * v1;
                lpS1 = 2.0 * v1 - lpS1;
                lpS2 = 2.0 * v2 - lpS2;
                v = v2;
                lpCutoff *= lpSweep;
            }
            if (highPass) {
                const double y = hpA * (hpPrevOut + v - hpPrevIn);
                hpPrevIn = v;
                hpPrevOut = y;
                v = y;
                hpCutoff *= hpSweep;
            }
            sub[f * os + s] = static_cast<float>(v * env);
        }
    }
    Decimate(sub, layer.volume, start, out);
}

} // namespace

AudioClip Synth::Render(const SynthRecipe& recipe, int sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("Synth: sample rate must be positive");
    std::vector<float> out(FramesFor(recipe.Duration(), sampleRate), 0.0f);
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        RenderLayer(recipe.layers[i], recipe.seed, static_cast<uint32_t>(i), sampleRate, out);
    const SoftLimiter limiter;
    const double r = std::exp(-kTwoPi * kDcBlockHz / sampleRate);
    double prevIn = 0.0, prevOut = 0.0;
    for (float& s : out) {
        const double y = s - prevIn + r * prevOut;
        prevIn = s;
        prevOut = y;
        s = limiter.Apply(static_cast<float>(y) * recipe.volume);
    }
    return AudioClip(recipe.name, 1, sampleRate, std::move(out));
}

} // namespace tf
