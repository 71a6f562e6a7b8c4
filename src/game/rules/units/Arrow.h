#pragma once
// Arrow: launched at a random angle between minShotAngle and maxShotAngle, flying straight (no gravity). It
// sticks in whatever stops it (an enemy unit, the ground or a base) and rides along with it, stays visible
// for timeTilFade seconds, fades over fadeTime seconds and then goes.
#include "game/rules/units/Projectile.h"

namespace tf::game {

class Arrow : public Projectile {
    TF_COMPONENT(Arrow, Projectile)
public:
    float minShotAngle = 90; // degrees from straight down towards the enemy (90 flies level)
    float maxShotAngle = 90;
    float timeTilFade = 2; // seconds a stuck arrow stays before it fades
    float fadeTime = 1;    // seconds of the fade
    float elapsedTime = 0; // seconds since the flight ended
    bool fading = false;

    void VisitFields(FieldVisitor& v) override;

    void Setup(float _damage, BaseUnit* newSender, bool isAI, float _speed) override;
    // The flight, then the wait and the fade once it is stuck.
    void Update() override;
    // Sticks in the enemy unit, the ground or the base it touched, then hits or lands.
    void OnTriggerEnter2D(Collider2D& col) override;
};

} // namespace tf::game
