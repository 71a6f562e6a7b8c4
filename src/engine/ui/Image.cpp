/*
 * Draws one UI rectangle, textured or plain, as a triangle mesh. Drawing resolves the current
 * sprite name to a frame, fits the rectangle, lets a mesh builder collect vertices for the chosen
 * image type and submits them to the batch in a single call. Setters only store names or values,
 * so a changed name takes effect at the next resolve. The resolved frames are kept with the names
 * they came from, and a mismatch between the two is what triggers a fresh lookup.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldRanges.h"
#include <cmath>
#include <vector>

namespace tf {

TF_DEFINE_COMPONENT(Image)

void Image::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("sprite", sprite);
    v("imageType", type);
    v("fillMethod", fillMethod);
    v("fillAmount", fillAmount, ranges::kShare);
    v("preserveAspect", preserveAspect);
    v("border", border);
    v("borderScale", borderScale, ranges::kFactor);
}

void Image::DeclareOperations(OpTable<Image>& t) {
    t.Add("SetSprite", static_cast<void (Image::*)(const std::string&)>(&Image::SetSprite));
    t.Add("SetFillAmount", &Image::SetFillAmount);
    // Text that does not parse as a hex colour leaves the current colour as it was.
    t.Add("SetColor", [](Image& img, const OpArg& a) {
        Color c;
        if (Color::FromHex(a.AsString().c_str(), c)) img.color = c;
    });
}

void Image::SetSprite(const std::string& name) {
    sprite = name;
}

// Storing the same name in both places makes ResolveSprite return this frame without asking a
// library, even when the name is empty. A later SetSprite with a different name stops the match,
// and the frame is no longer used.
void Image::SetSpriteFrame(SpritePtr frame, const std::string& name) {
    sprite = name;
    frame_ = std::move(frame);
    frameName_ = name;
}

void Image::SetOverrideSprite(const std::string& name) {
    overrideSprite_ = name;
}

SpritePtr Image::ResolveSprite(SpriteLibrary* library) {
    if (!library) library = SpriteLibrary::Current();
    auto lookup = [&](const std::string& name, SpritePtr& cached, std::string& cachedName) -> SpritePtr {
        if (name.empty()) return nullptr;
        // Only a found frame counts as cached. A failed lookup is repeated on the next call, so a
        // sprite that the library gains later still appears.
        if (cached && cachedName == name) return cached;
        if (!library) return nullptr;
        cached = library->Find(name);
        cachedName = name;
        return cached;
    };
    // An override that cannot be found falls through to the normal sprite instead of blanking the
    // image.
    if (!overrideSprite_.empty())
        if (SpritePtr f = lookup(overrideSprite_, overrideFrame_, overrideFrameName_)) return f;
    // This must come before the lookup, which rejects empty names and would lose a frame that was
    // set directly without one.
    if (frame_ && frameName_ == sprite) return frame_;
    return lookup(sprite, frame_, frameName_);
}

bool Image::SetAnimatedFloat(const std::string& name, float value) {
    if (name == "fillAmount") {
        SetFillAmount(value);
        return true;
    }
    return Super::SetAnimatedFloat(name, value);
}

namespace {

struct MeshBuilder {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    FloatRect rect; // the image's full rect, for the gradient
    const Gradient* gradient = nullptr;

    // Returns the new vertex's index for use in Triangle. The gradient is sampled by position
    // within the full rect, so a partly filled image shows only its part of the gradient, not a
    // squeezed copy. A zero-sized axis uses fraction 0 to avoid dividing by zero.
    int Add(Vec2 p, Vec2 uv) {
        MeshVertex v;
        v.position = p;
        v.uv = uv;
        if (gradient) {
            const float fx = rect.w != 0 ? (p.x - rect.x) / rect.w : 0.f;
            const float fy = rect.h != 0 ? (p.y - rect.y) / rect.h : 0.f;
            v.colour = gradient->ColorAt(fx, fy);
        }
        vertices.push_back(v);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

// The sprite's texture coordinates: u0/u1 left/right, v0 top, v1 bottom (texture v runs down).
struct Uv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

} // namespace

void Image::DrawGraphic(const UiDrawContext& ctx) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a <= 0.f) return;
    SpritePtr frame = ResolveSprite(ctx.sprites);
    // A run-time sprite whose texture has no GPU copy yet (painted before any renderer existed) shows
    // nothing rather than a plain rectangle; it appears once a renderer takes the texture.
    if (frame && !frame->texture) return;
    const Texture* texture = frame ? frame->texture.get() : nullptr;
    Uv uv;
    float spriteW = 1, spriteH = 1;
    if (texture) {
        const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        uv = {frame->source.x / tw, frame->source.y / th, frame->source.Right() / tw,
              frame->source.Bottom() / th};
        spriteW = frame->source.w;
        spriteH = frame->source.h;
    }

    FloatRect r = rt->rect();
    // Shrinks the longer side and centres the result. A square sprite in a 200x100 rect has aspect
    // 1, and 2 > 1, so the width becomes 100 and x moves right by 50.
    if (preserveAspect && texture && type != ImageType::Sliced && r.w > 0 && r.h > 0 && spriteH > 0) {
        const float aspect = spriteW / spriteH;
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }

    MeshBuilder mb;
    mb.rect = r;
    mb.gradient = GetComponent<Gradient>();
    if (mb.gradient && !mb.gradient->enabled()) mb.gradient = nullptr;
    auto uvAt = [&](Vec2 p) -> Vec2 {
        const float fx = r.w != 0 ? (p.x - r.x) / r.w : 0.f;
        const float fy = r.h != 0 ? (p.y - r.y) / r.h : 0.f;
        // The v ends are swapped because y runs up in the rect while v runs down in the texture.
        return {Lerp(uv.u0, uv.u1, fx), Lerp(uv.v1, uv.v0, fy)};
    };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        const int a = mb.Add({x0, y1}, uvAt({x0, y1}));
        const int b = mb.Add({x1, y1}, uvAt({x1, y1}));
        const int c = mb.Add({x1, y0}, uvAt({x1, y0}));
        const int d = mb.Add({x0, y0}, uvAt({x0, y0}));
        mb.Triangle(a, b, c);
        mb.Triangle(a, c, d);
    };

    const float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    if (type == ImageType::Filled) {
        const float f = Clamp01(fillAmount);
        if (f <= 0.f) return;
        if (fillMethod == FillMethod::Horizontal) {
            // Since uvAt still measures against the whole rect, a partial quad crops the sprite
            // rather than squashing it.
            quad(x0, y0, x0 + r.w * f, y1);
        } else if (fillMethod == FillMethod::Vertical) {
            quad(x0, y0, x1, y0 + r.h * f);
        } else {
            // A fan around the centre from 12 o'clock, clockwise, through the rect's corners.
            const Vec2 c{x0 + r.w * 0.5f, y0 + r.h * 0.5f};
            const float hw = r.w * 0.5f, hh = r.h * 0.5f;
            // Casts a ray from the centre and stops at the nearer of the side and the top or
            // bottom edge. Sine drives x and cosine y, so 0 degrees points up and angles grow
            // clockwise. The 1e-6 tests skip an edge the ray runs parallel to.
            auto edgePoint = [&](float degrees) -> Vec2 {
                const float rad = degrees * kDeg2Rad;
                const float dx = std::sin(rad), dy = std::cos(rad);
                float t = 1e30f;
                if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
                if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
                return {c.x + dx * t, c.y + dy * t};
            };
            const float end = f * 360.f;
            // Angle from straight up to the top right corner. A 200x100 rect gives atan2(100, 50),
            // about 63.4 degrees; at fill 0.5 the angles are 0, 63.4, 116.6 and 180, making three
            // triangles.
            const float corner = std::atan2(hw, hh) * kRad2Deg;
            std::vector<float> angles{0.f};
            // The corners are listed in ascending order, which the fan relies on. Without them, a
            // triangle would cut straight across a corner of the rect.
            for (float a : {corner, 180.f - corner, 180.f + corner, 360.f - corner})
                if (a > 0.f && a < end) angles.push_back(a);
            angles.push_back(end);
            const int centre = mb.Add(c, uvAt(c));
            int prev = mb.Add(edgePoint(angles[0]), uvAt(edgePoint(angles[0])));
            for (size_t i = 1; i < angles.size(); ++i) {
                const Vec2 p = edgePoint(angles[i]);
                const int cur = mb.Add(p, uvAt(p));
                mb.Triangle(centre, prev, cur);
                prev = cur;
            }
        }
    } else if (type == ImageType::Sliced && texture) {
        const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        float bl = border.left * borderScale, br = border.right * borderScale;
        float bt = border.top * borderScale, bb = border.bottom * borderScale;
        // A rect smaller than its borders shrinks them in proportion.
        if (bl + br > r.w && bl + br > 0) {
            // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
            // middle column has no width.
            const float k = r.w / (bl + br);
            bl *= k;
            br *= k;
        }
        if (bt + bb > r.h && bt + bb > 0) {
            const float k = r.h / (bt + bb);
            bt *= k;
            bb *= k;
        }
        float xs[4] = {x0, x0 + bl, x1 - br, x1};
        float ys[4] = {y0, y0 + bb, y1 - bt, y1};
        // The software renderer fills each axis-aligned patch on its own, truncating its position and size
        // to whole pixels, so patches meeting at a fractional pixel leave a hairline between them. Put every
        // slice line on a whole screen pixel when the image is drawn unrotated.
        const Affine2D toScreen = ctx.batch.View() * ctx.local;
        // Zero b and c mean no rotation or skew, so x and y can be rounded separately; a and d are
        // divisors and must not be near zero. With a = 2 and tx = 0.5, x = 10 lands on 20.5,
        // rounds to 21 and becomes 10.25.
        if (std::fabs(toScreen.b) < 1e-6f && std::fabs(toScreen.c) < 1e-6f && std::fabs(toScreen.a) > 1e-6f &&
            std::fabs(toScreen.d) > 1e-6f)
            for (int i = 0; i < 4; ++i) {
                xs[i] = (std::round(toScreen.a * xs[i] + toScreen.tx) - toScreen.tx) / toScreen.a;
                ys[i] = (std::round(toScreen.d * ys[i] + toScreen.ty) - toScreen.ty) / toScreen.d;
            }
        // Texture cuts use the unscaled border in sprite pixels, so a scaled or shrunk corner
        // still shows its whole piece of the sprite. The vs entries run bottom to top to pair with
        // ys.
        const float us[4] = {uv.u0, uv.u0 + border.left / tw, uv.u1 - border.right / tw, uv.u1};
        const float vs[4] = {uv.v1, uv.v1 - border.bottom / th, uv.v0 + border.top / th, uv.v0};
        int idx[4][4];
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                idx[j][i] = mb.Add({xs[i], ys[j]}, {us[i], vs[j]});
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Each cell is split along the same diagonal and in the same vertex order as quad,
                // with row j + 1 being the upper one.
                mb.Triangle(idx[j + 1][i], idx[j + 1][i + 1], idx[j][i + 1]);
                mb.Triangle(idx[j + 1][i], idx[j][i + 1], idx[j][i]);
            }
    } else {
        // Also reached by a Sliced image without a texture, which has no pixels to cut borders
        // from.
        quad(x0, y0, x1, y1);
    }
    ctx.batch.DrawMesh(texture, mb.vertices, mb.indices, ctx.local, tint);
}

} // namespace tf
