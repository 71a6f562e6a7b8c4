#pragma once
// Graphic: the base of every UI component that draws (Image, Label) and can be a pointer target. Its
// canvas draws it in hierarchy order (children over parents, later siblings over earlier ones).
#include "engine/anim/AnimatableProperties.h"
#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"

#include <string>

namespace tf {

class FontCache;
class RectTransform;
class SpriteBatch;
class SpriteLibrary;

// What a graphic draws with.
struct UiDrawContext {
    SpriteBatch& batch;
    FontCache* fonts;       // null when drawing without text support
    SpriteLibrary* sprites; // null when sprites cannot be looked up by name
    Affine2D local;         // the graphic's local space (UI units, y up) -> the batch's space
    float alpha = 1.f;      // the product of the enclosing canvas groups' alpha
    float pixelScale = 1.f; // screen pixels per local UI unit (labels rasterise at this size)
};

class Graphic : public Component, public AnimatableProperties {
    TF_COMPONENT(Graphic, Component)
public:
    Color color = Color::White(); // multiplies the sprite or text; alpha 0 draws nothing
    bool raycastTarget = true;    // whether the pointer can hit it

    void VisitFields(FieldVisitor& v) override;

    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    // The colour a button's state multiplies in (colour tint transition); white when untinted.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }
    // color x state tint x group alpha: what gets drawn.
    Color DrawColor(float groupAlpha) const;

    // Named properties animation clips write: "alpha", "color.r/g/b/a" as floats, "color" as a colour.
    // Returns false for a name it does not know.
    bool SetAnimatedFloat(const std::string& name, float value) override;
    bool SetAnimatedColor(const std::string& name, Color value) override;

    RectTransform* rectTransform() const;

    // Measures content that depends on fonts before the canvas lays out (labels); `fonts` may be null.
    virtual void UpdateGraphicLayout(FontCache* fonts, float pixelScale) {}
    // Draws into ctx.batch in the graphic's local space.
    virtual void DrawGraphic(const UiDrawContext& ctx) = 0;

private:
    Color stateTint_ = Color::White();
};

} // namespace tf
