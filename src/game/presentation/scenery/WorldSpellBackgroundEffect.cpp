/*
 * Exposes the PlayEffect form without a colour by name; the call is virtual, so a derived kind's
 * override runs.
 */
#include "game/presentation/scenery/WorldSpellBackgroundEffect.h"

namespace tf::game {

TF_DEFINE_COMPONENT(WorldSpellBackgroundEffect)

void WorldSpellBackgroundEffect::DeclareOperations(OpTable<WorldSpellBackgroundEffect>& t) {
    t.Add("PlayEffect", [](WorldSpellBackgroundEffect& e, const OpArg&) { e.PlayEffect(); });
}

} // namespace tf::game
