#pragma once
// The local game service: a small JSON API and a few pages on the loopback interface. A player signs in by
// name and gets a session token (kept in memory only); reports of achievement progress and leaderboard scores
// carry it as "Authorization: Bearer <token>". The pages (the achievements and leaderboard screens the game
// opens in the system browser) only read.
//
//   GET  /api/health                       {"service", "version"}
//   POST /api/signin        {"player"}     {"player", "token"}
//   POST /api/achievements/report {"id", "percent"}          {"completed"}   (bearer)
//   GET  /api/achievements                 {"player", "achievements": [...]} (bearer)
//   POST /api/leaderboards/score {"board", "score"}          {"best"}        (bearer)
//   GET  /api/leaderboards/<board>         {"board", "title", "scores": [...]}
//   GET  /  /achievements[?player=NAME]  /leaderboard?board=ID               (pages)
//
// Pages and the lists' titles come in the language asked for: ?hl=<language>, else the browser's
// Accept-Language, else Chinese (CatalogTexts); the pages link each other in the language they are in.
//
// Requests that a web page could send (a sign-in or a report carrying an Origin header other than the
// service's own) are refused, so a page in the player's browser cannot sign in or report in the player's
// name.
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/games/CatalogTexts.h"
#include "tools/games/GameCatalog.h"
#include "tools/games/GameServiceDb.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tf::games {

class GameServiceServer {
public:
    // `texts` holds the catalogue's titles and the pages' wording per language (CatalogTexts::Check them
    // first).
    GameServiceServer(GameCatalog catalog, CatalogTexts texts, const std::string& dbPath,
                      std::string version);
    ~GameServiceServer();

    // Binds 127.0.0.1:`port` (0 picks a free port). Answers the bound port, or -1.
    int Bind(int port);
    // Serves until Stop() (from another thread or a signal handler's thread) or until no request arrived for
    // `idleSeconds` (0: never).
    void Run(double idleSeconds = 0);
    void Stop();
    int Port() const { return port_; }

private:
    struct Session {
        int64_t playerId;
        std::string player;
    };
    void Routes();
    bool Authorize(const httplib::Request& req, httplib::Response& res, Session& out);
    bool ForeignOrigin(const httplib::Request& req) const;
    std::string NewToken();
    std::string Language(const httplib::Request& req) const;
    // `kept`: the request's query without its language (ServerKeptQuery), for the links to the other
    // languages.
    std::string Page(const std::string& language, const std::string& kept, const std::string& titleId,
                     const std::string& body) const;
    std::string AchievementsPage(const std::string& language, const std::string& kept,
                                 const std::string& player);
    std::string LeaderboardPage(const std::string& language, const std::string& kept,
                                const std::string& board);
    std::string IndexPage(const std::string& language, const std::string& kept);

    GameCatalog catalog_;
    CatalogTexts texts_;
    GameServiceDb db_;
    std::string version_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::mutex sessionsMutex_;
    std::map<std::string, Session> sessions_;
    std::atomic<int64_t> lastRequestMs_{0};
};

} // namespace tf::games
