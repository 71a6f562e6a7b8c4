#pragma once
// Number texts in the formats the UI data uses, written the way the common numeric format strings
// write them in the invariant culture ('.' decimal point, ',' thousands separator):
//   "G", "G<n>"  general: n significant digits (n = 0 or none: shortest round-trip), trailing zeros dropped,
//                scientific "1.23E+03" when the decimal exponent is >= n or <= -5 ("g" writes 'e').
//                Without n the switch to scientific happens at an exponent of 15 (double) or 7 (float), or of
//                the digit count when that is larger (16777216f -> "16777216"); an int with "G" is written in
//                full.
//   "F<n>"       fixed, n decimals (default 2);  "N<n>": the same with thousands separators.
//   "D<n>"       ints only: at least n digits ("D3": 7 -> "007").
//   custom       patterns of '0' (digit or zero), '#' (digit if any), ',' (between placeholders: thousands
//                separators; right before the point or the end: divide by 1000), '.', '%' (times 100, written
//                where it stands, before or after the digits): "#,###.0", "#0.00%", "0.0", "#,##0", "0".
//   ""           shortest round-trip.
// Rounding, everywhere: decimal, half away from zero, applied to the shortest round-trip digits of the value
// (its float digits for a float, its double digits for a double). So 1.005 with "0.00" gives "1.01" and 0.45f
// with "G1" gives "0.5", as a reader of the stored value would round it, not as its binary expansion
// (1.00499999...) would. Pass floats as float: a float widened to double carries extra digits (0.449999988).
// A negative value that rounds to zero is written without its sign ("0.0", not "-0.0").
// NaN and infinities are written "NaN", "Infinity", "-Infinity" in every format.
// An unknown format logs one warning per distinct format text and falls back to the shortest form.
#include <string>
#include <string_view>

namespace tf {

class NumberFormat {
public:
    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string Format(int value, std::string_view format);

    // Shortest text that reads back as the same value: 1 -> "1", 1.5 -> "1.5", 0.1f -> "0.1", 1e-05 ->
    // "1E-05".
    static std::string Shortest(double value);
    static std::string Shortest(float value);
};

} // namespace tf
