#pragma once
// SlideInFromEdge: a menu that slides in from the edge it belongs to whenever it is shown. On showing, its
// layout rectangle starts `offset` UI units away from its place and eases back over `duration` seconds of
// real time (menus open while the game is paused). Hidden mid-slide, it is put back at its place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tf::game {

class SlideInFromEdge : public Component {
    TF_COMPONENT(SlideInFromEdge, Component)
public:
    Vec2 offset{0, 0};      // UI units from the resting place at the start of the slide
    float duration = 0.25f; // seconds, unscaled

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The eased share of the way travelled after `elapsed` seconds: 0 at the start, 1 from `duration` on.
    float Progress(float elapsed) const;
    bool Sliding() const { return sliding_; }

private:
    void Apply(float progress);
    Vec2 home_{};
    bool sliding_ = false;
    float elapsed_ = 0;
};

} // namespace tf::game
