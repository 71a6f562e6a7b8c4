/*
 * Holds only the component definition; each override in the header forwards to Super.
 */
#include "game/rules/ai/BromTheBasher.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BromTheBasher)

} // namespace tf::game
