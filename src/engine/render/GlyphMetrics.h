#pragma once

namespace tf {

// Text measurements the layout code needs, in pixels at a given font size in pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    // Horizontal pen advance after `cp`.
    virtual float Advance(char32_t cp, int px) = 0;
    // Distance between two baselines.
    virtual float LineHeight(int px) = 0;
};

} // namespace tf
