#pragma once
// PlaneLandEffect: the modern age's sky effect. After `delay` seconds a distant plane (a template carrying a
// PlaneBackgroundEffect) appears at spawnPoint, as a child of this object, and flies its course.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

class PlaneLandEffect : public WorldSpellBackgroundEffect {
    TF_COMPONENT(PlaneLandEffect, WorldSpellBackgroundEffect)
public:
    float delay = 0; // seconds from the start of the effect to the launch
    Ref<GameObject> plane;
    Ref<GameObject> spawnPoint;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<PlaneLandEffect>& t);
    void PlayEffect() override;
    void LaunchPlane();
};

} // namespace tf::game
