#pragma once
// The debug log. The game's fixed texts go here: an in-memory record that tests read, stderr for warnings and
// errors, an optional file, and an optional sink (the harness turns every line into a JSON line).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
    double gameTime; // game clock when the line was written (0 before any scene runs)
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // In-memory record (bounded: the oldest lines are dropped past `kMemoryLimit`).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view text); // any line equal to `text`
    static int CountLevel(LogLevel level);

    // Lines at or above `level` go to stderr (default: Warning). Tests and the harness may silence it.
    static void SetStderrLevel(LogLevel level, bool enabled = true);
    // Append every line to a file (empty path closes it). Each line is one write(2) call, so what was logged
    // before a crash is on disk.
    static void SetFile(const std::string& path);
    // The program's log file: "<folder>/<name>.log", after moving the older ones along (name.1.log ...
    // name.<keep-1>.log; the oldest is deleted). Returns the path, or "" (with a warning) when it cannot be
    // opened.
    static std::string OpenRotatingFile(const std::string& folder, const std::string& name, int keep);
    // On SIGSEGV, SIGABRT, SIGBUS, SIGFPE or SIGILL: write one last line naming the signal to the log file
    // and stderr, then die as before.
    static void InstallCrashHandler();
    // One extra receiver of every line; the harness uses it. Empty function removes it.
    static void SetSink(std::function<void(const LogLine&)> sink);
    // Clock source for the gameTime column; the scene runtime installs it.
    static void SetClock(std::function<double()> clock);

    static const char* LevelName(LogLevel level); // "info", "warning", "error"
    static constexpr size_t kMemoryLimit = 100000;
};

// Value-to-text conversions matching the game's quoted log lines.
std::string ToText(float v);  // shortest round-trip form: 1 -> "1", 1.5 -> "1.5"
std::string ToText(double v); // same
std::string ToText(bool v);   // "True" / "False"
std::string ToText(int v);
inline std::string ToText(const std::string& s) {
    return s;
}
inline std::string ToText(const char* s) {
    return s;
}

} // namespace tf
