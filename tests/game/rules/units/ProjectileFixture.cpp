/*
 * Defines the DamageProbe component that the header declares for the tests.
 */
#include "ProjectileFixture.h"

namespace tf::game::testing {

TF_DEFINE_COMPONENT(DamageProbe)

} // namespace tf::game::testing
