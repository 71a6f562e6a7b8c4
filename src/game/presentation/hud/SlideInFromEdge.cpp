#include "game/presentation/hud/SlideInFromEdge.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SlideInFromEdge)

void SlideInFromEdge::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("offset", offset, ranges::kCoordinate);
    v("duration", duration, ranges::kSeconds);
}

float SlideInFromEdge::Progress(float elapsed) const {
    if (duration <= 0 || elapsed >= duration) return 1.0f;
    const float t = elapsed < 0 ? 0.0f : elapsed / duration;
    const float rest = 1.0f - t;
    return 1.0f - rest * rest * rest; // ease out: fast from the edge, settling at the place
}

void SlideInFromEdge::OnEnable() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // The resting place is where the rectangle is when shown (it may have been moved while hidden).
    home_ = rect->anchoredPosition;
    elapsed_ = 0;
    sliding_ = true;
    Apply(0);
}

void SlideInFromEdge::OnDisable() {
    // A slide cut short by hiding leaves the rectangle at its resting place.
    if (sliding_) Apply(1);
    sliding_ = false;
}

void SlideInFromEdge::Update() {
    if (!sliding_) return;
    elapsed_ += Time::UnscaledDeltaTime();
    const float p = Progress(elapsed_);
    Apply(p);
    if (p >= 1.0f) sliding_ = false;
}

void SlideInFromEdge::Apply(float progress) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float away = 1.0f - progress;
    rect->SetAnchoredPosition(Vec2{home_.x + offset.x * away, home_.y + offset.y * away});
}

} // namespace tf::game
