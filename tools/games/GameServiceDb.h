#pragma once
// What the game service keeps for its players, in one SQLite file: the players who signed in, the progress of
// each of their achievements (with the moment it was completed) and their leaderboard scores. Every value
// reaches SQLite as a bound parameter; each write is its own committed transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tf::games {

struct AchievementProgress {
    std::string id;
    double percent = 0;
    std::string completedAt; // "YYYY-MM-DD HH:MM:SS" local time, empty while below 100
};

struct ScoreEntry {
    std::string player;
    int64_t score = 0;
    std::string at;
};

class GameServiceDb {
public:
    // Opens or creates the file; throws std::runtime_error naming the file when SQLite cannot use it.
    explicit GameServiceDb(const std::string& path);
    ~GameServiceDb();
    GameServiceDb(const GameServiceDb&) = delete;
    GameServiceDb& operator=(const GameServiceDb&) = delete;

    // The player's id, creating the player on first sign-in.
    int64_t SignIn(const std::string& player);
    // The most recent player to sign in, if any.
    std::optional<std::string> LastPlayer() const;
    std::optional<int64_t> PlayerId(const std::string& player) const;

    // Raises the player's progress of `achievement` to `percent` (0-100; progress never goes down). Answers
    // true when this report completed it.
    bool ReportProgress(int64_t playerId, const std::string& achievement, double percent);
    std::vector<AchievementProgress> Progress(int64_t playerId) const;

    // Keeps the player's best score on the board (best by `ascending`). Answers true when it is a new best.
    bool SubmitScore(int64_t playerId, const std::string& board, int64_t score, bool ascending);
    // The board's best score per player, best first.
    std::vector<ScoreEntry> Scores(const std::string& board, bool ascending, int limit) const;

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::string path_;
};

} // namespace tf::games
