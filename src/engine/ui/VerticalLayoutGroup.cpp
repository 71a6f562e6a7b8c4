/*
 * Defines the column layout component, whose behaviour builds on LayoutGroup.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace tf {

TF_DEFINE_COMPONENT(VerticalLayoutGroup)

} // namespace tf
