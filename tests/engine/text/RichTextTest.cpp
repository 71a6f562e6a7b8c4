/*
 * Checks how RichText cuts tagged text into styled runs, and what stripping, counting and colour
 * resolving make of the same markup. Plain and Colored build the expected runs, which are compared
 * as whole vectors, so a wrong split or order fails too. PrintTo sits in namespace tf because
 * GoogleTest finds it by argument-dependent lookup on TextRun.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tf {
// Readable failures for run lists.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" ";
    if (r.hasColor)
        *os << "rgba(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a << ")";
    else
        *os << "inherit";
    if (r.bold) *os << " bold";
    *os << "}";
}
} // namespace tf

using namespace tf;

namespace {
// The braces fill TextRun by position: text, colour flag, colour, bold. Changing the field order
// means changing both helpers.
TextRun Plain(std::string text, bool bold = false) {
    return {std::move(text), false, {}, bold};
}
TextRun Colored(std::string text, TextColor c, bool bold = false) {
    return {std::move(text), true, c, bold};
}
constexpr TextColor kRed{1, 0, 0, 1};
// The tag name "green" maps to half intensity, 128 of 255, not to full green.
constexpr TextColor kGreen{0, 128.f / 255.f, 0, 1};
constexpr TextColor kYellow{1, 1, 0, 1};
constexpr TextColor kHidden{0, 0, 0, 0};
} // namespace

TEST(RichText, ParsesColourAndBoldTagsIntoRuns) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Hex pairs are divided by 255: in #33669980, 0x33 is 51 and gives 0.2, and the last pair,
    // 0x80, is the alpha. With six digits the alpha is 1.
    const std::vector<Case> cases = {
        {"", {}},
        {"plain", {Plain("plain")}},
        {"<color=#FF0000FF>Gold</color>: 12", {Colored("Gold", kRed), Plain(": 12")}},
        {"<color=#ff0000>lower hex</color>", {Colored("lower hex", kRed)}},
        {"<color=#33669980>x</color>", {Colored("x", {0.2f, 0.4f, 0.6f, 128.f / 255.f})}},
        {"<color=red>a</color><color=\"green\">b</color>", {Colored("a", kRed), Colored("b", kGreen)}},
        {"<color=YELLOW>y</color>", {Colored("y", kYellow)}},
        // Nested: the inner colour wins, closing it restores the outer one.
        {"<color=red>a<color=yellow>b</color>c</color>d",
         {Colored("a", kRed), Colored("b", kYellow), Colored("c", kRed), Plain("d")}},
        {"<b>Bold</b> then <color=red>red <b>both</b></color>",
         {Plain("Bold", true), Plain(" then "), Colored("red ", kRed), Colored("both", kRed, true)}},
        // Bold spans a colour change; closing the colour keeps bold.
        {"<b>x<color=red>y</color>z</b>", {Plain("x", true), Colored("y", kRed, true), Plain("z", true)}},
        // Same style on both sides of an empty tag pair merges into one run.
        {"ab<b></b>cd", {Plain("abcd")}},
        // A tag left open runs to the end (letter-by-letter reveal).
        {"Hel<color=#00000000>lo there", {Plain("Hel"), Colored("lo there", kHidden)}},
        {"\xE4\xB8\xAD<color=red>\xE6\x96\x87</color>",
         {Plain("\xE4\xB8\xAD"), Colored("\xE6\x96\x87", kRed)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text), c.runs) << c.text;
}

TEST(RichText, LeavesUnknownAndMalformedTagsAsText) {
    // Four and seven hex digits are refused, while six and eight parse. A closing tag with nothing
    // open also stays as text.
    const std::vector<std::string> literal = {
        "a < b and c > d",    "<color=#GG0000>x",
        "<color=#FF00>x",     "<color=#FF0000F>x",
        "<color=purple>x",    "<color=>x",
        "<colour=red>x",      "<i>x</i>",
        "<size=20>x</size>",  "</color>closes nothing",
        "</b>closes nothing", "<b unterminated",
        "<color=red",
    };
    for (const std::string& text : literal) {
        // The whole input must come back as one run, so a rejected tag may not split the text
        // around it.
        EXPECT_EQ(RichText::Parse(text), std::vector<TextRun>{Plain(text)}) << text;
        EXPECT_EQ(RichText::StripTags(text), text);
    }
    // A valid tag after a literal one still works.
    EXPECT_EQ(RichText::Parse("<i><color=red>x</color></i>"),
              (std::vector<TextRun>{Plain("<i>"), Colored("x", kRed), Plain("</i>")}));
}

TEST(RichText, StripsTagsAndCountsVisibleCodePoints) {
    struct Case {
        std::string text, stripped;
        size_t visible;
    };
    // The count is in code points, not bytes: the two Chinese characters take six bytes but add 2,
    // and "!" makes 3. Text with alpha 0 still counts, as "abcd" shows, and so does an unknown tag
    // left as text.
    const std::vector<Case> cases = {
        {"<color=#FFD700FF>+25</color> gold", "+25 gold", 8},
        {"<b>\xE8\x83\x9C\xE5\x88\xA9</b>!", "\xE8\x83\x9C\xE5\x88\xA9!", 3}, // 胜利!
        {"ab<color=#00000000>cd</color>", "abcd", 4},
        {"<x>", "<x>", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::StripTags(c.text), c.stripped);
        EXPECT_EQ(RichText::VisibleCharCount(c.text), c.visible) << c.text;
    }
}

TEST(RichText, RunColourMultipliesTheLabelColour) {
    const TextColor base{0.5f, 1, 1, 0.5f};
    // A run without its own colour returns the label colour as it is; its unused colour field must
    // not enter the product.
    EXPECT_EQ(Plain("a").Resolve(base), base);
    // Channel by channel: 0.5*1, 1*0, 1*0.5 and 0.5*1. These values are exact in binary, so
    // comparing with == works.
    EXPECT_EQ(Colored("a", {1, 0, 0.5f, 1}).Resolve(base), (TextColor{0.5f, 0, 0.5f, 0.5f}));
    // Zero alpha stays zero under the product, so hidden letters stay hidden whatever the label's
    // alpha.
    EXPECT_EQ(Colored("a", kHidden).Resolve(base).a, 0.f);
}
