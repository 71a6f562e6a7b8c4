#pragma once
// A temporary folder of one fuzzing process: "<temp>/<prefix><pid>", made empty. libFuzzer ends its process
// without running exit handlers, so a folder cannot be removed at the end; instead the folders of processes
// that no longer run are removed here, when the next one starts.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace tf::fuzz {

inline std::filesystem::path MakeFuzzTempFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(temp, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
    const fs::path dir = temp / (prefix + std::to_string(::getpid()));
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

} // namespace tf::fuzz
