/*
 * Runs NumberFormat over tables of value, format string and expected text, one table each for
 * double, float and int. The rows pin down rounding, digit grouping, percent, sign and scientific
 * notation, so the expected strings are the contract a change to the formatter has to keep. The
 * last test feeds in format strings that are not recognised and counts the warnings in the shared
 * Log, so it has to clear that log before the first call.
 */
#include "engine/text/NumberFormat.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace tf;

namespace {
// T is the type handed to Format, so a float row arrives as a float and is not widened to double
// on the way.
template <typename T> struct Case {
    T value;
    const char* format;
    const char* expected;
};
} // namespace

TEST(NumberFormat, Double) {
    // The sign is decided after rounding: -0.04 with one decimal becomes zero and loses it, while
    // -0.05 becomes -0.1 and keeps it. Scaling also comes before rounding: 1234567 with "#,##0,"
    // is first divided to 1234.567, then rounded and grouped to "1,235".
    const std::vector<Case<double>> cases = {
        // General with a precision: significant digits, trailing zeros dropped, scientific at exponent >= n
        // or <= -5.
        {1234.5, "G3", "1.23E+03"},
        {-1234.5, "G3", "-1.23E+03"},
        {1234.5, "g3", "1.23e+03"},
        {12.345, "G3", "12.3"},
        {0.5, "G2", "0.5"},
        {100, "G2", "1E+02"},
        {99.5, "G2", "1E+02"}, // rounding carries into a new digit, then the exponent reaches the precision
        {9.95, "G2", "10"},
        {10, "G2", "10"},
        {0.0001234, "G2", "0.00012"},
        {0.00001234, "G2", "1.2E-05"},
        {1.0, "G2", "1"},
        {0, "G2", "0"},
        {2.5, "G1", "3"}, // half away from zero
        {-2.5, "G1", "-3"},
        {1.005, "G3", "1.01"}, // decimal rounding of the shortest digits, not of 1.00499999999999989...
        {1e100, "G3", "1E+100"},
        // General without precision and the empty format: shortest round-trip.
        {0.1, "", "0.1"},
        {0.1 + 0.2, "G", "0.30000000000000004"},
        {123456789012345.0, "G", "123456789012345"},
        {1e15, "", "1E+15"},
        {1234567890123456789.0, "", "1.2345678901234568E+18"},
        {0.0001, "", "0.0001"},
        {1e-5, "G0", "1E-05"},
        {-60, "", "-60"},
        {5e-324, "", "5E-324"},
        // Thousands, one decimal always, no zero before the point.
        {0.5, "#,###.0", ".5"},
        {1234.56, "#,###.0", "1,234.6"},
        {1234567, "#,###.0", "1,234,567.0"},
        {-1234.5, "#,###.0", "-1,234.5"},
        {123, "#,###.0", "123.0"},
        {0, "#,###.0", ".0"},
        {999.95, "#,###.0", "1,000.0"},
        {1.25, "#,###.0", "1.3"},
        {-0.04, "#,###.0", ".0"}, // rounds to zero: no sign
        // Percent: times 100, exactly in decimal (0.1234 * 100 in binary is 12.340000000000002).
        {0.1234, "#0.00%", "12.34%"},
        {1, "#0.00%", "100.00%"},
        {0, "#0.00%", "0.00%"},
        {0.123456, "#0.00%", "12.35%"},
        {0.00005, "#0.00%", "0.01%"},
        {-0.25, "#0.00%", "-25.00%"},
        {12.5, "#0.00%", "1250.00%"},
        {0.256, "0%", "26%"},
        {0.256, "%0", "%26"},
        // Other custom shapes.
        {3.14159, "0.0", "3.1"},
        {0.05, "0.0", "0.1"},
        {-0.05, "0.0", "-0.1"},
        {0.95, "0.0", "1.0"},
        {1234567.8, "#,##0", "1,234,568"},
        {0, "#,##0", "0"},
        {999.5, "#,##0", "1,000"},
        {-1000, "#,##0", "-1,000"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {-0.4, "0", "0"},
        {1e20, "0", "100000000000000000000"},
        {1.5, "00.##", "01.5"},
        {1, "00.##", "01"},
        {1.23456, "0.###", "1.235"},
        {1.2, "0.0#0", "1.200"}, // a '#' before the last '0' is written like a '0'
        {5, "0#0", "005"},
        {0.4, "#", ""},
        {1234567, "#,##0,", "1,235"}, // a comma before the end divides by 1000
        {1234.5, "#,#.0#", "1,234.5"},
        // Fixed and number formats.
        {2.675, "F2", "2.68"},
        {2.5, "F0", "3"},
        {1, "F", "1.00"},
        {1234.5, "N0", "1,235"},
        {-1234.56, "N1", "-1,234.6"},
        // Special values in any format.
        {std::numeric_limits<double>::quiet_NaN(), "G2", "NaN"},
        {std::numeric_limits<double>::infinity(), "#,###.0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const auto& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so one run reports all wrong rows. They
        // share this source line, hence the value and format in the message.
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected)
            << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, FloatRoundsItsOwnShortestDigits) {
    // 16777216 and 1e7 both have exponent 7 but are written differently: the first needs all eight
    // of its digits and stays plain, the second needs one and turns scientific.
    const std::vector<Case<float>> cases = {
        {0.45f, "G1", "0.5"}, // as double it is 0.449999988..., which would give "0.4"
        {1.005f, "G3", "1.01"},
        {0.1f, "G2", "0.1"},
        {0.1f, "", "0.1"},
        {1.5f, "", "1.5"},
        {1.0f, "", "1"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {0.3f, "#0.00%", "30.00%"},
        {1234.5f, "#,###.0", "1,234.5"},
        {2.675f, "F2", "2.68"},
        {0.7f, "0.0", "0.7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected)
            << c.value << " with \"" << c.format << "\"";
    }
    // The same number widened first: its shortest digits now begin 0.4499, so one digit gives 0.4
    // where the float row above gives 0.5. Sending floats through the double path would break that
    // row.
    EXPECT_EQ(NumberFormat::Format(static_cast<double>(0.45f), "G1"), "0.4");
    EXPECT_EQ(NumberFormat::Shortest(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Shortest(0.1), "0.1");
    // Widening keeps the binary value, but a double needs 17 digits to tell it from its
    // neighbours, where the float needed one.
    EXPECT_EQ(NumberFormat::Shortest(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(NumberFormat, Int) {
    // INT_MIN has no positive counterpart in int, so its row catches code that negates before
    // widening. "D3" pads the digits without counting the sign (-7 gives "-007"), and "D2" does
    // not cut 1234 short.
    const std::vector<Case<int>> cases = {
        {1234, "G2", "1.2E+03"},
        {1999, "G2", "2E+03"},
        {-1999, "G3", "-2E+03"},
        {1234, "G", "1234"},
        {1234567890, "G", "1234567890"},
        {42, "", "42"},
        {1234567, "#,###.0", "1,234,567.0"},
        {0, "#,###.0", ".0"},
        {1, "#0.00%", "100.00%"},
        {5, "0.0", "5.0"},
        {INT_MIN, "#,##0", "-2,147,483,648"},
        {1500, "#,##0,", "2"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {1234, "D2", "1234"},
        {1234, "N0", "1,234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected)
            << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormat, UnknownFormatWarnsOnceAndWritesShortest) {
    Log::SetStderrLevel(LogLevel::Error, false);
    // Warnings left by earlier tests would otherwise be included in the count below.
    Log::Clear();
    const std::vector<const char*> unknown = {"X9", "0.0E+0", "0.0 s", "#.#.#", "%", "G1234", "0%0"};
    for (const char* format : unknown) {
        EXPECT_EQ(NumberFormat::Format(1.5, format), "1.5") << format;
        EXPECT_EQ(NumberFormat::Format(1.5f, format), "1.5") << format;
        EXPECT_EQ(NumberFormat::Format(3, format), "3") << format;
    }
    EXPECT_EQ(NumberFormat::Format(1.5, "D2"), "1.5"); // "D" is for integers only
    // Seven formats go through three calls each, yet the total must be 7 + 1 = 8: one warning per
    // format string, shared by double, float and int, plus one for "D2" on a double.
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), static_cast<int>(unknown.size()) + 1);
    EXPECT_TRUE(Log::Contains("NumberFormat: unknown format \"X9\", writing the shortest form instead"));
    // Log settings outlive the test. The checks above are EXPECTs, which do not return early, so
    // this line is reached even when one fails; an ASSERT could skip it.
    Log::SetStderrLevel(LogLevel::Warning, true);
}
