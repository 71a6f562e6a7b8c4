/*
 * Sends each log line to stderr, a file, a callback and an in-memory list, and turns numbers and
 * booleans into text. Everything goes through Write, which uses one shared LogState set up by the
 * Set functions. The level filter applies to stderr alone. The file's descriptor is also copied to
 * a plain variable, so that the crash handler can write a last line without touching LogState.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tf {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    LogLevel stderrLevel = LogLevel::Warning;
    bool stderrEnabled = true;
    int fileFd = -1; // written with write(2) per line: nothing waits in a buffer when the program dies
    std::function<void(const LogLine&)> sink;
    std::function<double()> clock;
};
LogState& State() {
    // Built on first use, so logging already works from the static initialisers of other source
    // files.
    static LogState s;
    return s;
}

// The log file's descriptor as the crash handler sees it (a plain int: safe to read in a signal handler).
volatile int& LogCrashFd() {
    // Initialised with a constant, so a call from the signal handler runs no first-use
    // construction.
    static volatile int fd = -1;
    return fd;
}

// A fatal signal: one last line in the log file (and on stderr), then the default action (core dump, exit
// code).
void LogOnCrash(int sig) {
    const char* name = sig == SIGSEGV   ? "SIGSEGV"
                       : sig == SIGABRT ? "SIGABRT"
                       : sig == SIGBUS  ? "SIGBUS"
                       : sig == SIGFPE  ? "SIGFPE"
                                        : "SIGILL";
    // The line is put together on the stack and sent with write, since allocation and stdio are
    // not allowed in a signal handler.
    char line[96] = "[error] the program stopped on signal ";
    size_t n = std::strlen(line);
    for (const char* c = name; *c && n < sizeof line - 2; ++c)
        line[n++] = *c;
    line[n++] = '\n';
    const int fd = LogCrashFd();
    if (fd >= 0) (void)!::write(fd, line, n);
    (void)!::write(2, line, n);
    // The default action has to be back before the signal is raised again, or this handler would
    // run once more instead of ending the program.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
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

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Without a clock the time is 0.
    LogLine line{level, std::string(text), s.clock ? s.clock() : 0.0};
    if (s.stderrEnabled && level >= s.stderrLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
    }
    if (s.fileFd >= 0) {
        std::string out = std::string("[") + LevelName(level) + "] " + line.text + "\n";
        const char* p = out.data();
        size_t left = out.size();
        // write may take only part of the text, so the loop goes on from where it stopped. A
        // failure drops the rest of this line from the file, but the sink and memory still get it.
        while (left > 0) {
            const ssize_t n = ::write(s.fileFd, p, left);
            if (n <= 0) break;
            p += n;
            left -= size_t(n);
        }
    }
    if (s.sink) s.sink(line);
    // A full list loses its oldest tenth at once, so the costly shift happens only now and then;
    // with a limit of 1000, that is once per 100 lines. Positions in Lines() change when it does.
    if (s.lines.size() >= kMemoryLimit) s.lines.erase(s.lines.begin(), s.lines.begin() + kMemoryLimit / 10);
    s.lines.push_back(std::move(line));
}

const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
void Log::Clear() {
    State().lines.clear();
}

// Compares whole lines: after "file missing" was logged, "missing" is not found. Lines trimmed or
// cleared from memory no longer count, here or in CountLevel.
bool Log::Contains(std::string_view text) {
    for (const LogLine& l : State().lines)
        if (l.text == text) return true;
    return false;
}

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

// An empty path turns file logging off. Existing content is kept, and the crash handler's copy is
// updated in either case, so it never keeps the closed descriptor.
void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.fileFd >= 0) ::close(s.fileFd);
    s.fileFd = -1;
    if (!path.empty()) s.fileFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    LogCrashFd() = s.fileFd;
}

std::string Log::OpenRotatingFile(const std::string& folder, const std::string& name, int keep) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path dir = folder;
    auto numbered = [&](int i) {
        return dir / (i == 0 ? name + ".log" : name + "." + std::to_string(i) + ".log");
    };
    if (keep < 1) keep = 1;
    fs::remove(numbered(keep - 1), ec);
    // Goes from the oldest down so that each target name is already free. With keep = 3, ".2.log"
    // was removed above, then ".1.log" becomes ".2.log" and ".log" becomes ".1.log". With keep = 1
    // the loop does not run.
    for (int i = keep - 2; i >= 0; --i)
        if (fs::exists(numbered(i), ec)) fs::rename(numbered(i), numbered(i + 1), ec);
    const std::string path = numbered(0).string();
    SetFile(path);
    if (State().fileFd < 0) {
        // No file is open at this point, so the warning reaches only the other outputs.
        Warning("Log: cannot write the log file " + path + " (" + std::strerror(errno) + ")");
        return "";
    }
    return path;
}

void Log::InstallCrashHandler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, LogOnCrash);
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

// to_chars gives the shortest text that reads back as the same float, so 0.1f becomes "0.1";
// widened to double first, it would show extra digits. It writes no terminating null, hence the
// end pointer.
std::string ToText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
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
