/*
 * Registers the component, whose behaviour comes whole from the base script.
 */
#include "game/rules/ai/Leonidas.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Leonidas)

} // namespace tf::game
