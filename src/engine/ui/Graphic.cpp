/*
 * Holds the colour rules shared by UI graphics and routes animated values into the base colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tf {

TF_DEFINE_COMPONENT(Graphic)

void Graphic::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("color", color);
    v("raycastTarget", raycastTarget);
}

// Works on a copy, so fading leaves the stored colour alone: alpha 0.8 under a white tint and
// group alpha 0.5 gives 0.4.
Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * stateTint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::SetAnimatedFloat(const std::string& name, float value) {
    return SetColorChannel(color, name, value);
}

bool Graphic::SetAnimatedColor(const std::string& name, Color value) {
    return SetWholeColor(color, name, value);
}

RectTransform* Graphic::rectTransform() const {
    return HasGameObject() ? GetComponent<RectTransform>() : nullptr;
}

} // namespace tf
