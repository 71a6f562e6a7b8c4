#pragma once
// HorizontalLayoutGroup: lays its children out in a row (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace tf {

class HorizontalLayoutGroup : public LayoutGroup {
    TF_COMPONENT(HorizontalLayoutGroup, LayoutGroup)
protected:
    int MainAxis() const override { return 0; }
};

} // namespace tf
