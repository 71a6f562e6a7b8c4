/*
 * Sends each log line to stderr, a file, a sink and a bounded in-memory list, all held in one
 * shared state. Info, Warning and Error funnel into Write, while the setters change where later
 * lines go. The ToText functions turn values into text for such lines.
 */
#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>

namespace tf {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    LogLevel stderrLevel = LogLevel::Warning;
    bool stderrEnabled = true;
    std::unique_ptr<std::ofstream> file;
    std::function<void(const LogLine&)> sink;
    std::function<double()> clock;
};
// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState s;
    return s;
}
} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

// The sink runs before the line is stored, so during that call Lines() does not yet hold it.
void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Without a clock the time is 0.
    LogLine line{level, std::string(text), s.clock ? s.clock() : 0.0};
    if (s.stderrEnabled && level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
    }
    // A file that failed to open or write is skipped, and the other outputs still get the line.
    if (s.file && s.file->good()) {
        *s.file << '[' << LevelName(level) << "] " << line.text << '\n';
        // Flushing every line keeps the file current if the program stops abruptly.
        s.file->flush();
    }
    if (s.sink) s.sink(line);
    // Drops a tenth at once, so the costly shift of the vector is rare: at 100000 lines the oldest
    // 10000 go, and the new one makes 90001.
    if (s.lines.size() >= kMemoryLimit) s.lines.erase(s.lines.begin(), s.lines.begin() + kMemoryLimit / 10);
    s.lines.push_back(std::move(line));
}

const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
void Log::Clear() {
    State().lines.clear();
}

bool Log::Contains(std::string_view text) {
    for (const LogLine& l : State().lines)
        if (l.text == text) return true;
    return false;
}

// Counts exact matches of the level, not higher ones, and only among lines still in memory.
int Log::CountLevel(LogLevel level) {
    int n = 0;
    for (const LogLine& l : State().lines)
        if (l.level == level) ++n;
    return n;
}

void Log::SetStderrLevel(LogLevel level, bool enabled) {
    State().stderrLevel = level;
    State().stderrEnabled = enabled;
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is closed before the new one opens, so reopening the same path appends after
    // its flushed content.
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    State().sink = std::move(sink);
}
void Log::SetClock(std::function<double()> clock) {
    State().clock = std::move(clock);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

std::string ToText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so r.ptr marks the end of the text.
    std::string s(buf, r.ptr);
    if (s == "inf") return "Infinity";
    if (s == "-inf") return "-Infinity";
    if (s == "nan" || s == "-nan") return "NaN";
    return s;
}

std::string ToText(double v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s == "inf") return "Infinity";
    if (s == "-inf") return "-Infinity";
    if (s == "nan" || s == "-nan") return "NaN";
    return s;
}

std::string ToText(bool v) {
    return v ? "True" : "False";
}
std::string ToText(int v) {
    return std::to_string(v);
}

} // namespace tf
