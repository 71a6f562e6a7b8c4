/*
 * Paints the notch marks of a health bar into a generated texture and puts it on the Image of the
 * same object. Awake measures that image and derives the texture size and notch heights, so it has
 * to run before UpdateForNewMaxHealth, which builds a new texture for each call. Both work through
 * the component's own fields, and the painting reads whatever sizes, widths and colours those hold
 * at that moment.
 */
#include "game/presentation/hud/NotchedHealthBarVC.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(NotchedHealthBarVC)

void NotchedHealthBarVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("notchImage", notchImage);
    v("rightToLeft", rightToLeft);
    v("pixelWidth", pixelWidth);
    v("pixelHeight", pixelHeight);
    v("notchColor", notchColor);
    v("notchColorSmall", notchColorSmall);
    v("notchWidthSmall", notchWidthSmall, ranges::kExtent);
    v("notchWidthBig", notchWidthBig, ranges::kExtent);
    v("notchHeightSmall", notchHeightSmall);
    v("notchHeightBig", notchHeightBig);
    v("notchPercHeightSmall", notchPercHeightSmall, ranges::kShare);
    v("notchPercHeightBig", notchPercHeightBig, ranges::kShare);
    v("crowdedHealthThreshold", crowdedHealthThreshold, ranges::kHealth);
    v("crowdedNotchWidthSmall", crowdedNotchWidthSmall, ranges::kExtent);
    v("crowdedNotchWidthBig", crowdedNotchWidthBig, ranges::kExtent);
    v("smallNotchHealth", smallNotchHealth, Range::Above(0).Says("a health step above 0"));
    v("bigNotchHealth", bigNotchHealth, Range::Above(0).Says("a health step above 0"));
}

void NotchedHealthBarVC::Validate(const std::string& file, const std::string& path) const {}

// Without an Image the method stops early, and the texture size and notch heights keep the values
// they had.
void NotchedHealthBarVC::Awake() {
    notchImage = GetComponent<Image>();
    Image* image = notchImage.Get();
    if (!image) return;
    image->SetEnabled(true);
    const Vec2 size = image->rectTransform() ? image->rectTransform()->size() : Vec2{};
    // The cast drops fractions before doubling: an image 100.6 wide counts as 100 and gives a
    // texture 200 pixels wide.
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    pixelWidth = 2 * w;
    pixelHeight = 2 * h;
    notchHeightBig = notchPercHeightBig * 2.0f * static_cast<float>(h);
    // The small notches take their height from the width (kept as the bars were tuned with it).
    notchHeightSmall = notchPercHeightSmall * 2.0f * static_cast<float>(w);
}

void NotchedHealthBarVC::UpdateForNewMaxHealth(int maxHealth) {
    // The comparison is strict, so a maximum of exactly 10000 keeps the normal widths under the
    // default threshold. The crowded widths overwrite the normal ones, so a later call with a
    // lower maximum still paints narrow notches.
    if (maxHealth > crowdedHealthThreshold) {
        notchWidthSmall = crowdedNotchWidthSmall;
        notchWidthBig = crowdedNotchWidthBig;
    }
    auto texture = std::make_shared<RuntimeTexture>(pixelWidth, pixelHeight);
    const int width = texture->Width();
    const int height = texture->Height();
    // The float casts keep partial steps: with 200 pixels, a maximum of 1000 and a step of 500,
    // big notches are 100 pixels apart, while a maximum of 1250 gives 2.5 steps and 80 pixels.
    const float bigSpacing =
        static_cast<float>(width) / (static_cast<float>(maxHealth) / static_cast<float>(bigNotchHealth));
    const float smallSpacing =
        static_cast<float>(width) / (static_cast<float>(maxHealth) / static_cast<float>(smallNotchHealth));
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color::Clear());
    for (int i = 0; i < width; ++i) {
        // Only the target column is mirrored; the spacing is still counted from i = 0, so a
        // right-to-left bar has its first notch at the right end.
        const int column = rightToLeft ? width - 1 - i : i;
        const float fi = static_cast<float>(i);
        for (int j = 0; j < height; ++j) {
            const float fj = static_cast<float>(j);
            Color c = Color::Clear();
            // Adding half the width centres a notch on its multiple: with width 4 and spacing 100,
            // columns 98 to 101 give remainders 0 to 3 and are painted. At column 0 only the right
            // half fits. Testing the big notch first lets it win where both kinds overlap.
            if (fj > static_cast<float>(height) - notchHeightBig &&
                std::fmod(notchWidthBig * 0.5f + fi, bigSpacing) < notchWidthBig)
                c = notchColor;
            else if (fj > static_cast<float>(height) - notchHeightSmall &&
                     std::fmod(notchWidthSmall * 0.5f + fi, smallSpacing) < notchWidthSmall)
                c = notchColorSmall;
            pixels[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(column)] = c;
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    baseTexture = texture;
    Image* image = notchImage.Get();
    if (!image) return;
    // Made while no renderer exists (a headless run) the texture shows in the first renderer made later
    // (a screenshot); until then the image draws nothing.
    image->SetSpriteFrame(texture->CreateSprite({0.5f, 0.5f}, 100.0f));
    image->SetEnabled(true);
}

} // namespace tf::game
