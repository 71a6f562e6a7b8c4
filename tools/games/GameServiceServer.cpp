/*
 * Answers HTTP requests on the loopback interface, with JSON for the game and HTML for a browser.
 * The constructor installs the handlers through Routes; Bind must then fix the port before Run,
 * which blocks until Stop or the idle watch ends it. A sign-in stores a random token in sessions_
 * under sessionsMutex_, and Authorize turns that token back into a player before progress or a
 * score reaches db_. The page handlers take no token: they read rows, escape them with ServerHtml
 * and let Page wrap the result.
 */
#include "tools/games/GameServiceServer.h"

#include <httplib.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace tf::games {

namespace {

using nlohmann::json;

// Milliseconds of the steady clock, which a change of the wall clock does not move. Only the
// difference between two readings means anything, so these values serve the idle watch and are not
// for display.
int64_t ServerNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ServerReply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json; charset=utf-8");
}

void ServerError(httplib::Response& res, int status, const std::string& message) {
    ServerReply(res, status, json{{"error", message}});
}

// Text for HTML: every character that could open markup is escaped.
std::string ServerHtml(const std::string& s) {
    // One pass over the input, so the ampersands that the replacements bring in are not escaped a
    // second time. Quotes are covered too, which lets the result stand inside an attribute value
    // as well as between tags.
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            // Bytes of multi-byte UTF-8 characters land here and pass unchanged, as do the braces
            // of text placeholders, which the pages fill after escaping.
            out += c;
        }
    }
    return out;
}

// A player name: 1 to 64 bytes of UTF-8 without control characters.
bool ServerValidName(const std::string& name) {
    // The size counts bytes, not letters: 21 Chinese characters of three bytes each make 63 and
    // pass, 22 make 66 and are refused.
    if (name.empty() || name.size() > 64) return false;
    // The bytes are read as unsigned because a signed char would make those from 0x80 up negative,
    // hence below 0x20, and refuse names outside ASCII.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true; // the JSON parser has already refused text that is not UTF-8
}

const char* kServerStyle = R"(<style>
body{margin:0;font-family:"WenQuanYi Micro Hei",sans-serif;background:#2b2420;color:#f4ead8}
header{background:#1e1a18;padding:16px 24px;border-bottom:4px solid #d6a23a}
header h1{margin:0;font-size:28px;color:#f6c453}
nav a{color:#f4ead8;margin-right:18px}
main{max-width:960px;margin:24px auto;padding:0 16px}
table{width:100%;border-collapse:collapse;background:#3a302a;border:3px solid #1e1a18}
th,td{padding:10px 12px;border-bottom:2px solid #1e1a18;text-align:left}
th{background:#5a3e2b;color:#f6c453}
tr.locked td{color:#a89a88}
tr.done td.state{color:#8fd46b;font-weight:bold}
.muted{color:#a89a88}
</style>)";

// A query string's value: percent-encoded UTF-8.
std::string ServerQuery(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        // The characters kept are the unreserved ones of a URL. The unsigned type matters again:
        // std::isalnum is undefined for negative values other than EOF.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low: a space (0x20) becomes %20, and an e with acute accent
            // (bytes C3 A9) becomes %C3%A9.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The request's query without its language, ready to take another: "board=x&amp;" (HTML-escaped).
std::string ServerKeptQuery(const httplib::Request& req) {
    // Each pair ends in a separator so that Page can append its own hl= directly. With no
    // parameter but hl the result is empty, and the link is then just the language.
    std::string q;
    for (const auto& [key, value] : req.params)
        if (key != "hl") q += ServerQuery(key) + "=" + ServerQuery(value) + "&amp;";
    return q;
}

} // namespace

// Opening db_ throws when the file cannot be used, so no server object comes to exist without its
// storage. The handlers that Routes installs capture this, so they rely on the object staying
// where it was built.
GameServiceServer::GameServiceServer(GameCatalog catalog, CatalogTexts texts, const std::string& dbPath,
                                     std::string version)
    : catalog_(std::move(catalog)), texts_(std::move(texts)), db_(dbPath), version_(std::move(version)),
      server_(std::make_unique<httplib::Server>()) {
    Routes();
}

// Defaulted here rather than in the header because the unique_ptr must see the complete
// httplib::Server to delete it, and the header only declares that type.
GameServiceServer::~GameServiceServer() = default;

int GameServiceServer::Bind(int port) {
    // Port 0 lets the system choose, and the library returns the chosen port or -1. The result has
    // to be kept in port_, since ForeignOrigin compares against it.
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    return port_;
}

void GameServiceServer::Run(double idleSeconds) {
    // Starts the idle period now. With the initial 0 the watch would measure from the steady
    // clock's own epoch and could stop the server at its first look.
    lastRequestMs_ = ServerNowMs();
    std::atomic<bool> done{false};
    std::thread idleWatch;
    if (idleSeconds > 0) {
        // The watch holds a reference to the local variable done, so it must be joined before Run
        // returns.
        idleWatch = std::thread([this, idleSeconds, &done] {
            while (!done) {
                // Sleeping in short steps lets the watch notice done soon after a Stop, so the
                // join below waits about 200 ms at most. An idle stop can come late by about as
                // much.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                // The limit is compared in whole milliseconds: 1.5 seconds gives 1500. Time counts
                // from the arrival of the latest request, not from its answer.
                if (ServerNowMs() - lastRequestMs_ > static_cast<int64_t>(idleSeconds * 1000)) {
                    server_->stop();
                    return;
                }
            }
        });
    }
    // Blocks on the socket that Bind opened, until stop() is called by Stop or by the idle watch.
    server_->listen_after_bind();
    done = true;
    if (idleWatch.joinable()) idleWatch.join();
}

void GameServiceServer::Stop() {
    server_->stop();
}

std::string GameServiceServer::NewToken() {
    // Handlers run on the library's worker threads; one device per thread avoids sharing it
    // without a lock.
    static thread_local std::random_device rd;
    // Drawn as unsigned because the standard does not allow character types for this distribution.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    static const char* hex = "0123456789abcdef";
    std::string token;
    // 32 random bytes become 64 hex digits; a byte of 0xA7 is written as "a7".
    for (int i = 0; i < 32; ++i) {
        unsigned b = byte(rd);
        token += hex[b >> 4];
        token += hex[b & 15];
    }
    return token;
}

bool GameServiceServer::ForeignOrigin(const httplib::Request& req) const {
    if (!req.has_header("Origin")) return false;
    std::string origin = req.get_header_value("Origin");
    return origin != "http://127.0.0.1:" + std::to_string(port_) &&
           origin != "http://localhost:" + std::to_string(port_);
}

// On false the error answer is already in res and out is untouched, so the caller just returns. On
// true out holds the signed-in player.
bool GameServiceServer::Authorize(const httplib::Request& req, httplib::Response& res, Session& out) {
    if (ForeignOrigin(req)) {
        ServerError(res, 403, "requests from web pages are not accepted");
        return false;
    }
    std::string auth = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // rfind with position 0 tests only the start of the text. A missing header reads as an empty
    // string and so gets the same 401.
    if (auth.rfind(prefix, 0) != 0) {
        ServerError(res, 401, "sign in first");
        return false;
    }
    std::lock_guard lock(sessionsMutex_);
    auto it = sessions_.find(auth.substr(prefix.size()));
    if (it == sessions_.end()) {
        ServerError(res, 401, "unknown or expired session");
        return false;
    }
    // Copied while the lock is held, so the handler can go on to the database without holding up
    // other sessions.
    out = it->second;
    return true;
}

void GameServiceServer::Routes() {
    httplib::Server& s = *server_;
    // Runs ahead of routing for whatever path is asked, so a health probe also puts off the idle
    // exit. Unhandled passes the request on to its handler.
    s.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        lastRequestMs_ = ServerNowMs();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Turns an exception that escapes a handler, such as a database error, into a 500 with its
    // message. This covers the page routes too, so a page that fails answers with JSON. Something
    // thrown that is not a std::exception keeps the general wording.
    s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
        std::string what = "internal error";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        ServerError(res, 500, what);
    });

    s.Get("/api/health", [this](const httplib::Request&, httplib::Response& res) {
        ServerReply(res, 200, json{{"service", "timefront-games"}, {"version", version_}});
    });

    s.Post("/api/signin", [this](const httplib::Request& req, httplib::Response& res) {
        // There is no token yet at sign-in, so Authorize cannot be used and the origin is checked
        // directly.
        if (ForeignOrigin(req)) return ServerError(res, 403, "requests from web pages are not accepted");
        // The last argument turns parse exceptions off: malformed text gives a discarded value,
        // answered below with 400 instead of reaching the exception handler as a 500.
        json body = json::parse(req.body, nullptr, false);
        // The order matters: contains comes before the indexing because operator[] on a mutable
        // object would insert a missing key as null.
        if (body.is_discarded() || !body.is_object() || !body.contains("player") ||
            !body["player"].is_string())
            return ServerError(res, 400, "expected {\"player\": name}");
        std::string player = body["player"].get<std::string>();
        if (!ServerValidName(player)) return ServerError(res, 400, "a player name is 1 to 64 characters");
        int64_t id = db_.SignIn(player);
        std::string token = NewToken();
        {
            // The lock covers just the insertion; the database call and the token are done before
            // it. A repeated sign-in adds an entry, so the player's earlier tokens keep working.
            std::lock_guard lock(sessionsMutex_);
            sessions_[token] = Session{id, player};
        }
        ServerReply(res, 200, json{{"player", player}, {"token", token}});
    });

    s.Post("/api/achievements/report", [this](const httplib::Request& req, httplib::Response& res) {
        Session session;
        if (!Authorize(req, res, session)) return;
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("id") || !body["id"].is_string() ||
            !body.contains("percent") || !body["percent"].is_number())
            return ServerError(res, 400, "expected {\"id\": achievement, \"percent\": 0-100}");
        std::string id = body["id"].get<std::string>();
        // Checked before the write, so progress is recorded only for ids the catalogue knows.
        if (!catalog_.FindAchievement(id)) return ServerError(res, 404, "no such achievement: " + id);
        bool completed = db_.ReportProgress(session.playerId, id, body["percent"].get<double>());
        ServerReply(res, 200, json{{"completed", completed}});
    });

    s.Get("/api/achievements", [this](const httplib::Request& req, httplib::Response& res) {
        Session session;
        if (!Authorize(req, res, session)) return;
        const std::string language = Language(req);
        // Indexed by id so that the loop below can follow the catalogue: the list has its order,
        // includes achievements without progress, and omits stored ids it does not contain.
        std::map<std::string, AchievementProgress> progress;
        for (auto& p : db_.Progress(session.playerId))
            progress[p.id] = p;
        json list = json::array();
        for (const auto& a : catalog_.Achievements()) {
            // count comes first because operator[] would add an empty entry. A null pointer stands
            // for no report so far and is sent as 0 percent with an empty completion time.
            const AchievementProgress* p = progress.count(a.id) ? &progress[a.id] : nullptr;
            list.push_back(json{{"id", a.id},
                                {"title", texts_.Resolve(language, a.title)},
                                {"description", texts_.Resolve(language, a.description)},
                                {"hidden", a.hidden},
                                {"percent", p ? p->percent : 0.0},
                                {"completedAt", p ? p->completedAt : ""}});
        }
        ServerReply(res, 200,
                    json{{"player", session.player}, {"language", language}, {"achievements", list}});
    });

    s.Post("/api/leaderboards/score", [this](const httplib::Request& req, httplib::Response& res) {
        Session session;
        if (!Authorize(req, res, session)) return;
        json body = json::parse(req.body, nullptr, false);
        // Only numbers written as integers pass: 12 is accepted, while 12.5 and 12.0 are both
        // refused.
        if (body.is_discarded() || !body.is_object() || !body.contains("board") ||
            !body["board"].is_string() || !body.contains("score") || !body["score"].is_number_integer())
            return ServerError(res, 400, "expected {\"board\": id, \"score\": whole number}");
        const CatalogLeaderboard* board = catalog_.FindLeaderboard(body["board"].get<std::string>());
        if (!board) return ServerError(res, 404, "no such leaderboard");
        // Whether a low or a high score is better comes from the catalogue, not from the request.
        bool best =
            db_.SubmitScore(session.playerId, board->id, body["score"].get<int64_t>(), board->ascending);
        ServerReply(res, 200, json{{"best", best}});
    });

    // The pattern must match the whole rest of the path, so an id with other characters does not
    // reach this handler. No token is asked for.
    s.Get(R"(/api/leaderboards/([A-Za-z0-9_]+))", [this](const httplib::Request& req,
                                                         httplib::Response& res) {
        const CatalogLeaderboard* board = catalog_.FindLeaderboard(req.matches[1]);
        if (!board) return ServerError(res, 404, "no such leaderboard");
        json scores = json::array();
        // The rank is the position in the list, so two equal scores get 1 and 2 rather than
        // sharing a place.
        int rank = 1;
        for (auto& e : db_.Scores(board->id, board->ascending, 100))
            scores.push_back(json{{"rank", rank++}, {"player", e.player}, {"score", e.score}, {"at", e.at}});
        ServerReply(res, 200,
                    json{{"board", board->id},
                         {"title", texts_.Resolve(Language(req), board->title)},
                         {"scores", scores}});
    });

    s.Get("/", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(IndexPage(Language(req), ServerKeptQuery(req)), "text/html; charset=utf-8");
    });
    s.Get("/achievements", [this](const httplib::Request& req, httplib::Response& res) {
        // An empty player parameter does not fall back to the last player; it leads to the page
        // that says there is none.
        std::string player =
            req.has_param("player") ? req.get_param_value("player") : db_.LastPlayer().value_or("");
        res.set_content(AchievementsPage(Language(req), ServerKeptQuery(req), player),
                        "text/html; charset=utf-8");
    });
    s.Get("/leaderboard", [this](const httplib::Request& req, httplib::Response& res) {
        // Without a parameter the first board is shown. The test for an empty list is needed
        // because front() on one is undefined; the empty id then gives the page without a board.
        std::string board = req.has_param("board")            ? req.get_param_value("board")
                            : catalog_.Leaderboards().empty() ? std::string()
                                                              : catalog_.Leaderboards().front().id;
        res.set_content(LeaderboardPage(Language(req), ServerKeptQuery(req), board),
                        "text/html; charset=utf-8");
    });
}

std::string GameServiceServer::Language(const httplib::Request& req) const {
    return texts_.Choose(req.has_param("hl") ? req.get_param_value("hl") : "",
                         req.get_header_value("Accept-Language"));
}

// The body must be finished HTML, since it is inserted as it stands; titleId names a text, which
// is looked up and escaped here.
std::string GameServiceServer::Page(const std::string& language, const std::string& kept,
                                    const std::string& titleId, const std::string& body) const {
    auto text = [&](const char* id) { return ServerHtml(texts_.Get(language, id)); };
    // The navigation links carry only the language. The language links below start with "?" and so
    // stay on the same path, and they keep the other parameters: from board=x in one language to
    // board=x in the other.
    const std::string hl = "?hl=" + ServerQuery(language);
    std::string languages;
    for (const std::string& other : texts_.Languages())
        if (other != language)
            languages += "<a href=\"?" + kept + "hl=" + ServerQuery(other) + "\" lang=\"" +
                         ServerHtml(texts_.Get(other, "games.html_lang")) + "\">" +
                         ServerHtml(texts_.Get(other, "games.language")) + "</a>";
    return "<!DOCTYPE html><html lang=\"" + text("games.html_lang") +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width,initial-scale=1\"><title>" +
           ServerHtml(texts_.Get(language, titleId)) + "</title>" + kServerStyle +
           "</head><body><header><h1>" + text("games.header") + "</h1><nav><a href=\"/achievements" + hl +
           "\">" + text("games.nav.achievements") + "</a><a href=\"/leaderboard" + hl + "\">" +
           text("games.nav.leaderboard") + "</a>" + languages + "</nav></header><main>" + body +
           "</main></body></html>";
}

std::string GameServiceServer::IndexPage(const std::string& language, const std::string& kept) {
    auto text = [&](const char* id) { return ServerHtml(texts_.Get(language, id)); };
    // The wording is escaped first; what goes into its placeholders is escaped (or markup) already.
    auto html = [&](const char* textId, auto&&... args) {
        // Escaping has to come before filling: done afterwards, it would show the bold tags around
        // the player's name as text.
        return CatalogTexts::FormatText(ServerHtml(texts_.Get(language, textId)), args...);
    };
    const std::string hl = "?hl=" + ServerQuery(language);
    std::string player = db_.LastPlayer().value_or("");
    // fmt::arg keeps a reference to its value, so temporary strings like these must be passed
    // within the same expression that formats them.
    std::string body = "<p>" +
                       (player.empty() ? text("games.no_player")
                                       : html("games.current_player",
                                              fmt::arg("player", "<b>" + ServerHtml(player) + "</b>"))) +
                       "</p>";
    body += "<p><a href=\"/achievements" + hl + "\">" + text("games.view_achievements") +
            "</a> · <a href=\"/leaderboard" + hl + "\">" + text("games.view_leaderboard") + "</a></p>";
    body +=
        "<p class=\"muted\">" + html("games.local_only", fmt::arg("version", ServerHtml(version_))) + "</p>";
    return Page(language, kept, "games.page.home", body);
}

std::string GameServiceServer::AchievementsPage(const std::string& language, const std::string& kept,
                                                const std::string& player) {
    auto text = [&](const char* id) { return ServerHtml(texts_.Get(language, id)); };
    // The wording is escaped first; what goes into its placeholders is escaped (or markup) already.
    auto html = [&](const char* textId, auto&&... args) {
        return CatalogTexts::FormatText(ServerHtml(texts_.Get(language, textId)), args...);
    };
    // PlayerId only looks the name up, whereas SignIn would create it, so a name typed into the
    // address adds no player. Unknown and empty names get the same page.
    auto id = player.empty() ? std::nullopt : db_.PlayerId(player);
    if (!id) return Page(language, kept, "games.nav.achievements", "<p>" + text("games.no_player") + "</p>");
    std::map<std::string, AchievementProgress> progress;
    for (auto& p : db_.Progress(*id))
        progress[p.id] = p;
    int done = 0;
    std::string rows;
    for (const auto& a : catalog_.Achievements()) {
        auto it = progress.find(a.id);
        // Complete means a stored value of at least 100: 99.5 still shows as locked, as does an
        // achievement without a row.
        bool complete = it != progress.end() && it->second.percent >= 100.0;
        done += complete ? 1 : 0;
        // A hidden achievement keeps its title and description covered until it is earned; then it
        // is shown like the others.
        bool secret = a.hidden && !complete;
        rows += std::string("<tr class=\"") + (complete ? "done" : "locked") + "\" data-id=\"" +
                ServerHtml(a.id) + "\"><td>" +
                (secret ? std::string("????????") : ServerHtml(texts_.Resolve(language, a.title))) +
                "</td><td>" +
                (secret ? text("achievement.hidden.description")
                        : ServerHtml(texts_.Resolve(language, a.description))) +
                "</td><td class=\"state\">" +
                (complete ? html("games.earned_at", fmt::arg("at", ServerHtml(it->second.completedAt)))
                          : text("games.not_earned")) +
                "</td></tr>";
    }
    // The total counts the whole catalogue, covered achievements included.
    std::string body = "<h2>" + html("games.player_achievements", fmt::arg("player", ServerHtml(player))) +
                       "</h2><p>" +
                       html("games.earned_count", fmt::arg("done", done),
                            fmt::arg("total", catalog_.Achievements().size())) +
                       "</p><table><tr><th>" + text("games.column.achievement") + "</th><th>" +
                       text("games.column.description") + "</th><th>" + text("games.column.state") +
                       "</th></tr>" + rows + "</table>";
    return Page(language, kept, "games.nav.achievements", body);
}

std::string GameServiceServer::LeaderboardPage(const std::string& language, const std::string& kept,
                                               const std::string& boardId) {
    auto text = [&](const char* id) { return ServerHtml(texts_.Get(language, id)); };
    const CatalogLeaderboard* board = catalog_.FindLeaderboard(boardId);
    std::string tabs;
    // Built before the board is checked, so the page for an unknown board still offers links to
    // the existing ones.
    for (const auto& b : catalog_.Leaderboards())
        tabs += "<a href=\"/leaderboard?board=" + ServerQuery(b.id) + "&amp;hl=" + ServerQuery(language) +
                "\">" + ServerHtml(texts_.Resolve(language, b.title)) + "</a> ";
    if (!board)
        return Page(language, kept, "games.nav.leaderboard",
                    "<p>" + tabs + "</p><p>" + text("games.no_board") + "</p>");
    const std::string unit = texts_.Resolve(language, board->unit);
    std::string rows;
    int rank = 1;
    // At most 100 rows, the same limit as the JSON list. The unit follows the score after a space,
    // and with no unit the space goes too.
    for (auto& e : db_.Scores(board->id, board->ascending, 100))
        rows += "<tr><td>" + std::to_string(rank++) + "</td><td>" + ServerHtml(e.player) + "</td><td>" +
                std::to_string(e.score) + (unit.empty() ? "" : " " + ServerHtml(unit)) + "</td><td>" +
                ServerHtml(e.at) + "</td></tr>";
    // The colspan must match the four columns of the table header below.
    if (rows.empty())
        rows = "<tr><td colspan=\"4\" class=\"muted\">" + text("games.no_scores") + "</td></tr>";
    return Page(language, kept, "games.nav.leaderboard",
                "<p>" + tabs + "</p><h2>" + ServerHtml(texts_.Resolve(language, board->title)) +
                    "</h2><table><tr><th>" + text("games.column.rank") + "</th><th>" +
                    text("games.column.player") + "</th><th>" + text("games.column.score") + "</th><th>" +
                    text("games.column.time") + "</th></tr>" + rows + "</table>");
}

} // namespace tf::games
