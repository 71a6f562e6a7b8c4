#include "engine/store/Store.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <SDL_error.h>
#include <SDL_stdinc.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <deque>
#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace tf {
namespace {

// The `kind` column: which of the two value columns holds the key's value.
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Commits that reached a file, over every Store of the process (Store::FileCommits). One thread, like the
// Store.
std::uint64_t StoreFileCommitCount = 0;

// One row of the kv table as read back (found = false: no row for the key).
struct Row {
    bool found = false;
    // Matches neither kind, so a row that was never filled cannot pass for an int or a string.
    int kind = -1;
    bool intValid = false; // ival holds an integer
    sqlite3_int64 intValue = 0;
    bool textValid = false; // sval holds text
    std::string text;
};

// Files SQLite keeps next to the store; they travel with it when it is moved aside.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-journal", "-shm"};

// A write the file cannot take now but may later: another process holds the lock, the disk or folder does not
// let us write. The change waits in memory instead.
bool IsBlocked(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_READONLY ||
           primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
           primary == SQLITE_PERM;
}

// Damage SQLite reports: the file is not a database, or its pages contradict each other.
bool IsDamage(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exists(const std::string& file) {
    std::error_code ec;
    // Looks at the link itself, so a dangling symbolic link still counts as a name in use.
    return fs::exists(fs::symlink_status(file, ec));
}

std::string LocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // The format needs 8 + 1 + 6 characters and a terminator, 16 bytes in all.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// SQLite is built with URI file names on: a relative "file:..." or ":memory:" would not name a plain file.
std::string PlainFileName(const std::string& path) {
    if (path == ":memory:" || path.rfind("file:", 0) == 0) return "./" + path;
    return path;
}

// "<save folder>/store.db" (tf::Paths: SDL's pref path named once, the old doubled folder moved up).
std::string PrefPath(std::string& error) {
    const std::string& folder = Paths::SaveDir();
    if (folder.empty()) {
        error = SDL_GetError();
        return "";
    }
    return folder + "/store.db";
}

} // namespace

class Store::Impl {
public:
    Impl(std::string file, Durability durability);
    ~Impl() {
        FlushAtExit();
        Close();
    }

    std::string path;
    bool persistent = false;
    Durability durability = Durability::Synced;

    // The row of `key` (found = false when missing or unreadable); valid until the next call.
    const Row& Read(const std::string& key);
    void Write(const std::string& key, int kind, int intValue, const std::string* text);
    void Delete(const std::string& key);
    void DeleteAll();

    // Changes the file could not take yet (locked by another process, read-only, full), oldest first.
    struct Pending {
        std::string key;
        int kind; // kKindInt, kKindString, or -1 to delete the key, -2 to delete every key
        int intValue;
        std::string text;
    };

private:
    // Damaged means the file may be moved away and replaced. Failed covers trouble such as a lock
    // or missing rights, where the file may be fine and must stay where it is.
    enum class OpenResult { Ok, Damaged, Failed };
    using Statement = sqlite3_stmt* Impl::*;

    OpenResult Open(const std::string& file, bool memory, std::string& reason);
    OpenResult Step(const char* sql, std::string* firstRow, std::string& reason, bool schemaStep);
    void Close(bool damaged = false);
    void StartOn(const std::string& file);
    void SetAsideAndStartFresh(const std::string& reason);
    bool MoveAside(std::string& aside, std::string& error);
    void FallBackToMemory();
    template <class Bind, class OnRow>
    bool Run(Statement which, bool isWrite, const char* what, const std::string& key, Bind bind, OnRow onRow);
    void ReportFailure(const char* what, const std::string& key, const std::string& message);
    bool OpenReadOnly(const std::string& file, std::string& reason);
    bool OpenReadOnlyAs(const std::string& file, bool immutable, std::string& reason);
    // Writes a change now if nothing is waiting and the file takes it without waiting; else queues it.
    bool Submit(Pending change); // false: failed for good (reported)
    bool Apply(const Pending& change, int& rc);
    // Writes the waiting changes in order, at most once a second (never waits for a lock).
    void TryFlush(bool force = false);
    void FlushAtExit();
    void ReportQueued(const std::string& reason);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool failureLogged_ = false; // quiet after the first failed call until a write succeeds again
    bool readOnly_ = false;      // opened read-only: the saved values show, changes wait in memory
    int openWaitMs_ = 500;       // how long opening waits for another process's lock (0 for a retry in play)
    bool queueLogged_ = false;   // the one log line about changes waiting in memory
    int lastRc_ = SQLITE_OK;
    std::deque<Pending> pending_;
    bool clearedPending_ = false; // a waiting DeleteAll: keys not in the copy read as missing
    std::chrono::steady_clock::time_point nextTry_{};
    // Write-through copy of the rows read or written so far, missing keys included, so repeated reads cost a
    // hash lookup. It always equals the file: a failed write drops the key from it instead of guessing.
    std::unordered_map<std::string, Row> cache_;
    const Row unreadable_;
};

Store::Impl::Impl(std::string file, Durability wanted) : path(std::move(file)), durability(wanted) {
    if (path.empty()) {
        std::string error;
        path = PrefPath(error);
        if (path.empty()) {
            Log::Error("Store: the user data folder is not available (" + error +
                       "); running in memory, nothing will be saved this session");
            FallBackToMemory();
            return;
        }
    }
    StartOn(path);
}

void Store::Impl::StartOn(const std::string& file) {
    std::string reason;
    switch (Open(file, false, reason)) {
    case OpenResult::Ok:
        persistent = true;
        return;
    case OpenResult::Damaged:
        Close(true);
        SetAsideAndStartFresh(reason);
        return;
    case OpenResult::Failed: {
        Close();
        std::string readReason;
        if (Exists(file) && OpenReadOnly(file, readReason)) {
            // The player's saved values still show; what changes waits in memory until the file takes it.
            readOnly_ = true;
            persistent = true;
            queueLogged_ = true;
            Log::Error(
                "Store: cannot write " + file + " (" + reason +
                "); opened it read-only, changes are kept in memory and written when it can be written");
            return;
        }
        Log::Error("Store: cannot open " + file + " (" + reason +
                   "); running in memory, nothing will be saved this session");
        FallBackToMemory();
        return;
    }
    }
}

bool Store::Impl::OpenReadOnly(const std::string& file, std::string& reason) {
    // A WAL file in a folder we cannot write has no -shm to share: then it is read as it lies (immutable).
    for (bool immutable : {false, true}) {
        if (OpenReadOnlyAs(file, immutable, reason)) return true;
    }
    return false;
}

bool Store::Impl::OpenReadOnlyAs(const std::string& file, bool immutable, std::string& reason) {
    std::string name = PlainFileName(file);
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    if (immutable) {
        std::string uri = "file:";
        for (char ch : fs::absolute(file).string()) {
            if (ch == '%' || ch == '?' || ch == '#') {
                static const char* kHex = "0123456789ABCDEF";
                uri += '%';
                uri += kHex[(static_cast<unsigned char>(ch) >> 4) & 15];
                uri += kHex[static_cast<unsigned char>(ch) & 15];
            } else {
                uri += ch;
            }
        }
        name = uri + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 0);
        rc = sqlite3_prepare_v3(db_, "SELECT kind, ival, sval FROM kv WHERE key = ?1", -1,
                                SQLITE_PREPARE_PERSISTENT, &get_, nullptr);
    }
    if (rc == SQLITE_OK) { // the first read shows whether the file can be read this way
        sqlite3_bind_text(get_, 1, "", 0, SQLITE_STATIC);
        const int step = sqlite3_step(get_);
        sqlite3_reset(get_);
        sqlite3_clear_bindings(get_);
        if (step != SQLITE_DONE && step != SQLITE_ROW) rc = step;
    }
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    return true;
}

void Store::Impl::SetAsideAndStartFresh(const std::string& reason) {
    std::string aside, moveError;
    if (!MoveAside(aside, moveError)) {
        Log::Error("Store: " + path + " is damaged (" + reason + ") and could not be moved aside (" +
                   moveError + "); running in memory, nothing will be saved this session");
        FallBackToMemory();
        return;
    }
    std::string freshError;
    // The path is free after the move, so this creates a new file with an empty table.
    if (Open(path, false, freshError) == OpenResult::Ok) {
        persistent = true;
        Log::Error("Store: " + path + " is damaged (" + reason + "); moved it to " + aside +
                   " and started a fresh empty store, saved values are back to their defaults");
        return;
    }
    Close();
    Log::Error("Store: " + path + " is damaged (" + reason + "); moved it to " + aside +
               " but could not create a fresh store there (" + freshError +
               "); running in memory, nothing will be saved this session");
    FallBackToMemory();
}

bool Store::Impl::MoveAside(std::string& aside, std::string& error) {
    const std::string base = path + ".damaged-" + LocalTimestamp();
    aside = base;
    // Tries the base name, then base-2, base-3 and so on. A name counts as free only when its
    // companion names are free too, so that no later rename lands on files from an earlier rescue.
    for (int counter = 2;; ++counter) {
        bool taken = Exists(aside);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || Exists(aside + suffix);
        if (!taken) break;
        aside = base + "-" + std::to_string(counter);
    }
    std::error_code ec;
    // The main file goes first; if this fails, nothing has moved yet.
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A log or journal left behind would sit beside the fresh store under the matching name, and
    // SQLite could take it for that store's own. A failure here therefore stops the recovery.
    for (const char* suffix : kCompanionSuffixes) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            error = "moved it to " + aside + " but not its " + path + suffix + ": " + ec.message();
            return false;
        }
    }
    return true;
}

void Store::Impl::FallBackToMemory() {
    // Cleared before opening, so damage reported by the memory store cannot start a file recovery.
    persistent = false;
    std::string reason;
    if (Open(":memory:", true, reason) != OpenResult::Ok) {
        Close();
        Log::Error("Store: even the in-memory store failed (" + reason + "); every read gives its default");
    }
}

Store::Impl::OpenResult Store::Impl::Open(const std::string& file, bool memory, std::string& reason) {
    if (!memory) {
        std::error_code ec;
        fs::path parent = fs::path(file).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec); // a failure shows up as an open error below
    }
    const std::string name = memory ? std::string(":memory:") : PlainFileName(file);
    int rc = sqlite3_open_v2(name.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, openWaitMs_); // opening at start may wait a moment for another copy of the game

    if (!memory) {
        std::string check;
        OpenResult r = Step("PRAGMA quick_check", &check, reason, false);
        if (r != OpenResult::Ok) return r;
        if (check != "ok") {
            reason = "quick_check: " + check;
            return OpenResult::Damaged;
        }
        std::string mode;
        r = Step("PRAGMA journal_mode=WAL", &mode, reason, false);
        if (r != OpenResult::Ok) return r;
        if (mode != "wal")
            Log::Warning("Store: " + file + " stays in " + mode + " journal mode (WAL unavailable)");
        r = Step(durability == Durability::Synced ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF",
                 nullptr, reason, false);
        if (r != OpenResult::Ok) return r;
    }
    OpenResult r =
        Step("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
             "ival INTEGER, sval TEXT) WITHOUT ROWID",
             nullptr, reason, true);
    if (r != OpenResult::Ok) return r;

    const std::pair<Statement, const char*> statements[] = {
        {&Impl::get_, "SELECT kind, ival, sval FROM kv WHERE key = ?1"},
        {&Impl::put_, "INSERT OR REPLACE INTO kv (key, kind, ival, sval) VALUES (?1, ?2, ?3, ?4)"},
        {&Impl::delete_, "DELETE FROM kv WHERE key = ?1"},
        {&Impl::deleteAll_, "DELETE FROM kv"},
    };
    for (const auto& [member, sql] : statements) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &(this->*member), nullptr);
        if (rc != SQLITE_OK) {
            // Our own fixed statements fail to prepare only when the file holds some other table layout.
            reason = std::string("not a Timefront store: ") + sqlite3_errmsg(db_);
            return (IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR) ? OpenResult::Damaged : OpenResult::Failed;
        }
    }
    // From here on nothing waits: a write that meets another process's lock is queued and retried later.
    sqlite3_busy_timeout(db_, 0);
    return OpenResult::Ok;
}

// Runs one setup statement to the end, keeping the first column of its first row.
Store::Impl::OpenResult Store::Impl::Step(const char* sql, std::string* firstRow, std::string& reason,
                                          bool schemaStep) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    bool first = true;
    // A failed prepare skips the loop and leaves its code in rc. Otherwise stepping continues past
    // the rows until the statement is done or fails.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW && first && firstRow) {
            const unsigned char* text = sqlite3_column_text(s, 0);
            *firstRow = text ? reinterpret_cast<const char*>(text) : "";
            first = false;
        }
    }
    // Taken before the finalize, while the connection still describes this error.
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    if (rc == SQLITE_DONE) return OpenResult::Ok;
    // A plain SQL error counts as damage only for the schema step, where the fixed text can fail
    // because of what the file contains.
    if (IsDamage(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR)) return OpenResult::Damaged;
    return OpenResult::Failed;
}

// A damaged file is closed without the usual WAL checkpoint, which would write into it before it is set
// aside.
void Store::Impl::Close(bool damaged) {
    if (db_ && damaged) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    // Finalizing null does nothing, so a half-opened store can be closed too.
    for (sqlite3_stmt** s : {&get_, &put_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    // The rows described the file just closed and would be wrong for whatever is opened next.
    cache_.clear();
}

template <class Bind, class OnRow>
bool Store::Impl::Run(Statement which, bool isWrite, const char* what, const std::string& key, Bind bind,
                      OnRow onRow) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = this->*which;
        if (!s) return false;
        bind(s);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) onRow(s);
        const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        lastRc_ = rc;
        std::string message = ok ? std::string() : std::string(sqlite3_errmsg(db_));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (ok) {
            if (isWrite) failureLogged_ = false;
            return true;
        }
        if (IsDamage(rc) && persistent && attempt == 0) {
            // Damage found during play: same recovery as on open, then run the call once on the fresh file.
            Close(true);
            SetAsideAndStartFresh(message);
            continue;
        }
        if (isWrite && IsBlocked(rc)) return false; // queued by the caller, reported once there
        ReportFailure(what, key, message);
        return false;
    }
    return false;
}

void Store::Impl::ReportFailure(const char* what, const std::string& key, const std::string& message) {
    if (failureLogged_) return;
    failureLogged_ = true;
    Log::Error(std::string("Store: ") + what + " \"" + key + "\" in " + path + " failed (" + message +
               "); the game goes on, further store failures are not logged until a write succeeds");
}

const Row& Store::Impl::Read(const std::string& key) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (clearedPending_) return cache_.insert_or_assign(key, Row{}).first->second;
    Row row;
    bool ok = Run(
        &Impl::get_, false, "reading", key,
        [&](sqlite3_stmt* s) {
            sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        },
        [&](sqlite3_stmt* s) {
            row.found = true;
            row.kind = sqlite3_column_int(s, 0);
            row.intValid = sqlite3_column_type(s, 1) == SQLITE_INTEGER;
            row.intValue = sqlite3_column_int64(s, 1);
            row.textValid = sqlite3_column_type(s, 2) == SQLITE_TEXT;
            if (row.textValid) {
                const unsigned char* data = sqlite3_column_text(s, 2);
                if (data) row.text.assign(reinterpret_cast<const char*>(data), sqlite3_column_bytes(s, 2));
            }
        });
    if (!ok) return unreadable_; // not cached: the next read asks the file again
    return cache_.insert_or_assign(key, std::move(row)).first->second;
}

// Replaces the whole row of `key`: the int column for kKindInt, the text column for kKindString, NULL in the
// other one.
bool Store::Impl::Apply(const Pending& c, int& rc) {
    bool ok = false;
    if (c.kind == kKindInt || c.kind == kKindString) {
        ok = Run(
            &Impl::put_, true, "writing", c.key,
            [&](sqlite3_stmt* s) {
                sqlite3_bind_text64(s, 1, c.key.data(), c.key.size(), SQLITE_STATIC, SQLITE_UTF8);
                sqlite3_bind_int(s, 2, c.kind);
                if (c.kind == kKindString) {
                    sqlite3_bind_text64(s, 4, c.text.data(), c.text.size(), SQLITE_STATIC, SQLITE_UTF8);
                } else {
                    sqlite3_bind_int(s, 3, c.intValue);
                }
            },
            [](sqlite3_stmt*) {});
    } else if (c.kind == -1) {
        ok = Run(
            &Impl::delete_, true, "deleting", c.key,
            [&](sqlite3_stmt* s) {
                sqlite3_bind_text64(s, 1, c.key.data(), c.key.size(), SQLITE_STATIC, SQLITE_UTF8);
            },
            [](sqlite3_stmt*) {});
    } else {
        ok = Run(
            &Impl::deleteAll_, true, "deleting all keys", "*", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
    }
    rc = ok ? SQLITE_OK : lastRc_;
    if (ok && persistent) ++StoreFileCommitCount;
    return ok;
}

void Store::Impl::ReportQueued(const std::string& reason) {
    if (queueLogged_) return;
    queueLogged_ = true;
    Log::Warning("Store: cannot write " + path + " now (" + reason +
                 "); changes are kept in memory and written when it can be written");
}

bool Store::Impl::Submit(Pending change) {
    if (pending_.empty() && !readOnly_) {
        int rc = SQLITE_OK;
        if (Apply(change, rc)) return true;
        if (!IsBlocked(rc) || !persistent) return false; // reported by Run
        ReportQueued(sqlite3_errstr(rc));
        nextTry_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    }
    pending_.push_back(std::move(change));
    TryFlush();
    return true;
}

void Store::Impl::TryFlush(bool force) {
    if (pending_.empty()) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now < nextTry_) return;
    nextTry_ = now + std::chrono::seconds(1);
    if (readOnly_) {
        // Perhaps the folder or disk takes writes again: reopen for writing, keeping the in-memory copy.
        auto keep = std::move(cache_);
        Close();
        std::string reason;
        openWaitMs_ = 0; // a retry during play never waits
        const OpenResult reopened = Open(path, false, reason);
        openWaitMs_ = 500;
        if (reopened == OpenResult::Ok) {
            readOnly_ = false;
        } else {
            Close();
            if (!OpenReadOnly(path, reason)) FallBackToMemory();
        }
        cache_ = std::move(keep);
        if (readOnly_) return;
    }
    while (!pending_.empty()) {
        int rc = SQLITE_OK;
        if (!Apply(pending_.front(), rc) && IsBlocked(rc)) return; // still locked: later
        pending_.pop_front(); // written (or failed for good, which Run has reported)
    }
    clearedPending_ = false;
    if (queueLogged_) Log::Info("Store: the changes kept in memory are written to " + path);
    queueLogged_ = false;
}

void Store::Impl::FlushAtExit() {
    if (pending_.empty()) return;
    // A normal exit may wait a little for another process's lock: an acknowledged change must not be lost.
    if (db_ && !readOnly_) sqlite3_busy_timeout(db_, 2000);
    TryFlush(true);
    if (!pending_.empty())
        Log::Error("Store: " + std::to_string(pending_.size()) + " changes could not be written to " + path +
                   " before the game closed and are lost");
}

void Store::Impl::Write(const std::string& key, int kind, int intValue, const std::string* text) {
    if (!Submit(Pending{key, kind, intValue, text ? *text : std::string()})) {
        cache_.erase(key);
        return;
    }
    Row row;
    row.found = true;
    row.kind = kind;
    row.intValid = !text;
    row.intValue = text ? 0 : intValue;
    row.textValid = text != nullptr;
    if (text) row.text = *text;
    cache_.insert_or_assign(key, std::move(row));
}

void Store::Impl::Delete(const std::string& key) {
    if (Submit(Pending{key, -1, 0, std::string()})) {
        cache_.insert_or_assign(key, Row{});
    } else {
        cache_.erase(key);
    }
}

void Store::Impl::DeleteAll() {
    const bool queued = !pending_.empty() || readOnly_;
    Submit(Pending{"*", -2, 0, std::string()});
    cache_.clear();
    if (queued || !pending_.empty()) clearedPending_ = true;
}

Store::Store(std::string path, Durability durability)
    : impl_(std::make_unique<Impl>(std::move(path), durability)) {}
Store::~Store() = default;

std::string Store::DefaultPath() {
    std::string error;
    // Gives an empty string when the user folder is not available; the reason is dropped.
    return PrefPath(error);
}

const std::string& Store::Path() const {
    return impl_->path;
}
std::uint64_t Store::FileCommits() {
    return StoreFileCommitCount;
}

bool Store::IsPersistent() const {
    return impl_->persistent;
}

int Store::GetInt(const std::string& key, int defaultValue) const {
    const Row& row = impl_->Read(key);
    if (!row.found || row.kind != kKindInt || !row.intValid) return defaultValue;
    // The column holds 64 bits: a stored 3000000000 exceeds the int maximum of 2147483647 and
    // gives the default instead of a wrapped number.
    if (row.intValue < INT_MIN || row.intValue > INT_MAX) return defaultValue;
    return static_cast<int>(row.intValue);
}

void Store::SetInt(const std::string& key, int value) {
    impl_->Write(key, kKindInt, value, nullptr);
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) const {
    const Row& row = impl_->Read(key);
    // A key holding an int gives the default here; values are not converted between kinds.
    if (!row.found || row.kind != kKindString || !row.textValid) return defaultValue;
    return row.text;
}

void Store::SetString(const std::string& key, const std::string& value) {
    // An empty value is stored as text of length 0, not as NULL, so it reads back as an empty
    // string and not as the default.
    impl_->Write(key, kKindString, 0, &value);
}

bool Store::HasKey(const std::string& key) const {
    // True for either kind, so a key can exist and GetInt still return its default. A failed read
    // counts as absent.
    return impl_->Read(key).found;
}

void Store::DeleteKey(const std::string& key) {
    impl_->Delete(key);
}
void Store::DeleteAll() {
    impl_->DeleteAll();
}

} // namespace tf
