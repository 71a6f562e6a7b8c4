/*
 * Turns calls that need an answer into jobs for one worker thread, which sends the HTTP request
 * and queues the result for Pump to deliver. The token and the child's process id belong to the
 * worker, so they have no lock; mutex_ guards both queues and the stop flag. A call that meets a
 * lost session or a stopped service signs in again and repeats its request once. Pages open
 * straight from the calling thread.
 */
#include "engine/services/LocalGameServices.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/StringTable.h"

extern char** environ;

namespace tf {

namespace {

using nlohmann::json;

std::string ServicesUrlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, since isalnum is undefined for negative values and c >> 4 must stay in 0..15; a
    // space (0x20) becomes %20.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

LocalGameServices::LocalGameServices(Config config) : config_(std::move(config)) {
    if (config_.player.empty()) config_.player = "Player";
    // Started in the body, when every member exists, because the loop uses the mutex and the queue
    // at once.
    worker_ = std::thread([this] { WorkerLoop(); });
}

LocalGameServices::~LocalGameServices() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Waiting jobs are dropped without their callbacks; a running job still ends before join
        // returns.
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // The worker has ended, so this thread may use childPid_; a service still running is left
    // running.
    ReapChild();
}

std::string LocalGameServices::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(config_.port);
}

void LocalGameServices::Enqueue(std::function<void()> job) {
    // Counted before the worker can see the job, so Pump cannot take the count below zero.
    ++pending_;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void LocalGameServices::Finish(Done done, bool success, bool signedIn) {
    std::lock_guard lock(mutex_);
    finished_.push_back([this, done = std::move(done), success, signedIn] {
        // Set here rather than on the worker, so the game sees the state change during Pump, just
        // before its callback.
        signedIn_ = signedIn;
        if (done) done(success);
    });
}

void LocalGameServices::Pump() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Callbacks run outside the lock: one that starts another call reaches Enqueue, which
        // locks the same non-recursive mutex and would deadlock.
        ready.swap(finished_);
    }
    for (auto& f : ready) {
        f();
        --pending_;
    }
}

void LocalGameServices::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run unlocked, so the game can queue calls during a slow request and Finish can take the
        // mutex.
        job();
        ReapChild();
    }
}

LocalGameServices::Answer LocalGameServices::Request(const std::string& method, const std::string& path,
                                                     const std::string& body) {
    httplib::Client client("127.0.0.1", config_.port);
    // Microseconds keep the fraction: 0.5 s becomes 500000, where whole seconds would give 0.
    auto seconds = [](double s) { return std::chrono::microseconds(static_cast<int64_t>(s * 1e6)); };
    client.set_connection_timeout(seconds(config_.connectTimeout));
    client.set_read_timeout(seconds(config_.callTimeout));
    client.set_write_timeout(seconds(config_.callTimeout));
    httplib::Headers headers;
    if (!token_.empty()) headers.emplace("Authorization", "Bearer " + token_);
    httplib::Result result =
        method == "GET" ? client.Get(path, headers) : client.Post(path, headers, body, "application/json");
    if (!result) return {};
    return {result->status, result->body};
}

bool LocalGameServices::Reachable() {
    Answer a = Request("GET", "/api/health", "");
    // The name check keeps another program answering on this port from passing as the service.
    return a.status == 200 && a.body.find("timefront-games") != std::string::npos;
}

void LocalGameServices::ReapChild() {
    // WNOHANG returns 0 while the child runs, leaving childPid_ set; once it has exited, -1 lets
    // EnsureRunning start another.
    if (childPid_ > 0 && waitpid(childPid_, nullptr, WNOHANG) == childPid_) childPid_ = -1;
}

bool LocalGameServices::EnsureRunning() {
    if (Reachable()) return true;
    ReapChild(); // a service that died since the last call can be started again
    if (config_.program.empty()) return false;
    // A child that is alive but not answering yet is waited for below, not started twice.
    if (childPid_ <= 0) {
        std::vector<std::string> args{config_.program, "--port", std::to_string(config_.port)};
        args.insert(args.end(), config_.programArgs.begin(), config_.programArgs.end());
        // Holds pointers into the strings of args, which must stay unchanged until posix_spawn
        // returns.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        // A session of its own detaches the service from the game's terminal, so Ctrl+C there does
        // not reach it.
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, config_.program.c_str(), &files, &attr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
        if (rc != 0) {
            Log::Warning("Game service: cannot start " + config_.program);
            return false;
        }
        childPid_ = pid;
        startTried_ = true;
    }
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<int64_t>(config_.startWait * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        if (Reachable()) return true;
        ReapChild();
        if (childPid_ <= 0) return false; // it exited (port taken by something else, bad catalogue)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool LocalGameServices::SignInNow() {
    // Cleared first, so every failure below leaves the token empty, which the callers report as
    // signed out.
    token_.clear();
    if (!EnsureRunning()) return false;
    Answer a = Request("POST", "/api/signin", json{{"player", config_.player}}.dump());
    if (a.status != 200) return false;
    // With exceptions off, malformed JSON gives a discarded value instead of throwing on the
    // worker thread.
    json body = json::parse(a.body, nullptr, false);
    if (body.is_discarded() || !body.contains("token") || !body["token"].is_string()) return false;
    token_ = body["token"].get<std::string>();
    return true;
}

LocalGameServices::Answer LocalGameServices::Authorized(const std::string& method, const std::string& path,
                                                        const std::string& body) {
    if (token_.empty()) return {};
    Answer a = Request(method, path, body);
    // The made-up 401 leads into the sign-in and retry on the next line.
    if (a.status == 0 && EnsureRunning()) a = {401, ""}; // restarted: its sessions are gone
    if (a.status == 401 && SignInNow()) a = Request(method, path, body);
    return a;
}

void LocalGameServices::SignIn(Done done) {
    Enqueue([this, done = std::move(done)]() mutable {
        bool ok = SignInNow();
        Finish(std::move(done), ok, ok);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Done done) {
    Enqueue([this, achievementId, percent, done = std::move(done)]() mutable {
        Answer a = Authorized("POST", "/api/achievements/report",
                              json{{"id", achievementId}, {"percent", percent}}.dump());
        // Success and sign-in state are separate: a 500 answers false but keeps the player signed
        // in, while a failed new sign-in also signs the player out.
        Finish(std::move(done), a.status == 200, !token_.empty());
    });
}

void LocalGameServices::SubmitScore(const std::string& board, int64_t score, Done done) {
    Enqueue([this, board, score, done = std::move(done)]() mutable {
        Answer a =
            Authorized("POST", "/api/leaderboards/score", json{{"board", board}, {"score", score}}.dump());
        Finish(std::move(done), a.status == 200, !token_.empty());
    });
}

void LocalGameServices::ShowAchievements() {
    // The service's pages in the game's language.
    Application::OpenURL(BaseUrl() + "/achievements?player=" + ServicesUrlEncode(config_.player) +
                         "&hl=" + ServicesUrlEncode(StringTable::Language()));
}

void LocalGameServices::ShowLeaderboard(const std::string& board) {
    Application::OpenURL(BaseUrl() + "/leaderboard?board=" + ServicesUrlEncode(board) +
                         "&hl=" + ServicesUrlEncode(StringTable::Language()));
}

} // namespace tf
