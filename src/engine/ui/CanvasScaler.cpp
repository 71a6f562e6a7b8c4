/*
 * Derives a canvas scale from the screen size by blending the width and height ratios, using
 * nothing but its own fields.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"

#include "engine/core/FieldRanges.h"
#include <algorithm>
#include <cmath>

namespace tf {

TF_DEFINE_COMPONENT(CanvasScaler)

void CanvasScaler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("referenceResolution", referenceResolution, ranges::kPositiveExtent);
    v("matchHeight", matchHeight, ranges::kShare);
    v("keepWidth", keepWidth);
}

float CanvasScaler::ScaleFactor(IntSize screen) const {
    // A zero or negative size would break the divisions or logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.w <= 0 || screen.h <= 0)
        return 1.f;
    const float byWidth = static_cast<float>(screen.w) / referenceResolution.x;
    const float byHeight = static_cast<float>(screen.h) / referenceResolution.y;
    const float t = Clamp01(matchHeight);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at t 0.5 give 1,
    // where a plain average would give 1.25.
    const float scale = std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), t));
    return keepWidth ? std::min(scale, byWidth) : scale;
}

} // namespace tf
