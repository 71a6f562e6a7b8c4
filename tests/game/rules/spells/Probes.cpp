#include "SpellFixture.h"

namespace tf::game::testing {

TF_DEFINE_COMPONENT(ProbeUnit)
TF_DEFINE_COMPONENT(EffectProbe)

} // namespace tf::game::testing
