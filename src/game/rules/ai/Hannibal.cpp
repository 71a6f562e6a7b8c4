/*
 * Registers the component, whose behaviour comes whole from the base script.
 */
#include "game/rules/ai/Hannibal.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Hannibal)

} // namespace tf::game
