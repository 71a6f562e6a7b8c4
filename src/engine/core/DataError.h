#pragma once
// The error raised while loading data files: names the file, the JSON path, what was expected and what
// was found. Loading stops; nothing already loaded is changed by a file that fails.
#include <stdexcept>
#include <string>

namespace tf {

class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string expected, std::string found);
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& expected() const { return expected_; }
    const std::string& found() const { return found_; }

private:
    std::string file_, path_, expected_, found_;
};

} // namespace tf
