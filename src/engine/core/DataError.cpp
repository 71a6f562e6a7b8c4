/*
 * Builds one message from the four parts, showing an empty path as "/"; the parts are moved into
 * members only after the base class has read them.
 */
#include "engine/core/DataError.h"

namespace tf {

DataError::DataError(std::string file, std::string path, std::string expected, std::string found)
    : std::runtime_error(file + ": " + (path.empty() ? std::string("/") : path) + ": expected " + expected +
                         ", found " + found),
      file_(std::move(file)), path_(std::move(path)), expected_(std::move(expected)),
      found_(std::move(found)) {}

} // namespace tf
