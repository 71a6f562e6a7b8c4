/*
 * Draws the picture in target_ as a grid of triangles whose vertices are turned about a centre
 * while their texture coordinates stay put, which twists the picture. The constructor builds the
 * index list once, and each Draw refills the vertices in the row-major order those indices rely
 * on.
 */
#include "engine/render/WhirlEffect.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf {

// At least one cell each way keeps the divisions in Draw valid. A row has columns_ + 1 vertices:
// with 2 columns, cell (1, 0) has i = 1 and gives triangles 1, 2, 5 and 1, 5, 4.
WhirlEffect::WhirlEffect(RenderDevice& device, int columns, int rows)
    : PostEffect(device), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)) {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const int i = y * (columns_ + 1) + x;
            for (int k : {i, i + 1, i + columns_ + 2, i, i + columns_ + 2, i + columns_ + 1})
                indices_.push_back(k);
        }
    }
}

void WhirlEffect::Draw(SpriteBatch& batch) {
    if (!target_) return;
    const float w = static_cast<float>(target_->Width());
    const float h = static_cast<float>(target_->Height());
    const Vec2 c{centre_.x * w, centre_.y * h};
    const float radius = radius_ * h;
    const float maxTurn = angle_ * std::numbers::pi_v<float> / 180.0f;

    vertices_.clear();
    for (int y = 0; y <= rows_; ++y) {
        for (int x = 0; x <= columns_; ++x) {
            // Whole-pixel grid lines: SDL's software path draws an unturned cell as a rectangle copy, and
            // fractional edges there round into one-pixel seams.
            Vec2 p{std::round(static_cast<float>(x) * w / static_cast<float>(columns_)),
                   std::round(static_cast<float>(y) * h / static_cast<float>(rows_))};
            // Taken from the rounded position before the turn, so an unturned vertex shows exactly
            // the pixel it lies on.
            const Vec2 uv{p.x / w, p.y / h};
            const Vec2 d = p - c;
            const float r = std::sqrt(d.x * d.x + d.y * d.y);
            // The radius test also keeps a zero radius out of the division below.
            if (radius > 0.0f && r < radius) {
                const float falloff = 1.0f - r / radius;
                // Halfway to the rim falloff is 0.5, so an angle of 90 degrees turns the vertex by
                // 22.5.
                const float turn = maxTurn * falloff * falloff;
                const float cs = std::cos(turn);
                const float sn = std::sin(turn);
                p = {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
            }
            vertices_.push_back({p, uv, Color::White()});
        }
    }
    // The vertices are already screen pixels, so the caller's view must not apply to them; it is
    // put back afterwards.
    const Affine2D view = batch.View();
    batch.SetView(Affine2D::Identity());
    batch.DrawMesh(target_.get(), vertices_, indices_, Affine2D::Identity(), Color::White());
    batch.Flush();
    batch.SetView(view);
}

} // namespace tf
