/*
 * Maps a point in an image's rectangle to a colour between two ends, and lets animations write
 * both ends.
 */
#include "engine/ui/Gradient.h"

namespace tf {

TF_DEFINE_COMPONENT(Gradient)

void Gradient::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("direction", direction);
    v("startColor", startColor);
    v("endColor", endColor);
}

Color Gradient::ColorAt(float fx, float fy) const {
    // fy grows upwards, so it is flipped to put startColor at the top: fy 0.75 gives t 0.25.
    const float t = direction == GradientDirection::Vertical ? 1.f - fy : fx;
    return Color::Lerp(startColor, endColor, Clamp01(t));
}

bool Gradient::SetAnimatedColor(const std::string& name, Color value) {
    if (name == "startColor")
        startColor = value;
    else if (name == "endColor")
        endColor = value;
    else
        return false;
    return true;
}

} // namespace tf
