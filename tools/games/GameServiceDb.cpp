/*
 * Stores players, their achievement progress and their best scores in one SQLite file. SignIn
 * creates or updates the player's row and returns the id that the progress and score calls take.
 * Both kinds of report read the stored value first and write just an improvement, apart from a
 * first or zero progress report. Queries go through DbStatement, which turns prepare and step
 * errors into exceptions, while Exec runs the setup statements in the constructor.
 */
#include "tools/games/GameServiceDb.h"

#include <algorithm>
#include <ctime>
#include <sqlite3.h>
#include <stdexcept>

namespace tf::games {

namespace {

// One prepared statement, finalized when it goes out of scope.
class DbStatement {
public:
    // When prepare fails, SQLite leaves stmt_ null, so nothing is left to finalize although the
    // destructor will not run.
    DbStatement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("game service database: ") + sqlite3_errmsg(db));
    }
    ~DbStatement() { sqlite3_finalize(stmt_); }
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;
    DbStatement& Bind(int i, const std::string& s) {
        // Parameters count from 1, while result columns count from 0. SQLITE_TRANSIENT makes
        // SQLite take its own copy, so a temporary such as the result of DbNow() may be bound.
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    DbStatement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    DbStatement& Bind(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    // True means a row is ready to read, false that the statement has finished. An INSERT does its
    // work in a single call that returns false.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("game service database: ") +
                                 sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }
    std::string Text(int col) const {
        // SQL NULL comes back as a null pointer and becomes an empty string. The text is fetched
        // before its byte count, because fetching may convert the value and change its length.
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, col))
                 : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Local time with zero-padded fields, largest unit first, so the ORDER BY clauses on these text
// columns compare the fields in the right order. The resolution is one second, so ties can occur.
std::string DbNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

} // namespace

GameServiceDb::GameServiceDb(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. The message is copied before the close destroys it.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the game service database " + path + ": " + why);
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // The destructor does not run if the constructor throws, so the handle is closed in the catch
    // block. IF NOT EXISTS keeps the data of an earlier run. The UNIQUE name and the two-column
    // primary keys are what the ON CONFLICT clauses below rely on; without them those statements
    // would not prepare.
    try {
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS players(id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, "
             "created TEXT NOT NULL, lastSignIn TEXT NOT NULL, signIns INTEGER NOT NULL DEFAULT 0)");
        Exec("CREATE TABLE IF NOT EXISTS progress(player INTEGER NOT NULL, achievement TEXT NOT NULL, "
             "percent REAL NOT NULL, completedAt TEXT, PRIMARY KEY(player, achievement))");
        Exec("CREATE TABLE IF NOT EXISTS scores(player INTEGER NOT NULL, board TEXT NOT NULL, score INTEGER "
             "NOT "
             "NULL, at TEXT NOT NULL, PRIMARY KEY(player, board))");
    } catch (const std::exception& e) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot use the game service database " + path + ": " + e.what());
    }
}

GameServiceDb::~GameServiceDb() {
    sqlite3_close(db_);
}

void GameServiceDb::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The message belongs to SQLite's allocator, so it is copied, then freed, before the
        // throw.
        std::string why = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error(why);
    }
}

int64_t GameServiceDb::SignIn(const std::string& player) {
    std::string now = DbNow();
    // One statement covers both cases: a new name starts with signIns 1 and equal timestamps, a
    // known one keeps `created` and counts up.
    DbStatement upsert(db_, "INSERT INTO players(name, created, lastSignIn, signIns) VALUES(?1, ?2, ?2, 1) "
                            "ON CONFLICT(name) DO UPDATE SET lastSignIn = ?2, signIns = signIns + 1");
    upsert.Bind(1, player).Bind(2, now).Step();
    // The row exists once the upsert has run, so the optional holds a value.
    return *PlayerId(player);
}

std::optional<std::string> GameServiceDb::LastPlayer() const {
    // When two players share the latest second, the higher id wins.
    DbStatement q(db_, "SELECT name FROM players ORDER BY lastSignIn DESC, id DESC LIMIT 1");
    if (q.Step()) return q.Text(0);
    return std::nullopt;
}

std::optional<int64_t> GameServiceDb::PlayerId(const std::string& player) const {
    DbStatement q(db_, "SELECT id FROM players WHERE name = ?1");
    q.Bind(1, player);
    if (q.Step()) return q.Int(0);
    return std::nullopt;
}

// Returns true just for the report that first reaches 100. Reports of 40, 30, 120 and 100 store
// 40, leave it, store 100 and return true, then change nothing and return false.
bool GameServiceDb::ReportProgress(int64_t playerId, const std::string& achievement, double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    double before = 0;
    {
        DbStatement q(db_, "SELECT percent FROM progress WHERE player = ?1 AND achievement = ?2");
        q.Bind(1, playerId).Bind(2, achievement);
        if (q.Step()) before = q.Real(0);
    }
    // `before` is 0 both for no row and for a stored 0. Testing it lets a first report of 0
    // through, so that a row is created.
    if (percent <= before && before > 0) return false;
    bool completes = percent >= 100.0 && before < 100.0;
    DbStatement w(db_,
                  "INSERT INTO progress(player, achievement, percent, completedAt) VALUES(?1, ?2, ?3, ?4) "
                  "ON CONFLICT(player, achievement) DO UPDATE SET percent = ?3, "
                  "completedAt = COALESCE(completedAt, ?4)");
    w.Bind(1, playerId).Bind(2, achievement).Bind(3, percent);
    // Left unbound, ?4 is NULL, so COALESCE leaves completedAt as it was; a time already stored is
    // never replaced.
    if (completes) w.Bind(4, DbNow());
    w.Step();
    return completes;
}

std::vector<AchievementProgress> GameServiceDb::Progress(int64_t playerId) const {
    // An empty completion time stands for an achievement not yet completed. The rows come in no
    // promised order, and a player without progress gives an empty list.
    DbStatement q(db_,
                  "SELECT achievement, percent, COALESCE(completedAt, '') FROM progress WHERE player = ?1");
    q.Bind(1, playerId);
    std::vector<AchievementProgress> out;
    while (q.Step())
        out.push_back({q.Text(0), q.Real(1), q.Text(2)});
    return out;
}

bool GameServiceDb::SubmitScore(int64_t playerId, const std::string& board, int64_t score, bool ascending) {
    {
        DbStatement q(db_, "SELECT score FROM scores WHERE player = ?1 AND board = ?2");
        q.Bind(1, playerId).Bind(2, board);
        if (q.Step()) {
            int64_t best = q.Int(0);
            // A tie is not an improvement, so the time of the first such score stays. With
            // ascending order and a best of 42, another 42 is refused and 40 is stored. A first
            // score is stored whatever its value.
            if (ascending ? score >= best : score <= best) return false;
        }
    }
    DbStatement w(db_, "INSERT INTO scores(player, board, score, at) VALUES(?1, ?2, ?3, ?4) "
                       "ON CONFLICT(player, board) DO UPDATE SET score = ?3, at = ?4");
    w.Bind(1, playerId).Bind(2, board).Bind(3, score).Bind(4, DbNow()).Step();
    return true;
}

std::vector<ScoreEntry> GameServiceDb::Scores(const std::string& board, bool ascending, int limit) const {
    // A sort direction cannot be a bound parameter, hence two fixed texts. Equal scores rank by
    // the earlier time. `ascending` has to match what SubmitScore was given for the board, or the
    // kept bests are ranked backwards.
    DbStatement q(db_, ascending
                           ? "SELECT p.name, s.score, s.at FROM scores s JOIN players p ON p.id = s.player "
                             "WHERE s.board = ?1 ORDER BY s.score ASC, s.at ASC LIMIT ?2"
                           : "SELECT p.name, s.score, s.at FROM scores s JOIN players p ON p.id = s.player "
                             "WHERE s.board = ?1 ORDER BY s.score DESC, s.at ASC LIMIT ?2");
    // The cast is needed: a plain int converts equally well to int64_t and double, which makes the
    // Bind call ambiguous. SQLite reads a negative LIMIT as no limit.
    q.Bind(1, board).Bind(2, static_cast<int64_t>(limit));
    std::vector<ScoreEntry> out;
    while (q.Step())
        out.push_back({q.Text(0), q.Int(1), q.Text(2)});
    return out;
}

} // namespace tf::games
