/*
 * Defines the ProbeUnit component in one place, as several tests include the fixture header.
 */
#include "SpellFixture.h"

namespace tf::game::testing {

TF_DEFINE_COMPONENT(ProbeUnit)

} // namespace tf::game::testing
