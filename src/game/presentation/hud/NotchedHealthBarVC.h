#pragma once
// NotchedHealthBarVC: the notch overlay of a base health bar. For a maximum health it paints a texture at
// twice the image's size with a big notch every `bigNotchHealth` and a small one every `smallNotchHealth`,
// centred on each multiple and hanging down from the top edge (big ones over small ones), and shows it on
// its own image. Bars with a maximum above `crowdedHealthThreshold` switch to the narrower crowded widths
// for the rest of the match.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
class RuntimeTexture;
} // namespace tf

namespace tf::game {

class NotchedHealthBarVC : public Component {
    TF_COMPONENT(NotchedHealthBarVC, Component)
public:
    Ref<Image> notchImage;    // looked up on the object when created
    bool rightToLeft = false; // mirrors the notches (a bar that empties towards the other side)
    int pixelWidth = 0;       // texture size, set when created
    int pixelHeight = 0;
    std::shared_ptr<RuntimeTexture> baseTexture; // the last generated texture
    Color notchColor = Color::Black();
    Color notchColorSmall = Color::Black();
    float notchWidthSmall = 2; // texture pixels
    float notchWidthBig = 4;
    float notchHeightSmall = 0; // texture pixels, computed when created
    float notchHeightBig = 0;
    float notchPercHeightSmall = 0.05f; // of twice the image's WIDTH (see Awake)
    float notchPercHeightBig = 0.5f;    // of twice the image's height
    int crowdedHealthThreshold = 10000;
    float crowdedNotchWidthSmall = 1;
    float crowdedNotchWidthBig = 2;
    int smallNotchHealth = 100; // health between two small notches
    int bigNotchHealth = 500;   // health between two big notches

    void VisitFields(FieldVisitor& v) override;
    // Finds and enables the image and sizes the texture from it.
    void Awake() override;

    // Repaints the notches for a new maximum health and shows them.
    void UpdateForNewMaxHealth(int maxHealth);

    // Throws DataError naming `file` and the field under `path` for notch steps that are not above 0.
    void Validate(const std::string& file, const std::string& path) const;
};

} // namespace tf::game
