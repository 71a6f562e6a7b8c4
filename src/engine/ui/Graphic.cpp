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

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * stateTint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::SetAnimatedFloat(const std::string& name, float value) {
    if (name == "alpha" || name == "color.a")
        color.a = value;
    else if (name == "color.r")
        color.r = value;
    else if (name == "color.g")
        color.g = value;
    else if (name == "color.b")
        color.b = value;
    else
        return false;
    return true;
}

bool Graphic::SetAnimatedColor(const std::string& name, Color value) {
    if (name != "color") return false;
    color = value;
    return true;
}

RectTransform* Graphic::rectTransform() const {
    return HasGameObject() ? GetComponent<RectTransform>() : nullptr;
}

} // namespace tf
