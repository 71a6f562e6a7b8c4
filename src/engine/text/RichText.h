#pragma once
// Rich-text tags of the game's labels: "<color=#RRGGBBAA>", "<color=#RRGGBB>", "<color=red>" (also quoted,
// "<color=\"red\">"), closed by "</color>", nested as a stack (the innermost colour wins, closing restores
// the outer one), and "<b>"/"</b>" for bold. A tag that is unknown, malformed or closes nothing stays in the
// text as literal characters. A tag left open runs to the end of the text (a letter-by-letter reveal writes
// "<color=#00000000>" before the hidden tail and may never close it).
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct TextColor {
    float r = 1, g = 1, b = 1, a = 1; // 0..1
    TextColor operator*(const TextColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const TextColor&) const = default;
};

struct TextRun {
    std::string text;      // UTF-8, tags removed
    bool hasColor = false; // false: the run uses the label's own colour
    TextColor color;       // multiplies the label's colour when hasColor; alpha 0 still takes its space
    bool bold = false;
    // The colour to draw with on a label of colour `base`.
    TextColor Resolve(const TextColor& base) const { return hasColor ? base * color : base; }
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in text order; neighbours with the same style are merged and empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without the tags that Parse understands (literal tags stay).
    static std::string StripTags(std::string_view text);
    // Code points left after StripTags: what a letter-by-letter reveal counts.
    static size_t VisibleCharCount(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or one of the named colours; false when neither.
    static bool ParseColor(std::string_view value, TextColor& out);
};

} // namespace tf
