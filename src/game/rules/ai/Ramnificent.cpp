/*
 * Defines the Ramnificent component through the macro and adds nothing else.
 */
#include "game/rules/ai/Ramnificent.h"

namespace tf::game {

TF_DEFINE_COMPONENT(Ramnificent)

} // namespace tf::game
