#pragma once
// The bridge between a Label and the text module's layout. It lives in its own file because
// engine/text/TextLayout.h and engine/render/Font.h each declare a tf::TextMetrics and a
// tf::LaidOutGlyph of their own, so no file can include both: this one sees only the text module,
// Label.cpp only the renderer's font, and they talk through the neutral types below.
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Font measurements at a pixel size (Label implements it over the renderer's Font).
class LabelMetrics {
public:
    virtual ~LabelMetrics() = default;
    // Advance of the bold face when `bold` (text inside "<b>" tags).
    virtual float Advance(char32_t codePoint, int px, bool bold) = 0;
    virtual float LineHeight(int px) = 0;
};

struct LabelGlyph {
    char32_t codePoint = 0;
    float x = 0; // pen position, pixels from the box's top-left, y down
    float y = 0; // top of the glyph's line
    Color color; // label colour times run colour
    bool bold = false;
};

struct LabelLayoutRequest {
    std::string text; // rich text with colour and bold tags
    bool upperCase = false;
    int fontSize = 0; // pixels (best fit: the largest size tried)
    bool bestFit = false;
    int minSize = 1;
    float width = 0, height = 0; // box, pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.f;
    Color color;
};

struct LabelLayoutResult {
    std::vector<LabelGlyph> glyphs;
    float contentWidth = 0, contentHeight = 0; // pixels
    int fontSize = 0;                          // the size used
    bool fits = true;
};

class LabelLayout {
public:
    static LabelLayoutResult Layout(const LabelLayoutRequest& request, LabelMetrics& metrics);
    // Characters the player sees (code points without the tags), not bytes.
    static size_t CharacterCount(std::string_view richText);
};

} // namespace tf
