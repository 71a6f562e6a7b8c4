#pragma once

namespace tf {

// A size in whole pixels.
struct IntSize {
    int w = 0;
    int h = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

} // namespace tf
