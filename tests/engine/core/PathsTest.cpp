// Where content and saves are found: environment overrides, the build tree's paths file, and the one-time
// move from the old doubled save folder (.../Timefront/Timefront/).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;
using namespace tf;

namespace {

// The environment, Paths and the log outlive a single test, so each test starts and ends by
// putting them back.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test binaries running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("tf_paths_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        Log::SetStderrLevel(LogLevel::Error, false);
        Log::Clear();
        Paths::Reset();
    }
    void TearDown() override {
        // setenv lasts for the whole process: a variable left behind would redirect later tests,
        // such as the one expecting the build tree's data.
        for (const char* v : {"TIMEFRONT_DATA_DIR", "TIMEFRONT_SAVE_DIR", "XDG_DATA_HOME"})
            ::unsetenv(v);
        Paths::Reset();
        Log::SetStderrLevel(LogLevel::Warning);
        fs::remove_all(root_);
    }
    static void Write(const fs::path& file, const std::string& text) {
        // ofstream does not create folders, so without this the write would fail silently.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        // A missing file reads as an empty string, so comparing with known text also proves that
        // the file is there.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path root_;
};

TEST_F(PathsTest, BuildTreeRunFindsTheSourceData) {
    // Test binaries live in the build tree: its timefront-paths.json names the checkout's data folder.
    EXPECT_EQ(fs::canonical(Paths::DataDir()), fs::canonical(TF_DATA_DIR));
    EXPECT_EQ(fs::canonical(Paths::AssetDir()), fs::canonical(TF_ASSET_SOURCE_DIR));
    EXPECT_TRUE(fs::exists(Paths::DataDir() + "/app/settings.json"));
}

TEST_F(PathsTest, EnvironmentOverridesWithoutTrailingSlash) {
    ::setenv("TIMEFRONT_DATA_DIR", (root_ / "mydata/").c_str(), 1);
    ::setenv("TIMEFRONT_SAVE_DIR", (root_ / "saves").c_str(), 1);
    // The trailing slash given above must be gone, and mydata is returned although nobody created
    // it.
    EXPECT_EQ(Paths::DataDir(), (root_ / "mydata").string());
    EXPECT_EQ(Paths::SaveDir(), (root_ / "saves").string());
    // Nothing in the test made this folder; asking for SaveDir did.
    EXPECT_TRUE(fs::is_directory(root_ / "saves"));
}

TEST_F(PathsTest, SaveFolderIsNamedOnceAndTheOldOneMovesUpOnce) {
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    Write(root_ / "Timefront/Timefront/store.db", "player's store");
    Write(root_ / "Timefront/Timefront/store.db-wal", "wal");
    EXPECT_EQ(Paths::SaveDir(), (root_ / "Timefront").string());
    EXPECT_EQ(Read(root_ / "Timefront/store.db"), "player's store");
    EXPECT_EQ(Read(root_ / "Timefront/store.db-wal"), "wal");
    EXPECT_FALSE(fs::exists(root_ / "Timefront/Timefront"));
    int moveLines = 0;
    for (const LogLine& l : Log::Lines())
        moveLines += l.text.find("moved the save folder") != std::string::npos;
    EXPECT_EQ(moveLines, 1);

    // A second start finds nothing to move.
    Paths::Reset();
    // Dropping the first start's lines lets the check below see only what the second start logs.
    Log::Clear();
    EXPECT_EQ(Paths::SaveDir(), (root_ / "Timefront").string());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PathsTest, AStoreAlreadyInTheNewFolderIsNeverReplaced) {
    Write(root_ / "Timefront/store.db", "new");
    Write(root_ / "Timefront/Timefront/store.db", "old");
    // Called directly, without SaveDir. False means nothing was moved, and both stores must keep
    // their contents.
    EXPECT_FALSE(Paths::MoveOldSaveFolder((root_ / "Timefront").string()));
    EXPECT_EQ(Read(root_ / "Timefront/store.db"), "new");
    EXPECT_EQ(Read(root_ / "Timefront/Timefront/store.db"), "old");
}

} // namespace
