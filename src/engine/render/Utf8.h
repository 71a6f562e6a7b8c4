#pragma once
#include <string>
#include <string_view>

namespace tf {

// UTF-8 to code points. Malformed bytes become U+FFFD, one per bad byte, so text never silently vanishes.
std::u32string DecodeUtf8(std::string_view text);

} // namespace tf
