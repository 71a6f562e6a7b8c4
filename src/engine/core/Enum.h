#pragma once
// Enum member names for data files, dumps and log lines. Declare once per enum next to it:
//   TF_ENUM_NAMES(UnitType, {"Support", 0}, {"Infantry", 1}, ...)
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tf {

struct EnumInfo {
    const char* typeName;
    std::vector<std::pair<std::string, int>> members;
    // Member name for a value; the number as text if it has no name.
    std::string Name(int value) const {
        for (auto& m : members)
            if (m.second == value) return m.first;
        return std::to_string(value);
    }
    bool Value(std::string_view name, int& out) const {
        for (auto& m : members)
            if (m.first == name) {
                out = m.second;
                return true;
            }
        return false;
    }
};

template <class E> struct EnumTraits { static constexpr bool kHasNames = false; };

template <class E> std::string EnumName(E value) {
    if constexpr (EnumTraits<E>::kHasNames)
        return EnumTraits<E>::Info().Name(static_cast<int>(value));
    else
        return std::to_string(static_cast<int>(value));
}

} // namespace tf

// Must be used at global namespace scope.
#define TF_ENUM_NAMES(E, ...)                                                                                \
    template <> struct tf::EnumTraits<E> {                                                                   \
        static constexpr bool kHasNames = true;                                                              \
        static const tf::EnumInfo& Info() {                                                                  \
            static const tf::EnumInfo info{#E, {__VA_ARGS__}};                                               \
            return info;                                                                                     \
        }                                                                                                    \
    };
