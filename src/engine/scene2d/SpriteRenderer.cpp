/*
 * Draws one sprite chosen by name or handed over as a frame, and reports its size and world
 * bounds. Drawing and measuring both go through Resolve, which keeps the frame in frame_ along
 * with the name it belongs to in resolvedName_. Writing a new name to the sprite field is
 * therefore enough: the mismatch makes the next Resolve look it up.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteBatch.h"

namespace tf {

TF_DEFINE_COMPONENT(SpriteRenderer)

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("sprite", sprite);
    v("color", color);
    v("hidden", hidden);
    v("flipX", flipX);
    v("flipY", flipY);
}

// A kept library frame would stop its atlas from being released while this renderer is disabled. A
// frame handed in by the game stays, as its name need not be known to the library.
void SpriteRenderer::OnDisable() {
    Super::OnDisable();
    if (runtimeFrame_) return;
    frame_.reset();
    resolvedName_.clear();
}

void SpriteRenderer::SetSprite(const std::string& fullName) {
    sprite = fullName;
    runtimeFrame_ = false;
    frame_.reset();
    resolvedName_.clear();
    Resolve(SpriteLibrary::Current());
}

// Storing the name in both places makes Resolve return this frame without asking the library,
// until sprite changes.
void SpriteRenderer::SetSprite(SpritePtr frame, const std::string& name) {
    sprite = name;
    frame_ = std::move(frame);
    resolvedName_ = name;
    runtimeFrame_ = true;
}

SpritePtr SpriteRenderer::Resolve(SpriteLibrary* library) const {
    // Comes before the empty-name check, so a frame handed over with no name is still found.
    if (frame_ && resolvedName_ == sprite) return frame_;
    if (sprite.empty()) {
        frame_.reset();
        resolvedName_.clear();
        return nullptr;
    }
    // Nothing is stored without a library, so a later call that has one can still look the name
    // up.
    if (!library) return nullptr;
    runtimeFrame_ = false;
    frame_ = library->Find(sprite);
    resolvedName_ = sprite; // a missing name is looked up (and logged) once, not every frame
    return frame_;
}

SpritePtr SpriteRenderer::Frame() const {
    return Resolve(SpriteLibrary::Current());
}

Vec2 SpriteRenderer::SpriteSize() const {
    const SpritePtr f = Frame();
    if (!f) return {};
    const Vec2 s = f->SizeInUnits();
    return {s.x, s.y};
}

Bounds SpriteRenderer::GetBounds() const {
    const Vec3 origin = HasGameObject() ? transform().position() : Vec3{};
    const SpritePtr f = Frame();
    if (!f) return {origin, {}};
    const Vec2 size = f->SizeInUnits();
    // Corners are measured from the pivot: a 2 x 1 sprite with a centred pivot starts at (-1,
    // -0.5).
    const float left = -f->pivot.x * size.x, bottom = -f->pivot.y * size.y;
    const Affine2D m = WorldAffine();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : {Vec2{left, bottom},
                   {left + size.x, bottom},
                   {left, bottom + size.y},
                   {left + size.x, bottom + size.y}}) {
        // All four corners are transformed because rotation can make any of them the extreme; that
        // sprite turned by 90 degrees gets a box 1 wide and 2 high.
        const Vec2 w = m.Apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, origin.z}, {hi.x, hi.y, origin.z});
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (hidden) return;
    const SpritePtr f = Resolve(&ctx.sprites);
    if (!f) return;
    Affine2D m = WorldAffine();
    // Multiplied on the right, the flip acts in the sprite's own space, so it mirrors about the
    // pivot before the object's rotation and position apply.
    if (flipX || flipY) m = m * Affine2D::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    ctx.batch.DrawSprite(*f, m, color);
}

// Draw reads color on each call, so an animated tint needs no new Resolve.
bool SpriteRenderer::SetAnimatedFloat(const std::string& name, float value) {
    return SetColorChannel(color, name, value);
}

bool SpriteRenderer::SetAnimatedColor(const std::string& name, Color value) {
    return SetWholeColor(color, name, value);
}

} // namespace tf
