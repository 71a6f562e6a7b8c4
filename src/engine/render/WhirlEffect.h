#pragma once
#include "engine/core/Math.h"
#include "engine/render/PostEffect.h"
#include "engine/render/SpriteBatch.h"

#include <vector>

namespace tf {

// Twirl distortion: the captured picture is drawn as a grid mesh whose vertices inside `radius` are turned
// about the centre by angle * (1 - r / radius)^2, so the middle turns most and the rim not at all.
class WhirlEffect : public PostEffect {
public:
    // `columns` x `rows` grid cells (finer = smoother swirl).
    WhirlEffect(RenderDevice& device, int columns, int rows);

    // Degrees at the centre; positive turns clockwise on screen.
    void SetAngle(float degrees) { angle_ = degrees; }
    float Angle() const { return angle_; }
    // Centre as 0-1 of the screen from its top-left.
    void SetCentre(Vec2 normalised) { centre_ = normalised; }
    // Radius as a fraction of the screen height.
    void SetRadius(float fractionOfHeight) { radius_ = fractionOfHeight; }

    void Draw(SpriteBatch& batch) override;

private:
    int columns_;
    int rows_;
    float angle_ = 0.0f;
    Vec2 centre_{0.5f, 0.5f};
    float radius_ = 0.5f;
    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tf
