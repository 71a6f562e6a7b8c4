#include "engine/store/Store.h"
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace tf;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xff);
    return bytes;
}

std::vector<std::string> ErrorLines() {
    std::vector<std::string> lines;
    for (const LogLine& l : Log::Lines())
        if (l.level == LogLevel::Error) lines.push_back(l.text);
    return lines;
}

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tf-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/store.db";
        Log::SetStderrLevel(LogLevel::Error, false);
        Log::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        Log::SetStderrLevel(LogLevel::Warning, true);
    }

    // Files the store moved aside (their -wal/-shm companions not included).
    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("store.db.damaged-") && !companion) found.push_back(entry.path().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The bytes of a real store file spread over many pages, and of its WAL while it was still open.
    std::string RealStoreBytes(std::string* wal = nullptr) {
        const std::string file = dir + "/real.db";
        {
            Store s(file);
            for (int i = 0; i < 3000; ++i)
                s.SetString("k" + std::to_string(i), std::string(40, 'a' + i % 26));
            if (wal) *wal = ReadBytes(file + "-wal");
        }
        return ReadBytes(file); // closed cleanly: the WAL is checkpointed into the file and removed
    }

    std::string dir;
    std::string path;
};

TEST_F(StoreTest, RoundTripsValuesAndKeepsThemAcrossReopen) {
    // Keys and values that must reach the file byte for byte and never act as SQL.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"playerName", "Ada"},
        {"empty", ""},
        {"玩家名字", "第七时代：未来战争"},
        {"it's", "\"quoted\" and 'single'"},
        {"x'); DROP TABLE kv; --", "'; DELETE FROM kv; SELECT '"},
        {"a;b;c", "1; PRAGMA writable_schema=1;"},
        {"%_*", "?1 ?2 :name @v $w"},
        {std::string("nul\0inside", 10), std::string("v\0w", 3)},
        {"nul", "shorter key than the one above"},
        {"\xff\xfe bytes", "\xc3\x28 not UTF-8 \x80"},
        {"long", std::string(200000, 'z')},
    };
    const std::vector<std::pair<std::string, int>> ints = {
        {"gold", 1500}, {"zero", 0}, {"negative", -1}, {"min", INT_MIN}, {"max", INT_MAX}, {"时代", 7}};

    auto checkAll = [&](const Store& s) {
        for (const auto& [key, value] : strings) {
            EXPECT_TRUE(s.HasKey(key)) << key;
            EXPECT_EQ(s.GetString(key, "missing"), value) << key;
        }
        for (const auto& [key, value] : ints)
            EXPECT_EQ(s.GetInt(key, 12345), value) << key;
    };
    {
        Store s(path);
        ASSERT_TRUE(s.IsPersistent());
        EXPECT_EQ(s.Path(), path);
        for (const auto& [key, value] : strings)
            s.SetString(key, value);
        for (const auto& [key, value] : ints)
            s.SetInt(key, value);
        checkAll(s);
    }
    Store reopened(path);
    checkAll(reopened);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StoreTest, DefaultsOverwritesKindsAndDeletes) {
    {
        Store s(path);
        EXPECT_FALSE(s.HasKey("gold"));
        EXPECT_EQ(s.GetInt("gold", 7), 7);
        EXPECT_EQ(s.GetInt("gold"), 0);
        EXPECT_EQ(s.GetString("gold", "none"), "none");
        EXPECT_EQ(s.GetString("gold"), "");

        s.SetInt("gold", 5);
        s.SetInt("gold", 9);
        EXPECT_EQ(s.GetInt("gold"), 9);

        // One slot per key: the last write decides the kind; reading the other kind gives the default.
        s.SetString("gold", "many");
        EXPECT_EQ(s.GetInt("gold", -1), -1);
        EXPECT_EQ(s.GetString("gold"), "many");
        s.SetInt("gold", 3);
        EXPECT_EQ(s.GetString("gold", "d"), "d");
        EXPECT_EQ(s.GetInt("gold"), 3);
        EXPECT_TRUE(s.HasKey("gold"));

        s.SetString("name", "Ada");
        s.SetInt("level", 4);
        s.DeleteKey("gold");
        s.DeleteKey("never-set");
        EXPECT_FALSE(s.HasKey("gold"));
        EXPECT_EQ(s.GetInt("gold", 11), 11);
        EXPECT_EQ(s.GetString("name"), "Ada");
    }
    {
        Store s(path);
        EXPECT_FALSE(s.HasKey("gold"));
        EXPECT_EQ(s.GetInt("level"), 4);
        EXPECT_EQ(s.GetString("name"), "Ada");
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("name"));
        s.SetInt("after", 1);
    }
    Store s(path);
    EXPECT_FALSE(s.HasKey("name"));
    EXPECT_FALSE(s.HasKey("level"));
    EXPECT_EQ(s.GetInt("after"), 1);
    EXPECT_TRUE(ErrorLines().empty());
}

// A child writes "k<i>" = i and reports i on a pipe after each SetInt returns; it is killed mid-burst. Every
// reported key must be in the file afterwards, and nothing past the one write that may have been in flight.
// A program killed in the middle of a burst of writes loses none it was told were done, whether the store
// syncs each write to the disk or leaves that to the operating system (a scratch store).
TEST_F(StoreTest, KeepsEveryAcknowledgedWriteWhenKilled) {
    constexpr int kWrites = 5000;
    for (const Store::Durability durability : {Store::Durability::Synced, Store::Durability::Unsynced})
        for (int killAfter : {1, 250, 900}) {
            const bool synced = durability == Store::Durability::Synced;
            SCOPED_TRACE(std::string(synced ? "synced" : "unsynced") + ", killed after " +
                         std::to_string(killAfter) + " acknowledgements");
            const std::string file =
                dir + "/kill-" + (synced ? "synced-" : "unsynced-") + std::to_string(killAfter) + ".db";
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(fds[0]);
                Store s(file, durability);
                if (!s.IsPersistent()) _exit(2);
                for (int i = 0; i < kWrites; ++i) {
                    s.SetInt("k" + std::to_string(i), i);
                    if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
                }
                // A fast store may be done before the kill comes: it waits for it, never closing the file.
                for (;;)
                    pause();
            }
            close(fds[1]);
            int last = -1, count = 0, value = 0;
            while (count < killAfter &&
                   read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
                last = value;
                ++count;
            }
            kill(child, SIGKILL);
            // Acknowledgements already in the pipe count too: their writes had returned.
            while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
                last = value;
            close(fds[0]);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "child ended with status " << status;
            ASSERT_GE(last, killAfter - 1);

            Log::Clear();
            Store s(file);
            ASSERT_TRUE(s.IsPersistent());
            int lost = 0;
            for (int i = 0; i <= last; ++i)
                if (s.GetInt("k" + std::to_string(i), -1) != i) ++lost;
            EXPECT_EQ(lost, 0) << "of " << last + 1 << " acknowledged writes";
            for (int i = last + 2; i < kWrites; ++i)
                ASSERT_FALSE(s.HasKey("k" + std::to_string(i))) << i;
            EXPECT_TRUE(ErrorLines().empty());
        }
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(StoreTest, SetsDamagedFileAsideAndStartsFresh) {
    std::string wal;
    const std::string real = RealStoreBytes(&wal);
    ASSERT_GT(real.size(), 16u * 4096u);
    ASSERT_GT(wal.size(), 4096u);
    const std::string garbledPages = real.substr(0, 4096) + RandomBytes(real.size() - 4096, 11);
    // Damage that no lookup of the first keys touches: only a full check finds it.
    const size_t cut = real.size() / 4096 * 3 / 4 * 4096;
    const std::string garbledTail = real.substr(0, cut) + RandomBytes(real.size() - cut, 13);
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "Timefront save, line " + std::to_string(i) + ": not a database\n";

    struct Case {
        const char* name;
        std::string bytes;
        bool damaged;
        std::string wal = ""; // a WAL left next to the file by an earlier run
    };
    const std::vector<Case> cases = {
        {"text file", text, true},
        {"random bytes", RandomBytes(20000, 7), true},
        {"database cut in half", real.substr(0, real.size() / 2), true},
        {"half-written header", real.substr(0, 60), true},
        {"garbled pages after the header", garbledPages, true},
        {"garbled last pages", garbledTail, true},
        {"text file with a WAL left over", text, true, wal},
        {"zero-length file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("store.db")) fs::remove(entry.path());
        WriteBytes(path, c.bytes);
        if (!c.wal.empty()) WriteBytes(path + "-wal", c.wal);
        Log::Clear();
        {
            Store s(path);
            EXPECT_TRUE(s.IsPersistent());
            EXPECT_EQ(s.GetString("k1", "default"), "default");
            s.SetInt("after", 42);
            EXPECT_EQ(s.GetInt("after"), 42);
        }
        const std::vector<std::string> aside = DamagedFiles();
        const std::vector<std::string> errors = ErrorLines();
        if (!c.damaged) {
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "moved-aside file lost its original bytes";
            if (!c.wal.empty()) {
                EXPECT_TRUE(ReadBytes(aside[0] + "-wal") == c.wal) << "its WAL was not kept with it";
            }
            EXPECT_TRUE(fs::path(aside[0]).filename().string().starts_with("store.db.damaged-20"));
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(path + " is damaged ("), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("moved it to " + aside[0]), std::string::npos) << errors[0];
        }
        Log::Clear();
        Store reopened(path);
        EXPECT_EQ(reopened.GetInt("after"), 42);
        EXPECT_TRUE(ErrorLines().empty());
        EXPECT_EQ(DamagedFiles().size(), aside.size());
    }
}

// Damage that appears while the game runs (the file overwritten under an open store) is found by the first
// lookup that reads a damaged page, and handled like damage found on open.
TEST_F(StoreTest, SetsFileDamagedDuringPlayAside) {
    constexpr int kKeys = 700;
    {
        // Larger than SQLite's page cache, so lookups after the damage must read pages from the file.
        Store s(path);
        for (int i = 0; i < kKeys; ++i)
            s.SetString("k" + std::to_string(i), std::string(8000, 'a' + i % 26));
    }
    Store s(path);
    ASSERT_TRUE(s.IsPersistent());
    // Some keys are read before the damage, so they sit in the store's in-memory copy.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(s.GetString("k" + std::to_string(i)).size(), 8000u);
    std::string damaged = ReadBytes(path);
    ASSERT_GT(damaged.size(), 4u * 1024u * 1024u);
    damaged.replace(4096, damaged.size() - 4096, RandomBytes(damaged.size() - 4096, 5));
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f.write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
    }
    Log::Clear();
    int defaults = 0;
    for (int i = 0; i < kKeys; ++i)
        defaults += s.GetString("k" + std::to_string(i), "default") == "default";
    EXPECT_GT(defaults, 0);
    EXPECT_TRUE(s.IsPersistent());
    const std::vector<std::string> aside = DamagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == damaged);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved it to " + aside[0]), std::string::npos) << errors[0];

    // The fresh store holds nothing of the old one, also not the keys read before the damage.
    s.SetInt("after", 3);
    int survivors = 0;
    for (int i = 0; i < kKeys; ++i)
        survivors += s.HasKey("k" + std::to_string(i));
    EXPECT_EQ(survivors, 0);
    Store reopened(path);
    EXPECT_EQ(reopened.GetInt("after"), 3);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(StoreTest, NeverOverwritesAnEarlierDamagedFile) {
    // Earlier damaged files for every second around now, so the new one must take a numbered name.
    std::vector<std::string> earlier;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 1; t <= now + 3; ++t) {
        std::tm local{};
        localtime_r(&t, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        earlier.push_back(path + ".damaged-" + stamp);
        WriteBytes(earlier.back(), "earlier");
    }
    for (const char* damage : {"first damage", "second damage"}) {
        WriteBytes(path, std::string(damage) + std::string(5000, '#'));
        Store s(path);
        EXPECT_TRUE(s.IsPersistent());
    }
    for (const std::string& f : earlier)
        EXPECT_EQ(ReadBytes(f), "earlier") << f;
    const std::vector<std::string> all = DamagedFiles();
    ASSERT_EQ(all.size(), earlier.size() + 2);
    int firstSeen = 0, secondSeen = 0;
    for (const std::string& f : all) {
        const std::string bytes = ReadBytes(f);
        firstSeen += bytes.starts_with("first damage");
        secondSeen += bytes.starts_with("second damage");
    }
    EXPECT_EQ(firstSeen, 1);
    EXPECT_EQ(secondSeen, 1);
}

TEST_F(StoreTest, RunsInMemoryWhenNoFileCanBeUsed) {
    // The store's folder cannot exist: a plain file sits where it should be (works even when run as root).
    const std::string blocker = dir + "/blocker";
    WriteBytes(blocker, "a file, not a folder");
    const std::string unusable = blocker + "/store.db";
    Store s(unusable);
    EXPECT_FALSE(s.IsPersistent());
    EXPECT_EQ(s.Path(), unusable);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open " + unusable), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("running in memory"), std::string::npos) << errors[0];

    // Play goes on for this session.
    s.SetInt("gold", 10);
    s.SetString("name", "Ada");
    EXPECT_EQ(s.GetInt("gold"), 10);
    EXPECT_EQ(s.GetString("name"), "Ada");
    s.DeleteKey("gold");
    EXPECT_FALSE(s.HasKey("gold"));
    EXPECT_EQ(ReadBytes(blocker), "a file, not a folder");
}

TEST_F(StoreTest, DefaultFileLivesInTheUserDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Paths::Reset(); // the save folder is looked up again under this XDG_DATA_HOME
    const std::string expected = dir + "/Timefront/store.db"; // the game's name once
    EXPECT_EQ(Store::DefaultPath(), expected);
    {
        Store s;
        EXPECT_EQ(s.Path(), expected);
        EXPECT_TRUE(s.IsPersistent());
        s.SetInt("launches", 1);
    }
    EXPECT_EQ(Store(expected).GetInt("launches"), 1);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    Paths::Reset();
}

// Another process (here: another connection) holds the write lock: no write waits for it. Each change shows
// at once, waits in memory, and reaches the file once the lock is gone (at the latest when the store closes).
TEST_F(StoreTest, ALockedStoreQueuesWritesAndWritesThemOnceFree) {
    struct Case {
        const char* name;
        bool releaseBeforeClose; // else released by a helper thread while the store closes
        bool deleteAll;
    } cases[] = {{"lock released during play", true, false},
                 {"delete-all while locked", true, true},
                 {"lock released while closing", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir + "/locked-" + std::to_string(&c - cases) + ".db";
        {
            Store seed(file);
            seed.SetInt("old", 1);
        }
        Log::Clear();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread releaser;
        {
            Store s(file);
            EXPECT_EQ(s.GetInt("old"), 1); // the saved value still shows
            if (c.deleteAll) s.DeleteAll();
            for (int i = 0; i < 22; ++i)
                s.SetInt("k" + std::to_string(i), i);
            s.SetString("name", "Ada");
            for (int i = 0; i < 22; ++i)
                EXPECT_EQ(s.GetInt("k" + std::to_string(i), -1), i);
            EXPECT_EQ(s.GetInt("old", -1), c.deleteAll ? -1 : 1);
            if (c.releaseBeforeClose) {
                sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_close(other);
                other = nullptr;
            }
            // Closing writes what waits (waiting a moment for the lock, which a normal exit may do).
            if (other) {
                releaser = std::thread([other] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                });
            }
        }
        if (releaser.joinable()) releaser.join();
        if (other) sqlite3_close(other);
        std::vector<std::string> warnings;
        for (const LogLine& l : Log::Lines())
            if (l.level == LogLevel::Warning) warnings.push_back(l.text);
        ASSERT_EQ(warnings.size(), 1u) << "one line, not one per write";
        EXPECT_NE(warnings[0].find("changes are kept in memory"), std::string::npos) << warnings[0];
        EXPECT_TRUE(ErrorLines().empty());
        Store reopened(file);
        for (int i = 0; i < 22; ++i)
            EXPECT_EQ(reopened.GetInt("k" + std::to_string(i), -1), i) << i;
        EXPECT_EQ(reopened.GetString("name"), "Ada");
        EXPECT_EQ(reopened.GetInt("old", -1), c.deleteAll ? -1 : 1);
    }
}

// A store the game cannot write (a read-only folder; a full disk fails the same way at start) still shows
// the player's saved settings, takes changes in memory for the session and says so in one line.
TEST_F(StoreTest, AStoreThatCannotBeWrittenShowsTheSavedValues) {
    {
        Store seed(path);
        seed.SetInt("musicVolume", 7);
        seed.SetString("name", "Ada");
    }
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root may write anywhere: the check runs as an ordinary user.
        if (getuid() == 0 && setuid(65534) != 0) _exit(10);
        Log::Clear();
        Store s(path);
        if (s.GetInt("musicVolume") != 7) _exit(11);
        if (s.GetString("name") != "Ada") _exit(12);
        s.SetInt("musicVolume", 3);
        if (s.GetInt("musicVolume") != 3) _exit(13);
        if (ErrorLines().size() != 1) _exit(14);
        if (ErrorLines()[0].find("opened it read-only") == std::string::npos) _exit(15);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(dir.c_str(), 0755);
    chmod(path.c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the _exit codes in the child";
    EXPECT_EQ(Store(path).GetInt("musicVolume"), 7) << "the file itself is untouched";
}

} // namespace

// The web page copies its file system to lasting storage when FileCommits moves: it must move for every
// change that reached the file, and not for reads, nor for changes that live only in memory.
TEST_F(StoreTest, FileCommitsCountsOnlyChangesThatReachAFile) {
    std::uint64_t before = 0;
    {
        Store s(path);
        before = Store::FileCommits();
        s.SetInt("gold", 10);
        s.SetString("name", "Ada");
        s.DeleteKey("gold");
        s.DeleteAll();
        EXPECT_EQ(Store::FileCommits() - before, 4u);
        before = Store::FileCommits();
        EXPECT_EQ(s.GetInt("gold", -1), -1);
        EXPECT_FALSE(s.HasKey("name"));
        EXPECT_EQ(Store::FileCommits(), before) << "reads write nothing";
    }

    const std::string blocker = dir + "/blocker";
    WriteBytes(blocker, "a file, not a folder");
    {
        Store memoryOnly(blocker + "/store.db");
        ASSERT_FALSE(memoryOnly.IsPersistent());
        memoryOnly.SetInt("gold", 5);
    }
    EXPECT_EQ(Store::FileCommits(), before) << "the in-memory fallback has no file to keep";

    // A change kept in memory while another process holds the lock counts once it is written (at close).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Store s(path);
        s.SetInt("queued", 1);
        EXPECT_EQ(Store::FileCommits(), before);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    EXPECT_EQ(Store::FileCommits(), before + 1);
    EXPECT_EQ(Store(path).GetInt("queued"), 1);
}
