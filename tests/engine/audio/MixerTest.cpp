/*
 * Plays synthetic clips on a Mixer, renders them and reads gains, durations and voice state from
 * the result. Play hands out an id that later calls use to change or query the voice, and voices
 * move on when Mix or Skip is called, so the tests control time by the frames they ask for.
 * Constant clips turn output samples into gains and counts of non-zero frames into durations,
 * while sines show pitch and sign. Several tests run two mixers side by side and require identical
 * results, so both must receive the same calls in the same order.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tf;
using namespace tf::audiotest;

namespace {

// Mixes `frames` stereo frames in one call and returns them.
std::vector<float> Render(Mixer& m, int frames) {
    // Output is interleaved stereo, two floats a frame: frame f has left at 2 * f and right at 2 *
    // f + 1.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}

// Looks at the left channel alone, so a voice panned fully right counts as silent. With a Constant
// clip the result is the number of frames in which the voice sounded.
int NonZeroFrames(const std::vector<float>& stereo) {
    int n = 0;
    for (size_t i = 0; i < stereo.size(); i += 2)
        if (stereo[i] != 0.0f) ++n;
    return n;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Error, false);
        // Some tests expect exactly one warning, so messages logged by earlier tests must be gone.
        Log::Clear();
    }
    // Output rate and the largest number of simultaneous voices.
    Mixer mixer{48000, 8};
};

} // namespace

TEST_F(MixerTest, PitchChangesDurationByResampling) {
    struct Case {
        float pitch;
        int frames; // mixer frames until a 1 s clip ends
    };
    for (const Case c : {Case{1.0f, 48000}, Case{2.0f, 24000}, Case{0.5f, 96000}, Case{4.0f, 12000}}) {
        Mixer m(48000, 4);
        const int id = m.Play(Constant(48000, 0.5f), {.pitch = c.pitch});
        // Longer than the slowest case, 48000 / 0.5 = 96000 frames, so the voice has ended in each
        // case before it is checked.
        const std::vector<float> out = Render(m, 100000);
        EXPECT_EQ(NonZeroFrames(out), c.frames) << "pitch " << c.pitch;
        EXPECT_FALSE(m.IsPlaying(id)) << "pitch " << c.pitch;
    }
}

TEST_F(MixerTest, ClipAtAnotherRateKeepsItsDuration) {
    const int id = mixer.Play(Constant(24000, 0.5f, 24000)); // 1 s at 24 kHz
    // Each output frame advances half a clip frame, so 24000 clip frames last 48000 output frames.
    EXPECT_EQ(NonZeroFrames(Render(mixer, 60000)), 48000);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, PitchScalesFrequency) {
    // A 440 Hz sine: a quarter second has 220 zero crossings at pitch 1, twice as many an octave up.
    for (const float pitch : {0.5f, 1.0f, 2.0f}) {
        Mixer m(48000, 4);
        const int id = m.Play(Sine(440.0, 1.0, 0.5f), {.pitch = pitch});
        const std::vector<float> out = Render(m, 12000);
        const int expected = static_cast<int>(220 * pitch);
        // Stride 2 reads the left channel; counting across both would mix two signals.
        EXPECT_NEAR(ZeroCrossings(out, 0, 2), expected, 2) << "pitch " << pitch;
        // Position is in seconds of the clip, not of output: 12000 output frames are 0.25 s, which
        // at pitch 2 covers 0.5 s of the clip.
        EXPECT_NEAR(m.Position(id), 0.25 * pitch, 1e-6);
    }
}

TEST_F(MixerTest, ZeroNegativeOrInvalidPitchPausesSilently) {
    for (const float pitch : {0.0f, -1.0f, std::nanf(""), -INFINITY}) {
        Mixer m(48000, 4);
        const int id = m.Play(Sine(440.0, 1.0, 0.5f));
        // Moves the voice to 0.1 s first, so that a pause which reset the position to 0 would
        // show.
        Render(m, 4800);
        const double before = m.Position(id);
        m.SetPitch(id, pitch);
        const std::vector<float> paused = Render(m, 4800);
        EXPECT_EQ(NonZeroFrames(paused), 0) << "pitch " << pitch;
        EXPECT_TRUE(m.IsPlaying(id));
        // The position must not move at all during the pause, hence the comparison without a wide
        // tolerance.
        EXPECT_DOUBLE_EQ(m.Position(id), before);
        m.SetPitch(id, 1.0f);
        Render(m, 4800);
        EXPECT_NEAR(m.Position(id), before + 0.1, 1e-6) << "resumes where it paused";
    }
}

TEST_F(MixerTest, VolumeAndPanSetChannelGains) {
    struct Case {
        float volume, pan, left, right;
    };
    // Pan lowers the opposite channel and leaves the near one alone: at pan 0.5 the left gain is 1
    // - 0.5, so 0.25 becomes 0.125 while right stays 0.25. Pan 7 acts as 1 and volume -3 as 0.
    const Case cases[] = {
        {1.0f, 0.0f, 0.25f, 0.25f}, {2.0f, 0.0f, 0.5f, 0.5f},    {0.5f, 0.0f, 0.125f, 0.125f},
        {0.0f, 0.0f, 0.0f, 0.0f},   {-3.0f, 0.0f, 0.0f, 0.0f},   {1.0f, -1.0f, 0.25f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.25f},  {1.0f, 0.5f, 0.125f, 0.25f}, {1.0f, 7.0f, 0.0f, 0.25f},
    };
    for (const Case& c : cases) {
        Mixer m(48000, 4);
        m.Play(Constant(1000, 0.25f), {.volume = c.volume, .pan = c.pan});
        const std::vector<float> out = Render(m, 10);
        // Indexes 10 and 11 are the left and right samples of frame 5.
        EXPECT_FLOAT_EQ(out[10], c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_FLOAT_EQ(out[11], c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

TEST_F(MixerTest, StereoClipKeepsItsChannels) {
    std::vector<float> s;
    for (int i = 0; i < 100; ++i)
        s.insert(s.end(), {0.5f, -0.25f});
    mixer.Play(std::make_shared<const AudioClip>("stereo", 2, 48000, s));
    const std::vector<float> out = Render(mixer, 10);
    EXPECT_FLOAT_EQ(out[8], 0.5f);
    EXPECT_FLOAT_EQ(out[9], -0.25f);
}

TEST_F(MixerTest, VolumeChangeRampsWithoutClick) {
    const int id = mixer.Play(Constant(48000, 0.5f));
    // Lets the voice sound at its first volume, so the change below starts from a steady 0.5.
    Render(mixer, 100);
    mixer.SetVolume(id, 0.0f);
    const std::vector<float> out = Render(mixer, 1000);
    // Starts from the level before the change, so a jump at the very first frame of the new buffer
    // is counted too.
    float prev = 0.5f, largestJump = 0.0f;
    for (size_t i = 0; i < out.size(); i += 2) {
        largestJump = std::max(largestJump, std::fabs(out[i] - prev));
        prev = out[i];
    }
    // Going from 0.5 to 0 in steps below 0.01 needs more than 50 frames.
    EXPECT_LT(largestJump, 0.01f);
    EXPECT_EQ(out[out.size() - 2], 0.0f) << "reaches the new volume within the buffer";
}

TEST_F(MixerTest, MutedVoiceKeepsAdvancing) {
    Mixer reference(48000, 4);
    const auto clip = Sine(300.0, 2.0, 0.5f);
    const int heard = reference.Play(clip, {.pitch = 1.37f});
    // The fractional pitch makes positions fall between clip frames, where any difference in
    // stepping would add up.
    const int muted = mixer.Play(clip, {.pitch = 1.37f, .mute = true});

    Render(reference, 24000);
    EXPECT_EQ(NonZeroFrames(Render(mixer, 24000)), 0);
    EXPECT_DOUBLE_EQ(mixer.Position(muted), reference.Position(heard));

    mixer.SetMute(muted, false);
    Render(mixer, 1000); // past the fade-in
    // The reference has to render the same number of frames, or the two positions would drift
    // apart before the comparison.
    Render(reference, 1000);
    const std::vector<float> a = Render(mixer, 100), b = Render(reference, 100);
    EXPECT_EQ(a, b) << "unmuted voice sounds exactly where the audible one is";
}

TEST_F(MixerTest, MasterVolumeHasHeadroomAndLimitsSoftly) {
    // Eight full-scale sines in phase at master 1.4 peak at 11.2 before the limiter.
    const auto sine = Sine(220.0, 0.5, 1.0f);
    for (int i = 0; i < 8; ++i)
        mixer.Play(sine);
    mixer.SetMasterVolume(1.4f);
    const std::vector<float> out = Render(mixer, 12000);
    float peak = 0.0f;
    // At pitch 1 and equal rates output frame f is clip frame f. The 12000 frames cover 0.25 s of
    // a 0.5 s clip, so no voice ends on the way.
    for (size_t f = 0; f < out.size() / 2; ++f) {
        const float in = sine->Samples()[f];
        const float o = out[2 * f];
        ASSERT_LE(std::fabs(o), 1.0f) << "frame " << f;
        if (in != 0.0f) {
            ASSERT_EQ(o > 0.0f, in > 0.0f) << "sign flipped at frame " << f;
        }
        peak = std::max(peak, std::fabs(o));
    }
    // Together with the upper bound of 1 this shows that the peak of 11.2 is compressed rather
    // than the whole mix made quiet.
    EXPECT_GT(peak, 0.95f) << "loud mixes get close to full scale";

    // The same through the int16 path: no wrap-around to the other sign.
    Mixer loud(48000, 8);
    for (int i = 0; i < 8; ++i)
        loud.Play(sine);
    loud.SetMasterVolume(1.4f);
    std::vector<int16_t> pcm(24000);
    loud.Mix(pcm.data(), 12000);
    for (size_t f = 0; f < 12000; ++f) {
        const float in = sine->Samples()[f];
        // Leaves out samples near zero, where the rounded integer could be 0 and have no sign to
        // compare.
        if (std::fabs(in) > 0.01f) {
            ASSERT_EQ(pcm[2 * f] > 0, in > 0.0f) << "frame " << f;
        }
    }
}

TEST_F(MixerTest, LimiterLeavesQuietMixesAlone) {
    for (const float master : {0.65f, 1.0f, 1.4f}) {
        Mixer m(48000, 4);
        m.SetMasterVolume(master);
        m.Play(Constant(100, 0.5f));
        const std::vector<float> out = Render(m, 10);
        // The loudest case is 0.5 * 1.4 = 0.7, which must pass through unchanged.
        const float expected = 0.5f * master; // all below the knee
        EXPECT_FLOAT_EQ(out[0], expected) << "master " << master;
    }
    // And it is monotonic: louder in, louder (or equal) out.
    SoftLimiter limiter;
    // Starting at -1 also requires the first output, for an input of -20, not to fall below -1.
    float prev = -1.0f;
    for (float x = -20.0f; x <= 20.0f; x += 0.01f) {
        const float y = limiter.Apply(x);
        ASSERT_GE(y, prev) << x;
        prev = y;
    }
}

TEST_F(MixerTest, OneShotReleasesVoiceAndClip) {
    // The test keeps its own reference, so a use count of 1 later means that the mixer's copies
    // are gone.
    auto clip = Constant(480, 0.5f);
    const int id = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    // Stops one frame short of the 480, to pin down the exact frame on which the voice ends.
    Render(mixer, 479);
    EXPECT_TRUE(mixer.IsPlaying(id));
    Render(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    // The clip reference is checked after this call; a voice that has ended is not by itself a
    // promise that its clip is released.
    mixer.ReleaseFinished();
    EXPECT_EQ(clip.use_count(), 1) << "the mixer no longer holds the clip";

    // The finished id stays dead even when its slot plays something new.
    const int next = mixer.Play(Constant(48000, 0.25f));
    EXPECT_NE(next, id);
    // Calls with the old id must be ignored. Were ids plain slot numbers, these two would silence
    // and stop the new voice.
    mixer.SetVolume(id, 0.0f);
    mixer.Stop(id);
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_FLOAT_EQ(mixer.Params(next).volume, 1.0f);
    EXPECT_EQ(mixer.Position(id), 0.0);
}

TEST_F(MixerTest, StopEndsVoiceAtOnce) {
    // Looping rules out that the voice ended by itself.
    const int id = mixer.Play(Constant(48000, 0.5f), {.loop = true});
    Render(mixer, 10);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(NonZeroFrames(Render(mixer, 10)), 0);
}

TEST_F(MixerTest, LoopWrapsUntilTurnedOff) {
    std::vector<float> ramp(100);
    // The 100 values all differ, so a loop point off by even one frame breaks the comparison of
    // frames 100 apart.
    for (int i = 0; i < 100; ++i)
        ramp[i] = 0.001f * (i + 1);
    const int id = mixer.Play(std::make_shared<const AudioClip>("ramp", 1, 48000, ramp), {.loop = true});
    const std::vector<float> out = Render(mixer, 1050);
    EXPECT_TRUE(mixer.IsPlaying(id));
    for (size_t f = 0; f + 100 < 1050; ++f)
        ASSERT_FLOAT_EQ(out[2 * f], out[2 * (f + 100)]) << f;
    // 1050 frames are ten full passes and 50 frames more.
    EXPECT_NEAR(mixer.Position(id), 50.0 / 48000.0, 1e-9);

    // The voice stands at frame 50 of 100, so turning the loop off leaves 50 frames to play.
    mixer.SetLoop(id, false);
    const std::vector<float> tail = Render(mixer, 100);
    EXPECT_EQ(NonZeroFrames(tail), 50) << "plays to the end of the clip, then stops";
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(MixerTest, FullMixerStealsOldestOneShot) {
    Mixer m(48000, 4);
    const auto clip = Constant(48000, 0.1f);
    const int music = m.Play(clip, {.loop = true}); // the oldest, but looping
    const int a = m.Play(clip);
    const int b = m.Play(clip);
    const int c = m.Play(clip);
    EXPECT_EQ(m.VoiceSlots(), 4);
    const int d = m.Play(clip);
    EXPECT_NE(d, Mixer::kInvalidVoice);
    EXPECT_FALSE(m.IsPlaying(a)) << "oldest one-shot stolen";
    for (int id : {music, b, c, d})
        EXPECT_TRUE(m.IsPlaying(id)) << id;
    EXPECT_EQ(m.VoiceSlots(), 4) << "bounded";

    // Only loops left: nothing is stolen, the caller is told.
    Mixer loops(48000, 2);
    const int l1 = loops.Play(clip, {.loop = true});
    const int l2 = loops.Play(clip, {.loop = true});
    EXPECT_EQ(loops.Play(clip), Mixer::kInvalidVoice);
    EXPECT_TRUE(loops.IsPlaying(l1) && loops.IsPlaying(l2));
    // The refused Play accounts for this one warning, so stealing a voice above must not have
    // logged one.
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
}

TEST_F(MixerTest, SlotsGrowOnDemandAndAreReused) {
    EXPECT_EQ(mixer.VoiceSlots(), 0);
    const auto clip = Constant(100, 0.1f);
    for (int i = 0; i < 3; ++i)
        mixer.Play(clip);
    EXPECT_EQ(mixer.VoiceSlots(), 3);
    // Exactly the clip length, which ends all three voices. ReleaseFinished is not called, so
    // reuse of their slots must not depend on it.
    Render(mixer, 100);
    for (int i = 0; i < 3; ++i)
        mixer.Play(clip);
    EXPECT_EQ(mixer.VoiceSlots(), 3) << "finished slots are reused before growing";
}

TEST_F(MixerTest, MixIsIndependentOfBlockSize) {
    // The block size must divide 4800: the changes happen when done equals 4800, and a block of 7
    // would step over it.
    auto run = [](int block) {
        Mixer m(48000, 8);
        // At pitch 1.37 the 9600 output frames use 13152 of 14400 clip frames, so this voice is
        // still sounding at the end. The other clip has 2400 frames and loops twice at pitch 0.71.
        const int a = m.Play(Sine(330.0, 0.3, 0.4f), {.pitch = 1.37f, .pan = -0.3f});
        const int b = m.Play(Sine(90.0, 0.05, 0.6f), {.pitch = 0.71f, .loop = true, .mute = true});
        std::vector<float> all;
        std::vector<float> buf(static_cast<size_t>(block) * 2);
        for (int done = 0; done < 9600; done += block) {
            if (done == 4800) {
                m.SetMute(b, false);
                m.SetVolume(a, 0.3f);
            }
            m.Mix(buf.data(), block);
            all.insert(all.end(), buf.begin(), buf.end());
        }
        return all;
    };
    const std::vector<float> whole = run(4800);
    // Exact equality of floats: volume ramps and positions must advance per frame, not per call.
    EXPECT_EQ(run(25), whole);
    EXPECT_EQ(run(1200), whole);
    EXPECT_EQ(run(16), whole);
}

TEST_F(MixerTest, NullClipIsRefusedWithWarning) {
    EXPECT_EQ(mixer.Play(nullptr), Mixer::kInvalidVoice);
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
    const int empty = mixer.Play(std::make_shared<const AudioClip>("empty", 1, 48000, std::vector<float>{}));
    // An empty clip gets a valid id, unlike a null one, but its voice counts as finished from the
    // start.
    EXPECT_GT(empty, 0);
    EXPECT_FALSE(mixer.IsPlaying(empty));
    Render(mixer, 10); // and nothing breaks
}

// A 16-bit clip (music) mixes to exactly the samples of the float clip of the same values: resampled by
// pitch, looped across its end, panned, in stereo and mono.
TEST_F(MixerTest, SixteenBitClipsMixExactlyAsTheirFloatValues) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels == 1 ? "mono" : "stereo");
        std::vector<float> s;
        // The phase offset of 1.3 makes the stereo channels differ, so swapped channels would be
        // noticed.
        for (int i = 0; i < 3001 * channels; ++i)
            s.push_back(0.8f * static_cast<float>(std::sin(i * 0.021 + (i % channels) * 1.3)));
        const auto as16 = std::make_shared<const AudioClip>(AudioClip("p", channels, 44100, s).ToPcm16());
        // Built from the 16-bit clip's own values, not from s, so both clips hold the same rounded
        // samples and the outputs can be compared exactly.
        const auto asFloat =
            std::make_shared<const AudioClip>("p", channels, 44100, std::vector<float>(as16->Samples()));
        ASSERT_EQ(as16->Storage(), SampleStorage::Pcm16);
        ASSERT_EQ(asFloat->Storage(), SampleStorage::Float32);
        Mixer a{48000, 4}, b{48000, 4};
        VoiceParams p;
        p.pitch = 1.37f;
        p.loop = true;
        p.pan = -0.4f;
        p.volume = 0.7f;
        const int va = a.Play(as16, p);
        const int vb = b.Play(asFloat, p);
        // Each output frame advances 1.37 * 44100 / 48000, about 1.259 clip frames, so 2500 frames
        // reach about 3147 and pass the end at 3001 once. The later 3000 frames pass it again.
        std::vector<float> outA = Render(a, 2500), outB = Render(b, 2500);
        a.SetVolume(va, 0.2f); // a ramp, then past the loop point
        b.SetVolume(vb, 0.2f);
        for (int k = 0; k < 3; ++k) {
            std::vector<float> moreA = Render(a, 1000), moreB = Render(b, 1000);
            outA.insert(outA.end(), moreA.begin(), moreA.end());
            outB.insert(outB.end(), moreB.begin(), moreB.end());
        }
        // Keeps the comparison below from succeeding on two silent outputs.
        EXPECT_GT(Rms(outA), 0.05);
        EXPECT_EQ(outA, outB);
    }
}

// A device nobody hears skips the mixing: Skip must move the voices exactly as Mix does, or one-shots
// would end at other times in headless runs than in the window. Clips that keep no samples (headless runs
// read only their length) mix as silence on the same clock.
TEST_F(MixerTest, SkipMovesVoicesExactlyAsMixDoes) {
    Mixer mixed(48000, 8), skipped(48000, 8), silent(48000, 8);
    std::vector<int> idsMixed, idsSkipped, idsSilent;
    struct Voice {
        int frames;
        int rate;
        VoiceParams params;
    };
    // Covers a plain one-shot, a resampled one, one at volume 0, a loop and a paused voice. The
    // blocks below add up to 1730 frames: the first ends within the block of 333, the second near
    // frame 1539 in the last block, and the loop wraps once near frame 1089.
    const std::vector<Voice> voices = {{480, 48000, {}},
                                       {1000, 24000, {.pitch = 1.3f}},
                                       {300, 48000, {.volume = 0.0f}},
                                       {700, 44100, {.pitch = 0.7f, .loop = true}},
                                       {500, 48000, {.pitch = 0.0f}}};
    for (const Voice& v : voices) {
        idsMixed.push_back(mixed.Play(Constant(v.frames, 0.25f, v.rate), v.params));
        idsSkipped.push_back(skipped.Play(Constant(v.frames, 0.25f, v.rate), v.params));
        idsSilent.push_back(silent.Play(std::make_shared<const AudioClip>(AudioClip::Silent(
                                            "silent", 1, v.rate, static_cast<size_t>(v.frames))),
                                        v.params));
    }
    // Room for 512 stereo frames, the largest block below; a larger block needs larger buffers.
    std::vector<float> out(2 * 512), quiet(2 * 512);
    for (int block : {1, 7, 64, 100, 333, 512, 512, 1, 200}) {
        mixed.Mix(out.data(), block);
        skipped.Skip(block);
        silent.Mix(quiet.data(), block);
        for (size_t i = 0; i < voices.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(mixed.IsPlaying(idsMixed[i]), skipped.IsPlaying(idsSkipped[i]));
            // Positions are compared exactly, since a tiny difference in stepping could end a
            // one-shot a frame earlier or later.
            EXPECT_EQ(mixed.Position(idsMixed[i]), skipped.Position(idsSkipped[i]));
            EXPECT_EQ(mixed.IsPlaying(idsMixed[i]), silent.IsPlaying(idsSilent[i]));
            EXPECT_EQ(mixed.Position(idsMixed[i]), silent.Position(idsSilent[i]));
        }
        EXPECT_EQ(mixed.ActiveVoices(), skipped.ActiveVoices());
        EXPECT_EQ(NonZeroFrames(quiet), 0);
    }
    EXPECT_FALSE(skipped.IsPlaying(idsSkipped[0])) << "the short one-shot has ended";
    EXPECT_TRUE(skipped.IsPlaying(idsSkipped[3])) << "the loop goes on";
    EXPECT_TRUE(skipped.IsPlaying(idsSkipped[4])) << "a paused voice waits";
}
