#pragma once
// CanvasScaler: the scale of a screen-space canvas. The layout is designed on a reference canvas and scaled
// by the screen height (matchHeight 1), by the width (0), or between the two in log space.
#include "engine/core/Component.h"
#include "engine/render/IntSize.h"

namespace tf {

class CanvasScaler : public Component {
    TF_COMPONENT(CanvasScaler, Component)
public:
    Vec2 referenceResolution{1136.f, 640.f}; // the design canvas of the game's layouts, in UI units
    float matchHeight = 1.f;                 // 1: scale = screen height / reference height

    void VisitFields(FieldVisitor& v) override;
    // Screen pixels per UI unit for a screen of this size.
    float ScaleFactor(IntSize screen) const;
};

} // namespace tf
