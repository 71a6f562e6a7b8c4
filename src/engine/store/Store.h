#pragma once
// The persistent key-value store: integers and strings under text keys, kept in one SQLite file in the user's
// data folder.
//
// Durability: the file runs in WAL mode with synchronous=FULL, and every Set/Delete call is its own committed
// transaction. When the file takes the write at once (the usual case), the commit is in the WAL and fsync'd
// when the call returns, so a crash or kill right after loses nothing. No call ever waits for another
// process: when one holds the lock (another copy of the game), or the file cannot be written (read-only
// folder, full disk), the change is kept in memory (reads show it at once), one line is logged, and the
// waiting changes are written in order by later calls (at most one try a second) and at the latest when the
// Store is destroyed (a normal exit, which may wait up to 2 s for the lock). Only such waiting changes can be
// lost, and only by a crash or kill -9 before they were written, or when the file stays unwritable to the end
// (one error line says how many). WAL makes each commit one append + one fsync instead of the rollback
// journal's several. The -wal and -shm files next to the store are part of it while it is open.
//
// Cannot write at start: a file that exists but cannot be opened for writing is opened read-only (as it lies,
// if its folder cannot hold the -shm file), so the player's saved settings still show; changes wait in memory
// as above, and the file is tried for writing again when they are flushed.
//
// Damage: a file that SQLite cannot read as our store (not a database, a cut-off or garbled file, a foreign
// schema) is found on open by PRAGMA quick_check and by the first statements; if a later statement reports
// corruption during play, the same recovery runs then. The file (with its -wal/-journal/-shm companions) is
// moved aside to "<path>.damaged-<YYYYMMDD-HHMMSS>" (plus "-2", "-3"... if that name is taken; nothing is
// ever deleted), one error line names both files and the reason, and a fresh empty store starts at the
// original path. If no file can be used at all (none to read, no data folder), the store runs in memory for
// this session (IsPersistent() is false) and says so in the log. No call throws; failures are
// logged and reads give defaults.
//
// Keys and text values are arbitrary bytes (UTF-8 expected) and only ever reach SQLite as bound parameters.
// An int and a string under the same key share one slot: the last write decides the kind, and reading it as
// the other kind gives the default.
//
// Reads are served from a write-through in-memory copy of the keys used so far (each key reaches SQLite
// once), so one game process should own the file: writes from another process show up here only after
// reopening. Not thread-safe: use one Store from one thread.
#include <cstdint>
#include <memory>
#include <string>

namespace tf {

class Store {
public:
    // How far a committed write is kept. Synced (the player's store): on disk when the call returns, across
    // a power cut. Unsynced (a scratch store, the harness's own file): the operating system writes it out
    // in its own time; a crash of the program loses nothing, a power cut may lose or damage the file. A
    // synced write waits for the disk (milliseconds), so a headless run that writes a few thousand times a
    // match would spend much of its time there.
    enum class Durability { Synced, Unsynced };

    // Opens (creating if needed) the store file at `path`; empty means DefaultPath().
    explicit Store(std::string path = "", Durability durability = Durability::Synced);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // "<save folder>/store.db" (tf::Paths::SaveDir()), or "" if SDL cannot give a data folder.
    static std::string DefaultPath();

    // The file this store was asked to use (also when it fell back to memory).
    const std::string& Path() const;
    // False when running on the in-memory fallback: nothing written this session will be kept.
    bool IsPersistent() const;

    // The value stored under `key` as an int, or `defaultValue` when missing or holding a string.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // Stores `value` under `key` (replacing a string there); committed and durable on return.
    void SetInt(const std::string& key, int value);
    // The value stored under `key` as a string, or `defaultValue` when missing or holding an int.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Stores `value` under `key` (replacing an int there); committed and durable on return.
    void SetString(const std::string& key, const std::string& value);
    // True when `key` holds a value of either kind.
    bool HasKey(const std::string& key) const;
    // Removes `key` (no-op when missing); durable on return.
    void DeleteKey(const std::string& key);
    // Removes every key; durable on return.
    void DeleteAll();

    // Changes committed to a store file by any Store of this process so far (not those waiting in memory,
    // nor the in-memory fallback's). The browser page copies its file system to lasting storage when this
    // moves.
    static std::uint64_t FileCommits();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tf
