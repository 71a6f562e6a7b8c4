#pragma once
// WorldSpellBackgroundEffect: the base of the sky effects an age's scenery plays when a special spell is cast
// (a reddening or darkening sky, glowing pyramid tops, a moon laser, a distant plane). Its per-frame step and
// both PlayEffect forms do nothing here; each kind overrides what it uses. A replay while an effect is
// running restarts its clock.
#include "engine/core/Component.h"

namespace tf::game {

class WorldSpellBackgroundEffect : public Component {
    TF_COMPONENT(WorldSpellBackgroundEffect, Component)
public:
    static void DeclareOperations(OpTable<WorldSpellBackgroundEffect>& t);

    void Update() override {}
    // Starts (or restarts) the effect.
    virtual void PlayEffect() {}
    // Starts the effect tinted with `newColor` (no kind uses it yet).
    virtual void PlayEffect(Color newColor) { (void)newColor; }
};

} // namespace tf::game
