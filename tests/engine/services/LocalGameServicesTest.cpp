// The game's client of the local game service, against the real timefront-games program.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Application.h"
#include "engine/services/LocalGameServices.h"
#include "engine/text/StringTable.h"

namespace fs = std::filesystem;
using tf::LocalGameServices;

namespace {

const std::string kCatalog = std::string(TF_TEST_DIR) + "/../data/persistence/achievements.json";

// Gives a port from 20000 to 39999, since the remainder runs from 0 to 19999. The number has to be
// known before the service starts, because the client is configured with it first.
int FreeishPort() {
    std::random_device rd;
    return 20000 + static_cast<int>(rd() % 20000);
}

// SetUp only prepares the configuration; each test creates client_ itself and can change config_
// before that, for example to leave out the program.
class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tf-client-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        config_.port = FreeishPort();
        config_.player = "测试玩家";
        config_.program = TF_GAMES_PATH;
        // The database path does double duty: it keeps the records apart per test, and it is the
        // part of the command line by which pkill finds this test's service and no other.
        config_.programArgs = {"--catalog",   kCatalog, "--db", (dir_ / "games.db").string(),
                               "--idle-exit", "30"};
    }
    void TearDown() override {
        // The client goes first, so it is no longer there to use or restart the service that is
        // killed next.
        client_.reset();
        // The started service stops with its idle timer; end it now.
        std::string kill = "pkill -f -- '[t]imefront-games.*--db " + (dir_ / "games.db").string() + "'";
        (void)std::system(kill.c_str());
        fs::remove_all(dir_);
    }
    // Pumps until every call has answered (at most `seconds`).
    bool Settle(double seconds = 10) {
        auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        // Pump runs on the test's own thread, as it would in the game's loop, and callbacks fire
        // inside it. PendingCalls is read after pumping, so an answer just delivered ends the wait
        // at once.
        while (std::chrono::steady_clock::now() < end) {
            client_->Pump();
            if (client_->PendingCalls() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Time ran out with calls still open. Callers assert on the result, so a hanging call
        // fails the test and does not block it.
        return false;
    }
    fs::path dir_;
    LocalGameServices::Config config_;
    std::unique_ptr<LocalGameServices> client_;
};

} // namespace

TEST_F(LocalGameServicesTest, WithNoServiceAndNothingToStartEveryCallAnswersFalseSoon) {
    // An empty program means there is nothing to start, so the client can only fail to connect.
    config_.program.clear();
    client_ = std::make_unique<LocalGameServices>(config_);
    int answers = 0;
    bool any = false;
    client_->SignIn([&](bool ok) {
        ++answers;
        any |= ok;
    });
    client_->ReportProgress("Victory", 100, [&](bool ok) {
        ++answers;
        any |= ok;
    });
    ASSERT_TRUE(Settle(5));
    // Counting the answers shows that each callback ran exactly once. The report is made without
    // waiting for the sign-in and must get its own answer.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(any);
    EXPECT_FALSE(client_->IsSignedIn());
}

TEST_F(LocalGameServicesTest, StartsTheServiceSignsInAndReportsWithCallbacksOnlyInPump) {
    client_ = std::make_unique<LocalGameServices>(config_);
    bool signedIn = false, reported = false, called = false;
    client_->SignIn([&](bool ok) {
        signedIn = ok;
        called = true;
    });
    // Nothing arrives until the game pumps.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The 200 ms give the background work time to get somewhere; even then the callback must wait
    // for Pump, so game code is never called from another thread.
    EXPECT_FALSE(called);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(client_->IsSignedIn());
    client_->ReportProgress("Victory", 100, [&](bool ok) { reported = ok; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(reported);
    // Starts as true, so the check below fails if the callback never runs. The service knows no
    // such achievement, and the client passes that on as false.
    bool unknown = true;
    client_->ReportProgress("NoSuchThing", 100, [&](bool ok) { unknown = ok; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(unknown);
    bool scored = false;
    client_->SubmitScore("generals_beaten", 3, [&](bool ok) { scored = ok; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(scored);
    // The pages open in the game's language.
    tf::StringTable::SetTable("en", {});
    client_->ShowAchievements();
    // Asserted first because back() on an empty list is undefined.
    ASSERT_FALSE(tf::Application::OpenedURLs().empty());
    // The player's name is percent-encoded from its UTF-8 bytes: four characters of three bytes
    // each give twelve escapes. The language is that of the string table set just above; it is
    // shared by the whole program and therefore set back to Chinese afterwards.
    EXPECT_EQ(tf::Application::OpenedURLs().back(),
              client_->BaseUrl() + "/achievements?player=" + "%E6%B5%8B%E8%AF%95%E7%8E%A9%E5%AE%B6&hl=en");
    tf::StringTable::SetTable("zh", {});
}

TEST_F(LocalGameServicesTest, AKilledServiceFailsTheCallThenARestartedOneIsSignedIntoAgain) {
    client_ = std::make_unique<LocalGameServices>(config_);
    bool ok = false;
    client_->SignIn([&](bool s) { ok = s; });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ok);
    // Kill it hard; without a program to start the next report fails.
    std::string kill = "pkill -9 -f -- '[t]imefront-games.*--db " + (dir_ / "games.db").string() + "'";
    // pkill returns 0 only if it found a process, so this also proves that the client had started
    // one. The brackets in "[t]imefront" keep the pattern from matching the shell that runs this
    // very command.
    ASSERT_EQ(std::system(kill.c_str()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // A copy, so that config_ and client_ keep the program they need for the restart further down.
    auto cfg = config_;
    cfg.program.clear();
    // A fresh client without a program shows the failure path; the first one restarts the service.
    {
        LocalGameServices noStart(cfg);
        bool failed = true, answered = false;
        noStart.SignIn([&](bool s) {
            failed = !s;
            answered = true;
        });
        // A loop of its own, as Settle pumps client_ and would wake the wrong client. It waits
        // about 5 seconds at most: 500 rounds of 10 ms.
        for (int i = 0; i < 500 && !answered; ++i) {
            noStart.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // failed starts as true, so only together with answered does it prove that the callback
        // reported a failure.
        EXPECT_TRUE(answered);
        EXPECT_TRUE(failed);
    }
    bool reported = false;
    // client_ still holds its sign-in from the killed process. This one call has to find the
    // service gone, start it, sign in again and then send the report, without the game asking for
    // any of it.
    client_->ReportProgress("Victory", 100, [&](bool s) { reported = s; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(reported); // started again, signed in again, then reported
    EXPECT_TRUE(client_->IsSignedIn());
}
