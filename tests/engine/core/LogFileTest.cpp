// The log file in the save folder: rotation keeps the last few runs, and a crash leaves its last lines on
// disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using namespace tf;

namespace {

// Runs the log's file output in a temporary folder and reads the files back as text. The log is
// global state, so the teardown sets it back before the next test runs. The crash test logs in a
// forked child, because the signal ends the process that raises it.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tf_logfile_" + std::to_string(::getpid()));
        // The folder is removed but not made, so the rotation and crash tests also need
        // OpenRotatingFile to create it.
        fs::remove_all(dir_);
        Log::SetStderrLevel(LogLevel::Error, false);
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetStderrLevel(LogLevel::Warning);
        fs::remove_all(dir_);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_;
};

TEST_F(LogFileTest, EachRunStartsAFreshFileAndKeepsTheLastFew) {
    // The open file counts as one of the 3 kept: run 5 is in game.log, runs 4 and 3 are in the
    // numbered files, and runs 1 and 2 are gone.
    for (int run = 1; run <= 5; ++run) {
        const std::string path = Log::OpenRotatingFile(dir_.string(), "game", 3);
        EXPECT_EQ(path, (dir_ / "game.log").string());
        Log::Info("run " + std::to_string(run));
    }
    Log::SetFile("");
    EXPECT_EQ(Read(dir_ / "game.log"), "[info] run 5\n");
    EXPECT_EQ(Read(dir_ / "game.1.log"), "[info] run 4\n");
    EXPECT_EQ(Read(dir_ / "game.2.log"), "[info] run 3\n");
    EXPECT_FALSE(fs::exists(dir_ / "game.3.log"));
}

TEST_F(LogFileTest, UnwritableFolderWarnsAndReturnsEmpty) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "file") << "x";
    Log::Clear();
    // A folder cannot be made where a regular file stands, and this fails even for a user whom
    // file permissions do not stop.
    EXPECT_EQ(Log::OpenRotatingFile((dir_ / "file").string(), "game", 3), "");
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
}

// A child process logs and then dies on a signal; what it logged, and a line naming the signal, are in the
// file.
TEST_F(LogFileTest, CrashLeavesTheLastLinesOnDisk) {
    for (int sig : {SIGSEGV, SIGABRT}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::OpenRotatingFile(dir_.string(), "crash", 2);
            Log::InstallCrashHandler();
            Log::Info("before the crash");
            std::raise(sig);
            ::_exit(0); // not reached
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The handler must still let the signal end the process; a child that exits normally, even
        // with an error code, fails here.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
        const std::string text = Read(dir_ / "crash.log");
        EXPECT_NE(text.find("[info] before the crash\n"), std::string::npos) << text;
        EXPECT_NE(text.find(sig == SIGSEGV ? "signal SIGSEGV" : "signal SIGABRT"), std::string::npos) << text;
    }
}

} // namespace
