/*
 * Holds just the component definition; the data is handled in the header.
 */
#include "game/rules/units/AnimationProbability.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AnimationProbability)

} // namespace tf::game
