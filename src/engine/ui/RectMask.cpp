#include "engine/ui/RectMask.h"

namespace tf {

TF_DEFINE_COMPONENT(RectMask)

} // namespace tf
