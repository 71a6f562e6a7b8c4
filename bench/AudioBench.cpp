// Audio mixing cost: CPU time per second of 48 kHz stereo output with 32 voices playing, and the cost of
// synthesising a recipe. The "audio_s_per_cpu_s" counter is how many seconds of audio one CPU second mixes.
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Paths.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace tf;

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512; // a typical device buffer

std::shared_ptr<const AudioClip> Tone(double hz, int channels) {
    std::vector<float> s(static_cast<size_t>(kRate) * 2 * channels); // 2 s
    for (size_t i = 0; i < s.size(); ++i)
        s[i] =
            0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * double(i / channels) / kRate));
    return std::make_shared<const AudioClip>("tone", channels, kRate, std::move(s));
}

// 32 looping voices; with `varied` their pitches spread over 0.5..2 (the resampling path), else all at 1.
void FillMixer(Mixer& m, bool varied) {
    for (int i = 0; i < 32; ++i) {
        VoiceParams p;
        p.loop = true;
        p.pitch = varied ? 0.5f + 1.5f * float(i) / 31.0f : 1.0f;
        p.pan = float(i % 5) / 2.0f - 1.0f;
        p.volume = 0.8f;
        m.Play(Tone(110.0 * (1 + i % 7), i % 3 == 0 ? 2 : 1), p);
    }
    m.SetMasterVolume(1.4f);
}

void BM_Mix32Voices(benchmark::State& state) {
    Mixer m(kRate, 64);
    FillMixer(m, state.range(0) != 0);
    std::vector<float> out(kBlock * 2);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock)
            m.Mix(out.data(), kBlock); // ~1 s of audio
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(double(kRate / kBlock * kBlock) / kRate,
                                                             benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(state.range(0) ? "pitches 0.5..2" : "pitch 1");
}
BENCHMARK(BM_Mix32Voices)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Mix32VoicesInt16(benchmark::State& state) {
    Mixer m(kRate, 64);
    FillMixer(m, true);
    std::vector<int16_t> out(kBlock * 2);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock)
            m.Mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(double(kRate / kBlock * kBlock) / kRate,
                                                             benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mix32VoicesInt16)->Unit(benchmark::kMillisecond);

void BM_SynthRenderRecipe(benchmark::State& state) {
    const SynthRecipe recipe = SynthRecipe::FromFile(Paths::AssetDir() + "/sounds/recipes/cannon_boom.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(Synth::Render(recipe));
    state.SetLabel("cannon_boom, 3 layers, 1.28 s");
}
BENCHMARK(BM_SynthRenderRecipe)->Unit(benchmark::kMillisecond);

// Starting a baked music piece, as an evolution does: decoded whole to 16-bit before it plays (arg 0), or
// kept encoded and its stream opened with its first 0.68 s decoded (arg 1). Needs the baked music.
void BM_StartMusicPiece(benchmark::State& state) {
    const std::string piece = Paths::BakedDir() + "/music/age1_2.ogg";
    size_t bytes = 0;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            const AudioClip clip = AudioClip::FromOgg(piece);
            bytes = clip.SampleBytes();
            benchmark::DoNotOptimize(clip.Frames());
        } else {
            const auto clip = std::make_shared<const AudioClip>(AudioClip::FromOggStreamed(piece));
            const AudioStream stream(clip);
            bytes = clip->SampleBytes();
            benchmark::DoNotOptimize(stream.Written());
        }
    }
    state.counters["clip_MB"] = double(bytes) / 1e6;
    state.SetLabel(state.range(0) == 0 ? "age1_2 decoded whole" : "age1_2 streamed");
}
BENCHMARK(BM_StartMusicPiece)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
