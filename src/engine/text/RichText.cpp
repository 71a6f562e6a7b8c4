/*
 * Splits label markup into runs of text that share one colour and boldness. Parse scans for an
 * opening bracket, ReadTag decides whether a known tag starts there, and the text between accepted
 * tags goes to a RunBuilder together with the style in force. Anything not accepted as a tag stays
 * in the text as written. StripTags and VisibleCharCount are built on Parse, so they agree with it
 * on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <array>
#include <utility>

namespace tf {
namespace {

struct NamedColor {
    std::string_view name;
    TextColor color;
};
// The colour names the label markup accepts, with the web colour values (so "green" is the darker 0,128,0).
constexpr std::array<NamedColor, 7> kNamed{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 128.f / 255.f, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 165.f / 255.f, 0, 1}},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

enum class TagKind { None, OpenColor, CloseColor, OpenBold, CloseBold };

// Check kind before using length: length is also filled in for a bracketed text that turns out not
// to be a tag.
struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0; // bytes including '<' and '>'
    TextColor color;
};

// Reads a tag at text[pos] == '<'. Kind None: not a tag we understand.
Tag ReadTag(std::string_view text, size_t pos) {
    Tag tag;
    // Takes the nearest closing bracket, so the body may contain another opening one. Such a body
    // matches no tag, and Parse then tries the inner bracket by itself.
    const size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return tag;
    const std::string_view body = text.substr(pos + 1, close - pos - 1);
    tag.length = close - pos + 1;
    if (EqualsNoCase(body, "b")) {
        tag.kind = TagKind::OpenBold;
    } else if (EqualsNoCase(body, "/b")) {
        tag.kind = TagKind::CloseBold;
    } else if (EqualsNoCase(body, "/color")) {
        tag.kind = TagKind::CloseColor;
    } else if (body.size() > 6 && EqualsNoCase(body.substr(0, 6), "color=")) {
        std::string_view value = body.substr(6);
        // Quotes are removed only as a pair; the size test keeps a lone quote from counting as
        // both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // An unknown colour leaves the kind at None, so the whole tag shows up as text.
        if (RichText::ParseColor(value, tag.color)) tag.kind = TagKind::OpenColor;
    }
    return tag;
}

// Bold only needs a depth, as nested bold looks the same; earlier colours have to be remembered,
// which Parse does with a stack.
struct Style {
    bool hasColor = false;
    TextColor color;
    int boldDepth = 0;
};

class RunBuilder {
public:
    // Extends the last run when the style matches, so an empty bold pair between two words does
    // not split them. Colours are compared only when set, because color has no meaning without
    // hasColor.
    void Add(std::string_view bytes, const Style& style) {
        if (bytes.empty()) return;
        const bool bold = style.boldDepth > 0;
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.hasColor == style.hasColor && last.bold == bold &&
                (!style.hasColor || last.color == style.color)) {
                last.text += bytes;
                return;
            }
        }
        TextRun run;
        run.text = std::string(bytes);
        run.hasColor = style.hasColor;
        if (style.hasColor) run.color = style.color;
        run.bold = bold;
        runs_.push_back(std::move(run));
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
};

} // namespace

// Takes a colour name, or '#' with 6 or 8 hex digits; out is left untouched on failure. "#FF8000"
// gives 1, 128/255 and 0, and alpha keeps its preset 1 because only an 8-digit value overwrites
// it.
bool RichText::ParseColor(std::string_view value, TextColor& out) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& n : kNamed) {
        if (EqualsNoCase(value, n.name)) {
            out = n.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    RunBuilder builder;
    std::vector<Style> colorStack; // styles to restore on "</color>"
    Style style;
    size_t literalStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // Scanning by byte is fine for UTF-8, where an ASCII byte never occurs inside a multi-byte
        // character.
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const Tag tag = ReadTag(text, pos);
        bool consumed = true;
        Style next = style;
        switch (tag.kind) {
        case TagKind::OpenColor:
            colorStack.push_back(style);
            next.hasColor = true;
            next.color = tag.color;
            break;
        case TagKind::CloseColor:
            // A closing tag with nothing open is kept as text, and the same goes for bold below.
            if (colorStack.empty()) {
                consumed = false;
            } else {
                // Restores only the colour, not the whole saved style, so bold opened inside a
                // colour stays on after the colour closes.
                next.hasColor = colorStack.back().hasColor;
                next.color = colorStack.back().color;
                colorStack.pop_back();
            }
            break;
        case TagKind::OpenBold:
            ++next.boldDepth;
            break;
        case TagKind::CloseBold:
            if (next.boldDepth == 0)
                consumed = false;
            else
                --next.boldDepth;
            break;
        case TagKind::None:
            consumed = false;
            break;
        }
        if (!consumed) {
            // Steps over one byte only and leaves literalStart alone, so the bracket joins the
            // pending text and a real tag right after it is still found.
            ++pos; // the '<' is a literal character
            continue;
        }
        // The text before the tag belongs to the old style, so it has to be added before style
        // changes.
        builder.Add(text.substr(literalStart, pos - literalStart), style);
        style = next;
        pos += tag.length;
        literalStart = pos;
    }
    // Adds what follows the last tag. Tags left open simply apply up to the end of the text.
    builder.Add(text.substr(literalStart), style);
    return builder.Take();
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& run : Parse(text))
        out += run.text;
    return out;
}

// Counts through Utf8::CharCount instead of taking the byte size, after the accepted tags are
// gone.
size_t RichText::VisibleCharCount(std::string_view text) {
    return Utf8::CharCount(StripTags(text));
}

} // namespace tf
