#pragma once
// The game-services client the game talks to: is the local player signed in, sign in, report an achievement's
// progress, submit a leaderboard score, show the achievements and leaderboard screens. Calls never block the
// caller: each answers later through its callback, which runs on the game's thread during Pump() (the engine
// pumps the installed client once per frame, GameServicesSystem).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tf {

class GameServices {
public:
    using Done = std::function<void(bool success)>;
    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void SubmitScore(const std::string& board, int64_t score, Done done) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    // Runs the callbacks of finished calls, on the calling thread.
    virtual void Pump() = 0;

    // The process's client; none until the program installs one (then every call of the game is a no-op
    // answered false by the callers).
    static GameServices* Get();
    static void Install(std::unique_ptr<GameServices> services);
};

} // namespace tf
