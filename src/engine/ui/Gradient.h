#pragma once
// Gradient: recolours the Image next to it from one colour to another, top to bottom (Vertical) or left to
// right (Horizontal). Both colours multiply the image's own colour and may be changed at run time.
#include "engine/anim/AnimatableProperties.h"
#include "engine/core/Component.h"

#include <string>

namespace tf {

enum class GradientDirection { Vertical, Horizontal };

} // namespace tf

TF_ENUM_NAMES(tf::GradientDirection, {"Vertical", 0}, {"Horizontal", 1})

namespace tf {

class Gradient : public Component, public AnimatableProperties {
    TF_COMPONENT(Gradient, Component)
public:
    GradientDirection direction = GradientDirection::Vertical;
    Color startColor = Color::White(); // top (Vertical) or left (Horizontal)
    Color endColor = Color::White();   // bottom or right

    void VisitFields(FieldVisitor& v) override;
    void SetStartColor(Color c) { startColor = c; }
    void SetEndColor(Color c) { endColor = c; }
    // The colour at a point given as 0-1 fractions of the rect from its lower-left corner.
    Color ColorAt(float fx, float fy) const;
    // Animation: "startColor", "endColor" as colours.
    bool SetAnimatedColor(const std::string& name, Color value) override;
};

} // namespace tf
