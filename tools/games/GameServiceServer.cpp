#include "tools/games/GameServiceServer.h"

#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

namespace tf::games {

namespace {

using nlohmann::json;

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
            out += c;
        }
    }
    return out;
}

// A player name: 1 to 64 bytes of UTF-8 without control characters.
bool ServerValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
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

std::string ServerPage(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width,initial-scale=1\"><title>" +
           ServerHtml(title) + "</title>" + kServerStyle +
           "</head><body><header><h1>时空前线 · 游戏中心</h1><nav><a href=\"/achievements\">成就</a><a "
           "href=\"/leaderboard\">排行榜</a></nav></header><main>" +
           body + "</main></body></html>";
}

} // namespace

GameServiceServer::GameServiceServer(GameCatalog catalog, const std::string& dbPath, std::string version)
    : catalog_(std::move(catalog)), db_(dbPath), version_(std::move(version)),
      server_(std::make_unique<httplib::Server>()) {
    Routes();
}

GameServiceServer::~GameServiceServer() = default;

int GameServiceServer::Bind(int port) {
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    return port_;
}

void GameServiceServer::Run(double idleSeconds) {
    lastRequestMs_ = ServerNowMs();
    std::atomic<bool> done{false};
    std::thread idleWatch;
    if (idleSeconds > 0) {
        idleWatch = std::thread([this, idleSeconds, &done] {
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (ServerNowMs() - lastRequestMs_ > static_cast<int64_t>(idleSeconds * 1000)) {
                    server_->stop();
                    return;
                }
            }
        });
    }
    server_->listen_after_bind();
    done = true;
    if (idleWatch.joinable()) idleWatch.join();
}

void GameServiceServer::Stop() {
    server_->stop();
}

std::string GameServiceServer::NewToken() {
    static thread_local std::random_device rd;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    static const char* hex = "0123456789abcdef";
    std::string token;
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

bool GameServiceServer::Authorize(const httplib::Request& req, httplib::Response& res, Session& out) {
    if (ForeignOrigin(req)) {
        ServerError(res, 403, "requests from web pages are not accepted");
        return false;
    }
    std::string auth = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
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
    out = it->second;
    return true;
}

void GameServiceServer::Routes() {
    httplib::Server& s = *server_;
    s.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        lastRequestMs_ = ServerNowMs();
        return httplib::Server::HandlerResponse::Unhandled;
    });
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
        if (ForeignOrigin(req)) return ServerError(res, 403, "requests from web pages are not accepted");
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("player") ||
            !body["player"].is_string())
            return ServerError(res, 400, "expected {\"player\": name}");
        std::string player = body["player"].get<std::string>();
        if (!ServerValidName(player)) return ServerError(res, 400, "a player name is 1 to 64 characters");
        int64_t id = db_.SignIn(player);
        std::string token = NewToken();
        {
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
        if (!catalog_.FindAchievement(id)) return ServerError(res, 404, "no such achievement: " + id);
        bool completed = db_.ReportProgress(session.playerId, id, body["percent"].get<double>());
        ServerReply(res, 200, json{{"completed", completed}});
    });

    s.Get("/api/achievements", [this](const httplib::Request& req, httplib::Response& res) {
        Session session;
        if (!Authorize(req, res, session)) return;
        std::map<std::string, AchievementProgress> progress;
        for (auto& p : db_.Progress(session.playerId))
            progress[p.id] = p;
        json list = json::array();
        for (const auto& a : catalog_.Achievements()) {
            const AchievementProgress* p = progress.count(a.id) ? &progress[a.id] : nullptr;
            list.push_back(json{{"id", a.id},
                                {"title", a.title},
                                {"hidden", a.hidden},
                                {"percent", p ? p->percent : 0.0},
                                {"completedAt", p ? p->completedAt : ""}});
        }
        ServerReply(res, 200, json{{"player", session.player}, {"achievements", list}});
    });

    s.Post("/api/leaderboards/score", [this](const httplib::Request& req, httplib::Response& res) {
        Session session;
        if (!Authorize(req, res, session)) return;
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("board") ||
            !body["board"].is_string() || !body.contains("score") || !body["score"].is_number_integer())
            return ServerError(res, 400, "expected {\"board\": id, \"score\": whole number}");
        const CatalogLeaderboard* board = catalog_.FindLeaderboard(body["board"].get<std::string>());
        if (!board) return ServerError(res, 404, "no such leaderboard");
        bool best =
            db_.SubmitScore(session.playerId, board->id, body["score"].get<int64_t>(), board->ascending);
        ServerReply(res, 200, json{{"best", best}});
    });

    s.Get(R"(/api/leaderboards/([A-Za-z0-9_]+))", [this](const httplib::Request& req,
                                                         httplib::Response& res) {
        const CatalogLeaderboard* board = catalog_.FindLeaderboard(req.matches[1]);
        if (!board) return ServerError(res, 404, "no such leaderboard");
        json scores = json::array();
        int rank = 1;
        for (auto& e : db_.Scores(board->id, board->ascending, 100))
            scores.push_back(json{{"rank", rank++}, {"player", e.player}, {"score", e.score}, {"at", e.at}});
        ServerReply(res, 200, json{{"board", board->id}, {"title", board->title}, {"scores", scores}});
    });

    s.Get("/", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(IndexPage(), "text/html; charset=utf-8");
    });
    s.Get("/achievements", [this](const httplib::Request& req, httplib::Response& res) {
        std::string player =
            req.has_param("player") ? req.get_param_value("player") : db_.LastPlayer().value_or("");
        res.set_content(AchievementsPage(player), "text/html; charset=utf-8");
    });
    s.Get("/leaderboard", [this](const httplib::Request& req, httplib::Response& res) {
        std::string board = req.has_param("board")            ? req.get_param_value("board")
                            : catalog_.Leaderboards().empty() ? std::string()
                                                              : catalog_.Leaderboards().front().id;
        res.set_content(LeaderboardPage(board), "text/html; charset=utf-8");
    });
}

std::string GameServiceServer::IndexPage() {
    std::string player = db_.LastPlayer().value_or("");
    std::string body = player.empty() ? "<p>还没有玩家登录。请在游戏主菜单中点击登录按钮。</p>"
                                      : "<p>当前玩家：<b>" + ServerHtml(player) + "</b></p>";
    body += "<p><a href=\"/achievements\">查看成就</a> · <a href=\"/leaderboard\">查看排行榜</a></p>";
    body += "<p class=\"muted\">本服务只在本机运行，数据保存在本机。版本 " + ServerHtml(version_) + "</p>";
    return ServerPage("游戏中心", body);
}

std::string GameServiceServer::AchievementsPage(const std::string& player) {
    auto id = player.empty() ? std::nullopt : db_.PlayerId(player);
    if (!id) return ServerPage("成就", "<p>还没有玩家登录。请在游戏主菜单中点击登录按钮。</p>");
    std::map<std::string, AchievementProgress> progress;
    for (auto& p : db_.Progress(*id))
        progress[p.id] = p;
    int done = 0;
    std::string rows;
    for (const auto& a : catalog_.Achievements()) {
        auto it = progress.find(a.id);
        bool complete = it != progress.end() && it->second.percent >= 100.0;
        done += complete ? 1 : 0;
        bool secret = a.hidden && !complete;
        rows += std::string("<tr class=\"") + (complete ? "done" : "locked") + "\" data-id=\"" +
                ServerHtml(a.id) + "\"><td>" + (secret ? "????????" : ServerHtml(a.title)) + "</td><td>" +
                (secret ? "秘密" : ServerHtml(a.description)) + "</td><td class=\"state\">" +
                (complete ? "已获得 " + ServerHtml(it->second.completedAt) : "未获得") + "</td></tr>";
    }
    std::string body = "<h2>" + ServerHtml(player) + " 的成就</h2><p>已获得 " + std::to_string(done) + " / " +
                       std::to_string(catalog_.Achievements().size()) +
                       "</p><table><tr><th>成就</th><th>说明</th><th>状态</th></tr>" + rows + "</table>";
    return ServerPage("成就", body);
}

std::string GameServiceServer::LeaderboardPage(const std::string& boardId) {
    const CatalogLeaderboard* board = catalog_.FindLeaderboard(boardId);
    std::string tabs;
    for (const auto& b : catalog_.Leaderboards())
        tabs += "<a href=\"/leaderboard?board=" + ServerHtml(b.id) + "\">" + ServerHtml(b.title) + "</a> ";
    if (!board) return ServerPage("排行榜", "<p>" + tabs + "</p><p>没有这个排行榜。</p>");
    std::string rows;
    int rank = 1;
    for (auto& e : db_.Scores(board->id, board->ascending, 100))
        rows += "<tr><td>" + std::to_string(rank++) + "</td><td>" + ServerHtml(e.player) + "</td><td>" +
                std::to_string(e.score) + " " + ServerHtml(board->unit) + "</td><td>" + ServerHtml(e.at) +
                "</td></tr>";
    if (rows.empty()) rows = "<tr><td colspan=\"4\" class=\"muted\">还没有成绩。</td></tr>";
    return ServerPage("排行榜",
                      "<p>" + tabs + "</p><h2>" + ServerHtml(board->title) +
                          "</h2><table><tr><th>名次</th><th>玩家</th><th>成绩</th><th>时间</th></tr>" + rows +
                          "</table>");
}

} // namespace tf::games
