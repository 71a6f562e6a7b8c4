// A recipe's sound is read from the build's bake when that is current, and rendered from the recipe when the
// bake is missing or older than the recipe (a recipe edited after the last build still sounds as written).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audiocomp/AudioClipLibrary.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class AudioClipLibraryBake : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: CTest runs the tests of this file in parallel processes.
        root = fs::path(::testing::TempDir()) /
               (std::string("tf_clip_bake_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "sounds" / "recipes");
        fs::create_directories(root / "baked");
        recipe = root / "sounds" / "recipes" / "tick.json";
        std::ofstream(recipe) << R"({"seed": 1, "volume": 0.3, "layers": [{"wave": {"type": "square"},
            "envelope": {"sustain": 0.01, "decay": 0.02}, "frequency": {"base": 1000}}]})";
        baked = root / "baked" / "tick.wav";
        // A bake that differs from what the recipe renders: one second of silence, mono 8 kHz.
        AudioClip("tick", 1, 8000, std::vector<float>(8000, 0.0f)).SaveWav(baked.string(), WavFormat::Float32);
    }
    AudioClipLibrary Library() {
        AudioClipLibrary lib;
        lib.SetSoundsFolder((root / "sounds").string());
        lib.SetBakedSoundsFolder((root / "baked").string());
        return lib;
    }
    fs::path root, recipe, baked;
};

TEST_F(AudioClipLibraryBake, ACurrentBakeIsReadInsteadOfRenderingTheRecipe) {
    fs::last_write_time(baked, fs::last_write_time(recipe) + std::chrono::seconds(5));
    auto clip = Library().Load("tick");
    // One silent second (resampled to the mixer's rate on reading), not the recipe's short tick.
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(clip->SampleRate()));
    EXPECT_EQ(clip->Name(), "tick");
}

TEST_F(AudioClipLibraryBake, AMissingOrStaleBakeFallsBackToTheRecipe) {
    fs::last_write_time(baked, fs::last_write_time(recipe) - std::chrono::seconds(5));
    auto stale = Library().Load("tick");
    EXPECT_LT(stale->Samples().size(), static_cast<size_t>(stale->Channels() * stale->SampleRate() / 2));
    fs::remove(baked);
    auto missing = Library().Load("tick");
    EXPECT_EQ(missing->SampleRate(), stale->SampleRate());
    EXPECT_EQ(missing->Samples().size(), stale->Samples().size());
}

} // namespace
} // namespace tf
