/*
 * Runs AudioDevice in both of its modes. Opened headless, or when SDL cannot open its driver, the
 * device is a dummy whose clock moves through Pump, so the tests can count exact times. With a
 * working SDL driver the audio thread advances the voices, and the test can merely wait. Tests
 * that set the driver variable do so before Open, and it is restored after the device is gone.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace tf;
using namespace tf::audiotest;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // An empty old_ means there is nothing to restore, so the variable is removed.
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

} // namespace

TEST(AudioDevice, HeadlessPumpEndsOneShotsOnTime) {
    auto device = AudioDevice::Open(true);
    ASSERT_TRUE(device->IsDummy());
    const auto clip = Constant(24000, 0.5f); // half a second
    const int id = device->Play(clip, {.volume = 0.5f});
    // Each step is 800 frames: 29 steps reach 23200 of 24000, and the 30th ends the clip.
    for (int i = 0; i < 29; ++i)
        device->Pump(1.0 / 60.0);
    EXPECT_TRUE(device->IsPlaying(id));
    EXPECT_NEAR(device->Position(id), 29.0 / 60.0, 1e-9);
    device->Pump(1.0 / 60.0);
    EXPECT_FALSE(device->IsPlaying(id));
    EXPECT_EQ(clip.use_count(), 1) << "Pump drops finished clips";
}

TEST(AudioDevice, PumpCarriesFractionsOfFrames) {
    auto device = AudioDevice::Open(true);
    const int id = device->Play(Constant(96000, 0.5f));
    // Dropping the fraction would leave 7 * 6857 = 47999 frames, one short, which the 1e-9
    // tolerance catches.
    for (int i = 0; i < 7; ++i)
        device->Pump(1.0 / 7.0); // 6857.14... frames each
    EXPECT_NEAR(device->Position(id), 1.0, 1e-9);
}

TEST(AudioDevice, ForwardsVoiceControl) {
    auto device = AudioDevice::Open(true);
    const int id = device->Play(Constant(48000, 0.5f), {.loop = true});
    device->SetVolume(id, 0.3f);
    device->SetPitch(id, 1.5f);
    device->SetMute(id, true);
    device->SetPan(id, -0.5f);
    const VoiceParams p = device->Params(id);
    EXPECT_FLOAT_EQ(p.volume, 0.3f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_TRUE(p.mute && p.loop);
    EXPECT_FLOAT_EQ(p.pan, -0.5f);
    device->SetMasterVolume(1.4f);
    EXPECT_FLOAT_EQ(device->MasterVolume(), 1.4f);
    EXPECT_EQ(device->WithMixer([](Mixer& m) { return m.ActiveVoices(); }), 1);
    device->Stop(id);
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST(AudioDevice, FallsBackToDummyWhenSdlAudioFails) {
    Log::SetStderrLevel(LogLevel::Error, false);
    // Removes lines left by earlier tests, so that the one warning counted is from this test.
    Log::Clear();
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    auto device = AudioDevice::Open(false);
    EXPECT_TRUE(device->IsDummy());
    ASSERT_EQ(Log::CountLevel(LogLevel::Warning), 1);
    EXPECT_NE(Log::Lines().back().text.find("using the dummy device"), std::string::npos)
        << Log::Lines().back().text;
    const int id = device->Play(Constant(480, 0.5f));
    device->Pump(0.02);
    EXPECT_FALSE(device->IsPlaying(id)) << "the fallback keeps time like the headless device";
}

TEST(AudioDevice, SdlCallbackDrivesTheMixer) {
    // SDL's own silent driver runs the real callback thread without sound hardware.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto device = AudioDevice::Open(false);
    // IsDummy tells of the engine's own fallback; SDL's driver merely has the same name.
    ASSERT_FALSE(device->IsDummy()) << "SDL could not open its dummy driver";
    EXPECT_EQ(device->DriverName(), "dummy");
    const int id = device->Play(Constant(4800, 0.5f)); // 0.1 s
    // Wait (generously) for the audio thread to play it out; this checks progress, not speed.
    for (int i = 0; i < 500 && device->IsPlaying(id); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait gives up after about 5 s, so a stalled audio thread fails here instead of hanging.
    EXPECT_FALSE(device->IsPlaying(id));
}
