/*
 * Converts between UTF-8 bytes and code points. Reading goes through one decoder that moves the
 * byte position forward by at least one, so the loops here end on any input, and counting, slicing
 * and iterating agree on what one character is. UTF-8 output goes through one encoder that
 * replaces unencodable values, so damaged input comes out as well-formed text.
 */
#include "engine/text/Utf8.h"

namespace tf {

char32_t Utf8::Decode(std::string_view s, size_t& pos) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // Allowed range of the second byte; it excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++pos; // stray continuation byte or a lead byte that is never valid
        return kReplacement;
    }
    size_t i = pos + 1;
    for (int k = 1; k < length; ++k, ++i) {
        // A sequence cut off by the end of the text becomes one replacement for all its bytes, and
        // pos lands on s.size().
        if (i >= s.size()) {
            pos = i;
            return kReplacement;
        }
        const unsigned char b = byte(i);
        const unsigned char min = k == 1 ? lo : 0x80;
        const unsigned char max = k == 1 ? hi : 0xBF;
        if (b < min || b > max) {
            pos = i; // the offending byte starts the next decode
            return kReplacement;
        }
        // Each continuation byte adds six bits. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos = i;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the substitute gets its own three-byte form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving the bytes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(char32_t cp) {
    std::string out;
    Append(out, cp);
    return out;
}

std::u32string Utf8::ToCodePoints(std::string_view s) {
    std::u32string out;
    // An upper bound, since each decode consumes at least one byte.
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();)
        out += Decode(s, pos);
    return out;
}

std::string Utf8::FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        Append(out, cp);
    return out;
}

size_t Utf8::CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n)
        Decode(s, pos);
    return n;
}

size_t Utf8::ByteOffset(std::string_view s, size_t charIndex) {
    size_t pos = 0;
    // Stops at the end of the text, so a charIndex that is too large, npos included, yields
    // s.size().
    for (size_t n = 0; n < charIndex && pos < s.size(); ++n)
        Decode(s, pos);
    return pos;
}

std::string Utf8::Substring(std::string_view s, size_t startChar, size_t count) {
    std::string out;
    size_t pos = ByteOffset(s, startChar);
    // Characters are decoded and encoded again instead of copying the bytes, which is what turns
    // invalid ones into U+FFFD. A count of npos simply runs to the end.
    for (size_t n = 0; n < count && pos < s.size(); ++n)
        Append(out, Decode(s, pos));
    return out;
}

char32_t Utf8::ToUpper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp < 0xB5) return cp;
    // Latin-1: U+00E0..U+00FE map 0x20 down, except the division sign.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    if (cp == 0xFF) return 0x178;
    if (cp < 0x100 || cp > 0x17F) return cp;
    // Latin Extended-A: upper/lower pairs, upper case first, with two parity flips (U+0139..U+0148,
    // U+0179..U+017E).
    if (cp == 0x131) return 'I';                              // dotless i
    if (cp == 0x17F) return 'S';                              // long s
    if (cp == 0x138 || cp == 0x149 || cp == 0x178) return cp; // kra and 'n has no capital; Ÿ is already upper
    // In these two stretches the capital is even: U+0101 goes to U+0100. In the others it is odd:
    // U+013A goes to U+0139.
    const bool oddIsLower = (cp < 0x138) || (cp >= 0x14A && cp <= 0x177);
    if (oddIsLower) return (cp & 1) ? cp - 1 : cp;
    return (cp & 1) ? cp : cp - 1;
}

std::string Utf8::ToUpper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The byte length can change: dotless i shrinks from two bytes to one, and an invalid byte
    // grows to the three of U+FFFD.
    for (size_t pos = 0; pos < s.size();)
        Append(out, ToUpper(Decode(s, pos)));
    return out;
}

Utf8::Iterator::Iterator(std::string_view s, size_t pos) : s_(s), pos_(pos) {
    Load();
}

void Utf8::Iterator::Load() {
    next_ = pos_;
    // At the end nothing is decoded, which keeps Decode's precondition, and next_ equals pos_, so
    // a further increment stays put. A zero can also be a real character, so the end is recognised
    // by position and not by value.
    current_ = pos_ < s_.size() ? Decode(s_, next_) : 0;
}

Utf8::Iterator& Utf8::Iterator::operator++() {
    pos_ = next_;
    Load();
    return *this;
}

Utf8::Iterator Utf8::Iterator::operator++(int) {
    Iterator copy = *this;
    ++*this;
    return copy;
}

} // namespace tf
