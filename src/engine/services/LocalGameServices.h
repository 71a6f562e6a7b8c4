#pragma once
// The game-services client of the local game service (timefront-games, a program of its own on 127.0.0.1).
// Every call is queued to one worker thread, which speaks HTTP with short timeouts; the callbacks come back
// through Pump() on the game's thread. When the service does not answer and a program is configured, the
// worker starts it (no shell: the program path and its arguments go to posix_spawn as they are) and waits a
// moment for it. A service that was restarted forgets its sessions: the client signs in again once and
// retries. A service that is not running or dies mid-call answers the call false; nothing waits on it for
// long.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/GameServices.h"

namespace tf {

class LocalGameServices : public GameServices {
public:
    struct Config {
        int port = 47650;
        std::string player;                   // the local player's name
        std::string program;                  // timefront-games to start when none answers ("" never starts)
        std::vector<std::string> programArgs; // after "--port N"
        double connectTimeout = 0.5;          // seconds
        double callTimeout = 2.0;             // seconds for one request's answer
        double startWait = 4.0;               // seconds to wait for a started service
    };
    explicit LocalGameServices(Config config);
    ~LocalGameServices() override;

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Done done) override;
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void SubmitScore(const std::string& board, int64_t score, Done done) override;
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& board) override;
    void Pump() override;

    // The base address of the service's pages ("http://127.0.0.1:47650").
    std::string BaseUrl() const;
    // Calls queued or running on the worker (tests wait for 0).
    int PendingCalls() const { return pending_; }

private:
    struct Answer {
        int status = 0; // HTTP status, 0: no answer
        std::string body;
    };
    void Enqueue(std::function<void()> job);
    void Finish(Done done, bool success, bool signedIn);
    void WorkerLoop();
    // Worker thread only:
    Answer Request(const std::string& method, const std::string& path, const std::string& body);
    bool Reachable();
    bool EnsureRunning();
    bool SignInNow();
    Answer Authorized(const std::string& method, const std::string& path, const std::string& body);
    void ReapChild();

    Config config_;
    std::atomic<bool> signedIn_{false};
    std::atomic<int> pending_{0};
    std::string token_; // worker thread only
    int childPid_ = -1; // worker thread only
    bool startTried_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::function<void()>> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace tf
