#pragma once
// VerticalLayoutGroup: lays its children out in a column (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace tf {

class VerticalLayoutGroup : public LayoutGroup {
    TF_COMPONENT(VerticalLayoutGroup, LayoutGroup)
protected:
    int MainAxis() const override { return 1; }
};

} // namespace tf
