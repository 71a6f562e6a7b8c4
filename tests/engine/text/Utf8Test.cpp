/*
 * Pins down how UTF-8 bytes and code points are turned into each other, and how text is counted,
 * cut, upper-cased and iterated by character. Broken input is not an error: it is read as
 * replacement characters, and counting, cutting and iterating follow the same reading, so they
 * agree on where the characters of a damaged string lie. Tables of byte strings and expected
 * results drive much of this, with non-ASCII text written as escapes so that the exact bytes are
 * visible.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace tf;

namespace {
constexpr char32_t R = Utf8::kReplacement;
}

TEST(Utf8, DecodesValidSequencesOfEveryLength) {
    struct Case {
        std::string text;
        std::u32string codePoints;
    };
    const std::vector<Case> cases = {
        {"", U""},
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},                       // é
        {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"}, // 中文
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\uFFFF\U0010FFFF"}, // the highest three- and four-byte values
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::ToCodePoints(c.text), c.codePoints) << c.text;
        EXPECT_EQ(Utf8::CharCount(c.text), c.codePoints.size()) << c.text;
        // Encoding the expected code points must give back the very same bytes. This holds for
        // valid text; a broken byte would come back as a three-byte replacement character.
        EXPECT_EQ(Utf8::FromCodePoints(c.codePoints), c.text);
    }
}

TEST(Utf8, InvalidBytesBecomeOneReplacementPerBrokenPiece) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string codePoints;
    };
    // The valid beginning of a cut-off sequence counts as one piece: E4 B8 before z gives a single
    // replacement, and z is then read normally. A lead byte whose next byte cannot follow it is
    // replaced alone, and the bytes after it are judged afresh. So E0 80 AF gives three: 80 is too
    // low after E0, and then 80 and AF are both stray continuations.
    const std::vector<Case> cases = {
        {"stray continuation", "a\x80z", {'a', R, 'z'}},
        {"never-valid lead", "\xFF\xFE", {R, R}},
        {"truncated at end", "a\xC3", {'a', R}},
        {"truncated three-byte", "\xE4\xB8z", {R, 'z'}},
        {"lead then lead", "\xE4\xC3\xA9", {R, 0xE9}},
        {"overlong two-byte", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"truncated four-byte", "\xF0\x9F\x98", {R}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::ToCodePoints(c.bytes), c.codePoints) << c.name;
        EXPECT_EQ(Utf8::CharCount(c.bytes), c.codePoints.size()) << c.name;
    }
}

TEST(Utf8, EncodesUnrepresentableValuesAsReplacement) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, so they encode as U+FFFD, which is
    // EF BF BD.
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(0x110000), "\xEF\xBF\xBD");
    // The last value that fits in one byte, then the first values that need two, three and four
    // bytes.
    EXPECT_EQ(Utf8::Encode(0x7F), "\x7F");
    EXPECT_EQ(Utf8::Encode(0x80), "\xC2\x80");
    EXPECT_EQ(Utf8::Encode(0x800), "\xE0\xA0\x80");
    EXPECT_EQ(Utf8::Encode(0x10000), "\xF0\x90\x80\x80");
}

TEST(Utf8, SubstringCountsCodePoints) {
    const std::string mixed = "a\xE4\xB8\xAD\xC3\xA9\xF0\x9F\x98\x80z"; // a 中 é 😀 z
    struct Case {
        std::string text;
        // Both count code points, not bytes. A start at or past the end gives an empty string, and
        // a count that runs past the end stops there.
        size_t start, count;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Hello", 1, 3, "ell"},
        {"Hello", 3, Utf8::npos, "lo"},
        {"Hello", 5, 2, ""},
        {"Hello", 9, 2, ""},
        {mixed, 1, 2, "\xE4\xB8\xAD\xC3\xA9"},
        {mixed, 3, 1, "\xF0\x9F\x98\x80"},
        {mixed, 3, 10, "\xF0\x9F\x98\x80z"},
        {mixed, 0, 0, ""},
        {"x\x80y", 1, 1, "\xEF\xBF\xBD"}, // a broken byte is one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Substring(c.text, c.start, c.count), c.expected) << c.start << "+" << c.count;
    }
    // The a takes one byte and the next character three, so character 2 begins at byte 4. An index
    // past the end gives the size in bytes.
    EXPECT_EQ(Utf8::ByteOffset(mixed, 2), 4u);
    EXPECT_EQ(Utf8::ByteOffset(mixed, 99), mixed.size());
}

TEST(Utf8, UpperCasesLatinLettersOnly) {
    struct Case {
        std::string text, expected;
    };
    // The result can differ in length from the input: dotless i and long s shrink from two bytes
    // to one, and the broken byte in the last case grows from one to three. Upper-casing therefore
    // cannot overwrite the text byte by byte.
    const std::vector<Case> cases = {
        {"attack! x2", "ATTACK! X2"},
        {"\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xBE",
         "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C\xC3\x9E"},     // àéîõüþ
        {"\xC3\xBF", "\xC5\xB8"},                                 // ÿ -> Ÿ
        {"\xC3\x9F\xC3\xB7\xC2\xB5", "\xC3\x9F\xC3\xB7\xC2\xB5"}, // ß ÷ µ stay
        // ā č ę ğ ı ĺ ł ń ő š ź ž ſ
        {"\xC4\x81\xC4\x8D\xC4\x99\xC4\x9F\xC4\xB1\xC4\xBA\xC5\x82\xC5\x84\xC5\x91\xC5\xA1\xC5\xBA\xC5\xBE"
         "\xC5\xBF",
         "\xC4\x80\xC4\x8C\xC4\x98\xC4\x9E"
         "I"
         "\xC4\xB9\xC5\x81\xC5\x83\xC5\x90\xC5\xA0\xC5\xB9\xC5\xBD"
         "S"},
        {"\xC4\xB8\xC5\x89\xC4\xB0", "\xC4\xB8\xC5\x89\xC4\xB0"}, // ĸ ŉ İ stay
        {"\xE4\xB8\xAD\xE6\x96\x87 ok \xCE\xB1",
         "\xE4\xB8\xAD\xE6\x96\x87 OK \xCE\xB1"}, // Chinese and Greek stay
        {"a\xFF", "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::ToUpper(c.text), c.expected) << c.text;
}

TEST(Utf8, UpperCaseOfExtendedAIsAnUpperLetterWithLowerCounterpart) {
    // Every letter of U+0100..U+017F maps to a capital that maps to itself, next to it in the block, and no
    // capital is the image of two letters (catches a wrong parity in any of the pair blocks).
    std::map<char32_t, int> sources;
    for (char32_t cp = 0x100; cp <= 0x17F; ++cp) {
        const char32_t up = Utf8::ToUpper(cp);
        // Upper-casing twice must change nothing more, for capitals and for letters without a pair
        // as well.
        EXPECT_EQ(Utf8::ToUpper(up), up) << std::hex << static_cast<unsigned>(cp);
        if (up == cp || up < 0x100) continue; // dotless i and long s map to ASCII
        EXPECT_EQ(up + 1, cp) << std::hex << static_cast<unsigned>(cp);
        ++sources[up];
    }
    for (const auto& [up, count] : sources)
        EXPECT_EQ(count, 1) << std::hex << static_cast<unsigned>(up);
    // Pairs start on an even value in some parts of the block (100, 14A) and on an odd one in
    // others (139, 179), so a single parity rule for the whole range would fail here.
    EXPECT_EQ(Utf8::ToUpper(char32_t{0x101}), char32_t{0x100});
    EXPECT_EQ(Utf8::ToUpper(char32_t{0x13A}), char32_t{0x139});
    EXPECT_EQ(Utf8::ToUpper(char32_t{0x14B}), char32_t{0x14A});
    EXPECT_EQ(Utf8::ToUpper(char32_t{0x17A}), char32_t{0x179});
}

TEST(Utf8, IteratesCodePointsWithBytePositions) {
    const std::string text = "a\xE4\xB8\xAD\x80z";
    std::u32string seen;
    std::vector<size_t> positions;
    const auto range = Utf8::CodePoints(text);
    // Written with an explicit iterator because a range-based loop hides it, and with it the byte
    // position.
    for (auto it = range.begin(); it != range.end(); ++it) {
        seen += *it;
        positions.push_back(it.BytePosition());
    }
    EXPECT_EQ(seen, (std::u32string{'a', 0x4E2D, R, 'z'}));
    // The three-byte character covers bytes 1 to 3. The stray byte at 4 moves the iterator on by
    // just one, so z is found at 5.
    EXPECT_EQ(positions, (std::vector<size_t>{0, 1, 4, 5}));
    std::u32string viaFor;
    for (char32_t cp : Utf8::CodePoints(""))
        viaFor += cp;
    EXPECT_TRUE(viaFor.empty());
}
