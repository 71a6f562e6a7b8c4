#pragma once
// CanvasScaler: the scale of a screen-space canvas. The layout is designed on a reference canvas and scaled
// by the screen height (matchHeight 1), by the width (0), or between the two in log space. With keepWidth,
// a screen narrower than the reference's aspect (a portrait or 4:3 window) scales by its width instead, so
// the whole reference width stays on screen and corner groups do not slide over each other.
#include "engine/core/Component.h"
#include "engine/render/IntSize.h"

namespace tf {

class CanvasScaler : public Component {
    TF_COMPONENT(CanvasScaler, Component)
public:
    Vec2 referenceResolution{1136.f, 640.f}; // the design canvas of the game's layouts, in UI units
    float matchHeight = 1.f;                 // 1: scale = screen height / reference height
    bool keepWidth = false;                  // never scale past screen width / reference width

    void VisitFields(FieldVisitor& v) override;
    // Screen pixels per UI unit for a screen of this size.
    float ScaleFactor(IntSize screen) const;
};

} // namespace tf
