#pragma once
// SpriteRenderer: draws one sprite frame at its object's full world transform, tinted by `color`.
// Effect clips drive its colour (see SetAnimatedFloat). The colour is unclamped (a fade may push alpha to 2
// and back); only the drawn vertices are clamped.
#include <string>

#include "engine/anim/AnimatableProperties.h"
#include "engine/scene2d/Bounds.h"
#include "engine/scene2d/Renderer.h"
#include "engine/scene2d/SpriteLibrary.h"

namespace tf {

class SpriteRenderer : public Renderer, public AnimatableProperties {
    TF_COMPONENT(SpriteRenderer, Renderer)
public:
    // "atlasName/frameName" (see SpriteLibrary). Writing the field directly is fine: it is looked up again
    // when it changes.
    std::string sprite;
    Color color = Color::White();
    bool hidden = false; // skipped when drawing (the object keeps running)
    bool flipX = false;  // mirrors about the pivot, on top of the transform
    bool flipY = false;

    void VisitFields(FieldVisitor& v) override;
    void Draw(RenderContext& ctx) override;
    // A disabled renderer lets go of a frame it looked up by name (it looks it up again when drawn), so a
    // hidden object does not keep its atlas loaded (SpriteLibrary releases idle atlases).
    void OnDisable() override;

    // Clips fade and tint a sprite through "alpha", "color" and "color.r/g/b/a".
    bool SetAnimatedFloat(const std::string& name, float value) override;
    bool SetAnimatedColor(const std::string& name, Color value) override;

    // Swaps the sprite by name (resolved now when a sprite library exists, else at the next draw).
    void SetSprite(const std::string& fullName);
    // Uses a frame made at run time (RuntimeTexture::CreateSprite); `name` is only for state dumps.
    void SetSprite(SpritePtr frame, const std::string& name = "(runtime)");
    // The current frame, or null when the name does not resolve (or nothing can resolve it yet).
    SpritePtr Frame() const;

    // The drawn quad's world-space bounding box (the object's position with zero size without a frame).
    Bounds GetBounds() const;
    // The frame's size in world units before the transform's scale.
    Vec2 SpriteSize() const;

private:
    SpritePtr Resolve(SpriteLibrary* library) const;

    mutable SpritePtr frame_;
    mutable std::string resolvedName_;  // the sprite name frame_ belongs to
    mutable bool runtimeFrame_ = false; // frame_ was handed over (SetSprite(SpritePtr)), not looked up
};

} // namespace tf
