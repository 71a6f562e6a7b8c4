#pragma once
// Image: a sprite (or a plain colour rectangle when it has none) stretched over its RectTransform.
//  - Simple: the whole sprite; with preserveAspect it keeps the sprite's proportions, centred in the rect.
//  - Sliced: a 9-patch for panels and buttons; `border` (sprite pixels, times borderScale in UI units)
//    keeps the corners unscaled, the edges stretch along one axis, the centre along both.
//  - Filled: part of the sprite by fillAmount (0-1): horizontal from the left, vertical from the bottom, or
//    radial 360 from the top, clockwise.
// A Gradient component next to it recolours the corners.
#include "engine/scene2d/SpriteLibrary.h"
#include "engine/ui/Graphic.h"

#include "engine/core/FieldRanges.h"
#include <string>

namespace tf {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// 9-patch borders in sprite pixels.
struct SliceBorder {
    float left = 0, right = 0, top = 0, bottom = 0;
    void VisitFields(FieldVisitor& v) {
        v("left", left, ranges::kExtent);
        v("right", right, ranges::kExtent);
        v("top", top, ranges::kExtent);
        v("bottom", bottom, ranges::kExtent);
    }
};

} // namespace tf

TF_ENUM_NAMES(tf::ImageType, {"Simple", 0}, {"Sliced", 1}, {"Filled", 2})
TF_ENUM_NAMES(tf::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2})

namespace tf {

class Image : public Graphic {
    TF_COMPONENT(Image, Graphic)
public:
    std::string sprite; // "atlas/frame" in the sprite library; empty: a plain colour rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f; // 0-1, Filled only
    bool preserveAspect = false;
    SliceBorder border;      // Sliced only
    float borderScale = 1.f; // UI units per sprite pixel of the border

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Image>& t);

    // Changes the sprite by name (looked up when drawn) or directly with a frame.
    void SetSprite(const std::string& name);
    void SetSpriteFrame(SpritePtr frame, const std::string& name = "");
    // Drawn instead of the sprite while set (a button's pressed sprite); empty name clears it.
    void SetOverrideSprite(const std::string& name);
    const std::string& OverrideSprite() const { return overrideSprite_; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod m) {
        fillMethod = m;
        type = ImageType::Filled;
    }
    void SetType(ImageType t) { type = t; }

    // The frame that would be drawn now, looked up in `library` (or SpriteLibrary::Current()); null for a
    // plain rectangle or a sprite that does not exist.
    SpritePtr ResolveSprite(SpriteLibrary* library = nullptr);

    bool SetAnimatedFloat(const std::string& name, float value) override;
    void DrawGraphic(const UiDrawContext& ctx) override;

private:
    SpritePtr frame_;            // resolved `sprite`
    std::string frameName_;      // the name frame_ was resolved from
    std::string overrideSprite_; // drawn instead of `sprite` while set
    SpritePtr overrideFrame_;
    std::string overrideFrameName_;
};

} // namespace tf
