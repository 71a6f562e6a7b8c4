/*
 * Defines the row layout component; its one override picks axis 0.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace tf {

TF_DEFINE_COMPONENT(HorizontalLayoutGroup)

} // namespace tf
