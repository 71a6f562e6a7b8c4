/*
 * Writes numbers as text by first turning them into decimal digits, then scaling, rounding and
 * placing the point on those digits instead of on the binary value. A float or double enters
 * through its shortest round-trip digits and an int through its plain digits; both become a
 * Decimal. FormatDecimal sends the G formats to General and turns F, N and D into a Pattern, so
 * they share Custom with the custom patterns. A format that is not understood is reported through
 * WarnUnknown, whose set of reported texts is the only state kept between calls.
 */
#include "engine/text/NumberFormat.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <set>

namespace tf {
namespace {

// value = (negative ? -1 : 1) * 0.digits * 10^point; digits has no leading or trailing zeros, empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    bool IsZero() const { return digits.empty(); }
};

// Scientific-notation threshold of the plain "G" form: the usual default precision of each type.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

// Restores the Decimal form after its digits have changed. Dropping a leading zero moves the
// point, dropping a trailing one does not: digits "0050" with point 3 become "5" with point 1,
// still the value 5. A zero keeps its negative flag, which is why Sign tests IsZero as well.
void Normalize(Decimal& d) {
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// `chars` is "d.ddde+XX" or "de-XX" as std::to_chars writes in scientific form.
Decimal FromScientific(std::string_view chars) {
    Decimal d;
    size_t i = 0;
    if (chars[i] == '-') {
        d.negative = true;
        ++i;
    }
    const size_t e = chars.find('e');
    for (; i < e; ++i)
        if (chars[i] != '.') d.digits += chars[i];
    int exponent = 0;
    const char* begin = chars.data() + e + 1;
    // std::from_chars does not accept a leading '+' and would leave the exponent at 0.
    if (*begin == '+') ++begin;
    std::from_chars(begin, chars.data() + chars.size(), exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the + 1:
    // "1.5e-05" becomes digits "15" with point -4.
    d.point = exponent + 1;
    Normalize(d);
    return d;
}

// T selects the std::to_chars overload, so a float gets only the digits needed to read back as the
// same float. The value must be finite, because FromScientific relies on finding an 'e' in the
// text.
template <typename T> Decimal ShortestDigits(T value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    Decimal d = FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    if (std::signbit(value)) d.negative = true;
    return d;
}

Decimal IntegerDigits(int value) {
    Decimal d;
    // Widened first because the smallest int has no positive counterpart in an int.
    const int64_t wide = value;
    d.negative = wide < 0;
    d.digits = std::to_string(wide < 0 ? -wide : wide);
    // Taken before Normalize strips trailing zeros, so 1200 becomes digits "12" with point 4.
    d.point = static_cast<int>(d.digits.size());
    Normalize(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digits dropped.
void RoundAt(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // Here the first dropped place is a zero ahead of the digits, so the value rounds to zero. A
    // keep of 0 goes on below, since 0.5 without decimals must still become 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // The carry runs left through the nines. 9.96 kept to 2 digits goes from "99" to "00",
        // then gets a '1' in front and its point moves from 1 to 2, giving 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    Normalize(d);
}

std::string Sign(const Decimal& d) {
    return d.negative && !d.IsZero() ? "-" : "";
}

// digits with the decimal point placed; no exponent.
std::string FixedText(const Decimal& d) {
    if (d.IsZero()) return "0";
    std::string out;
    const int n = static_cast<int>(d.digits.size());
    if (d.point <= 0) {
        out = "0." + std::string(-d.point, '0') + d.digits;
    } else if (d.point >= n) {
        out = d.digits + std::string(d.point - n, '0');
    } else {
        out = d.digits.substr(0, d.point) + "." + d.digits.substr(d.point);
    }
    return out;
}

// "G": `precision` significant digits (<= 0: keep all), scientific when the exponent is >= `threshold` or <=
// -5.
std::string General(Decimal d, int precision, int threshold, char exponentChar) {
    // Rounds before the exponent is read, because a carry can raise it: 999.6 as "G3" becomes
    // 1000, whose exponent 3 reaches the threshold, so the text is "1E+03".
    if (precision > 0) RoundAt(d, precision);
    if (d.IsZero()) return "0";
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < threshold) return Sign(d) + FixedText(d);
    std::string out = Sign(d);
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2) out += '0';
    out += e;
    return out;
}

// The shortest form turns scientific at the type's default precision, or later when the value has more digits
// than that (16777216f stays "16777216").
int ShortestThreshold(const Decimal& d, int generalDigits) {
    return std::max(static_cast<int>(d.digits.size()), generalDigits);
}

struct Pattern {
    std::string prefix, suffix; // literal '%' signs around the digits
    int fracPlaces = 0;         // '0' and '#' after the point
    int minInt = 0;             // integer digits always written (from the first '0' to the point)
    int minFrac = 0;            // fraction digits always written (up to the last '0')
    bool group = false;         // thousands separators
    int scaleCommas = 0;        // each divides by 1000
    int percents = 0;           // each multiplies by 100
};

// Reads the pattern once, moving only forward through the sections. "#,##0.00" has four integer
// places with the first '0' at index 3, so minInt is 1; the comma sets group, and fracPlaces and
// minFrac are both 2. p may be partly filled when this returns false.
bool ParsePattern(std::string_view f, Pattern& p) {
    enum class Section { Prefix, Integer, Fraction, Suffix } part = Section::Prefix;
    int intPlaces = 0, firstZero = -1, pendingCommas = 0;
    for (char c : f) {
        switch (c) {
        case '0':
        case '#':
            if (part == Section::Suffix) return false;
            if (part == Section::Prefix) part = Section::Integer;
            if (part == Section::Integer) {
                // What a comma means depends on what follows it. Another integer placeholder makes
                // it a thousands separator; a point, a '%' or the end turns the commas still
                // pending into scaling, so "0,," divides by a million.
                if (pendingCommas > 0) p.group = true;
                pendingCommas = 0;
                // A '#' after the first '0' counts as a required digit too: "0##" gives minInt 3.
                if (c == '0' && firstZero < 0) firstZero = intPlaces;
                ++intPlaces;
            } else {
                ++p.fracPlaces;
                if (c == '0') p.minFrac = p.fracPlaces;
            }
            break;
        case ',':
            if (part == Section::Integer)
                ++pendingCommas;
            else if (part == Section::Suffix)
                return false;
            break; // a comma before the digits or in the fraction means nothing
        case '.':
            if (part == Section::Fraction || part == Section::Suffix) return false;
            p.scaleCommas = pendingCommas;
            pendingCommas = 0;
            part = Section::Fraction;
            break;
        case '%':
            ++p.percents;
            if (part == Section::Prefix) {
                p.prefix += c;
            } else {
                if (part == Section::Integer) p.scaleCommas = pendingCommas;
                pendingCommas = 0;
                part = Section::Suffix;
                p.suffix += c;
            }
            break;
        default:
            return false;
        }
    }
    if (part == Section::Integer) p.scaleCommas = pendingCommas;
    // A pattern without any digit placeholder, such as "%", has nowhere to write the number.
    if (intPlaces + p.fracPlaces == 0) return false;
    p.minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
    return true;
}

// Works on its own copy of d. For 0.1234 with "#0.0%" the point moves from 0 to 2, three digits
// are kept, and "12" and "3" are joined into "12.3%".
std::string Custom(Decimal d, const Pattern& p) {
    if (!d.IsZero()) d.point += 2 * p.percents - 3 * p.scaleCommas;
    // Must follow the scaling, so that the decimals are counted on the value as written. The sum
    // can be negative for tiny values, which RoundAt turns into zero.
    RoundAt(d, d.point + p.fracPlaces);
    const int n = static_cast<int>(d.digits.size());
    std::string whole, fraction;
    if (d.point > 0)
        whole = d.digits.substr(0, std::min(d.point, n)) + std::string(std::max(0, d.point - n), '0');
    // With minInt 0 the integer part may stay empty: 0.5 with "#.00" is written ".50".
    if (static_cast<int>(whole.size()) < p.minInt) whole.insert(0, p.minInt - whole.size(), '0');
    if (p.group) {
        // Goes from right to left so that an inserted comma does not shift the positions still to
        // come: 1234567 gets commas at 4, then at 1.
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<size_t>(i), 1, ',');
    }
    if (d.point < n)
        fraction = std::string(std::max(0, -d.point), '0') + d.digits.substr(std::max(0, d.point));
    if (static_cast<int>(fraction.size()) < p.minFrac) fraction.append(p.minFrac - fraction.size(), '0');
    std::string out = Sign(d) + p.prefix + whole;
    // No digits means no point either, so 3 with "0.#" is just "3".
    if (!fraction.empty()) out += "." + fraction;
    return out + p.suffix;
}

// A standard format letter with an optional precision of up to two digits: "G2", "F", "N0".
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    if (f.empty() || f.size() > 3) return false;
    letter = f[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    precision = -1;
    if (f.size() > 1) {
        // Digits must fill the rest of the text, otherwise the format is not a standard one. A
        // precision of -1 tells the caller that none was given.
        const auto r = std::from_chars(f.data() + 1, f.data() + f.size(), precision);
        if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
    }
    return true;
}

// Expresses a fixed number of decimals as a Pattern: minFrac equals fracPlaces so trailing zeros
// stay, and minInt 1 puts the "0" in "0.50".
Pattern FixedPattern(int decimals, bool group) {
    Pattern p;
    p.minInt = 1;
    p.fracPlaces = p.minFrac = decimals;
    p.group = group;
    return p;
}

void WarnUnknown(std::string_view format) {
    static std::mutex mutex;
    // The transparent std::less<> lets find take the string_view without building a std::string
    // first.
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(mutex);
    if (warned.find(format) != warned.end()) return;
    warned.emplace(format);
    Log::Warning("NumberFormat: unknown format \"" + std::string(format) +
                 "\", writing the shortest form instead");
}

// `isInteger`: an int, whose plain "G" never turns scientific. Returns false for an unknown format.
bool FormatDecimal(const Decimal& d, std::string_view format, int generalDigits, bool isInteger,
                   std::string& out) {
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) {
        switch (letter) {
        case 'G':
        case 'g':
            if (precision <= 0) {
                // An int has at most 10 digits, so a threshold of 1000 keeps it out of scientific
                // form; generalDigits is not used for it.
                out = General(d, 0, ShortestThreshold(d, isInteger ? 1000 : generalDigits),
                              letter == 'G' ? 'E' : 'e');
            } else {
                out = General(d, precision, precision, letter == 'G' ? 'E' : 'e');
            }
            return true;
        case 'F':
        case 'f':
            out = Custom(d, FixedPattern(precision < 0 ? 2 : precision, false));
            return true;
        case 'N':
        case 'n':
            out = Custom(d, FixedPattern(precision < 0 ? 2 : precision, true));
            return true;
        case 'D':
        case 'd': {
            if (!isInteger) return false;
            Pattern p = FixedPattern(0, false);
            // A bare "D" arrives with precision -1, and the minimum of 1 makes zero come out as
            // "0" instead of an empty text.
            p.minInt = std::max(1, precision);
            out = Custom(d, p);
            return true;
        }
        default:
            return false;
        }
    }
    Pattern p;
    if (!ParsePattern(format, p)) return false;
    out = Custom(d, p);
    return true;
}

template <typename T> std::string Special(T value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

template <typename T> std::string FormatFloating(T value, std::string_view format, int generalDigits) {
    if (!std::isfinite(value)) return Special(value);
    const Decimal d = ShortestDigits(value);
    // Made before the format is looked at, because both an empty and an unknown format return it.
    const std::string shortest = General(d, 0, ShortestThreshold(d, generalDigits), 'E');
    if (format.empty()) return shortest;
    std::string out;
    if (FormatDecimal(d, format, generalDigits, false, out)) return out;
    WarnUnknown(format);
    return shortest;
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatFloating(value, format, kDoubleGeneralDigits);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatGeneralDigits);
}

std::string NumberFormat::Format(int value, std::string_view format) {
    const Decimal d = IntegerDigits(value);
    std::string out;
    if (!format.empty() && FormatDecimal(d, format, 0, true, out)) return out;
    if (!format.empty()) WarnUnknown(format);
    return std::to_string(value);
}

std::string NumberFormat::Shortest(double value) {
    return Format(value, "");
}
// Has its own float overload so that the value is not widened to double, which would bring in
// extra digits.
std::string NumberFormat::Shortest(float value) {
    return Format(value, "");
}

} // namespace tf
