#pragma once
// UTF-8 helpers for label texts. Every function accepts any byte sequence: a byte that does not start or
// continue a valid sequence decodes as U+FFFD (one replacement per maximal invalid subpart, as browsers do),
// so damaged texts from data files or the store draw as boxes instead of crashing the game.
#include <cstddef>
#include <string>
#include <string_view>

namespace tf {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    static constexpr size_t npos = std::string_view::npos;

    // Decodes the code point starting at byte `pos` and moves `pos` past it (at least one byte).
    // Requires pos < s.size().
    static char32_t Decode(std::string_view s, size_t& pos);
    // Appends the UTF-8 bytes of `cp`; surrogates and values above U+10FFFF are written as U+FFFD.
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(char32_t cp);

    static std::u32string ToCodePoints(std::string_view s);
    static std::string FromCodePoints(std::u32string_view codePoints);

    // Number of code points (what the player counts as letters), not bytes.
    static size_t CharCount(std::string_view s);
    // Byte offset of code point `charIndex`; s.size() when the text is shorter.
    static size_t ByteOffset(std::string_view s, size_t charIndex);
    // Up to `count` code points starting at code point `startChar` (empty when the text is shorter).
    // Invalid bytes inside the range come out as U+FFFD.
    static std::string Substring(std::string_view s, size_t startChar, size_t count = npos);

    // Upper case for ASCII, Latin-1 and Latin Extended-A letters (simple one-to-one mapping: 'ß' stays, 'ÿ'
    // -> 'Ÿ', 'ı' -> 'I', 'ſ' -> 'S'). Other scripts, including Chinese, are returned unchanged.
    static char32_t ToUpper(char32_t cp);
    static std::string ToUpper(std::string_view s);

    // Forward iteration over code points: `for (char32_t cp : Utf8::CodePoints(text))`.
    class Iterator {
    public:
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(std::string_view s, size_t pos);
        char32_t operator*() const { return current_; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& o) const { return pos_ == o.pos_; }
        size_t BytePosition() const { return pos_; } // byte offset of the current code point

    private:
        void Load();
        std::string_view s_;
        size_t pos_ = 0;
        size_t next_ = 0;
        char32_t current_ = 0;
    };
    class Range {
    public:
        explicit Range(std::string_view s) : s_(s) {}
        Iterator begin() const { return Iterator(s_, 0); }
        Iterator end() const { return Iterator(s_, s_.size()); }

    private:
        std::string_view s_;
    };
    static Range CodePoints(std::string_view s) { return Range(s); }
};

} // namespace tf
