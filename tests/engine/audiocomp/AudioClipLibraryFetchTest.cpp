// Music that arrives later (the web page's): Fetching starts one fetch for a piece no file answers, says so
// until the piece's file is there, and stops waiting for a piece that failed or that something else answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audiocomp/AudioClipLibrary.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class AudioClipLibraryFetch : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            fs::path(::testing::TempDir()) /
            (std::string("tf_clip_fetch_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "sounds" / "recipes");
        fs::create_directories(root / "music");
        library.SetSoundsFolder((root / "sounds").string());
        library.SetMusicFolder((root / "music").string());
        library.SetBakedSoundsFolder((root / "baked").string());
    }
    void TearDown() override { fs::remove_all(root); }
    void Watch() {
        library.SetFetcher(
            [this](const std::string& file, const std::string& path) { asked.emplace_back(file, path); });
    }
    fs::path root;
    AudioClipLibrary library;
    std::vector<std::pair<std::string, std::string>> asked;
};

TEST_F(AudioClipLibraryFetch, FetchesAMissingPieceOnceAndFindsItWhenItsFileArrives) {
    EXPECT_FALSE(library.Fetching("age3_4")) << "without a fetcher nothing is on its way";
    Watch();
    EXPECT_TRUE(library.Fetching("age3_4"));
    EXPECT_TRUE(library.Fetching("age3_4"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "age3_4.ogg");
    EXPECT_EQ(asked[0].second, (root / "music" / "age3_4.ogg").string());

    // The fetcher writes the file (here a WAV in its place would do as well: any file answering the name).
    AudioClip("age3_4", 1, 8000, std::vector<float>(800, 0.0f))
        .SaveWav((root / "music" / "age3_4.wav").string());
    EXPECT_FALSE(library.Fetching("age3_4"));
    ASSERT_NE(library.TryLoad("age3_4"), nullptr);
    EXPECT_FALSE(library.Fetching("age3_4")) << "a loaded piece is here";
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(AudioClipLibraryFetch, NeverWaitsForWhatIsHereFailedOrHasNoName) {
    Watch();
    AudioClip("click", 1, 8000, std::vector<float>(80, 0.0f))
        .SaveWav((root / "sounds" / "click.wav").string());
    EXPECT_FALSE(library.Fetching("click")) << "a recorded sound answers the name";
    EXPECT_FALSE(library.Fetching(""));
    EXPECT_TRUE(library.Fetching("age7"));
    library.FetchFailed("age7");
    EXPECT_FALSE(library.Fetching("age7")) << "a failed fetch ends the wait; Load reports the missing file";
    EXPECT_EQ(library.TryLoad("age7"), nullptr);
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace tf
