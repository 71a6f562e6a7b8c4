#pragma once
// UnitInfoKeyValuePairVC: one "key: value" row of an info panel.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Label;
}

namespace tf::game {

class UnitInfoKeyValuePairVC : public Component {
    TF_COMPONENT(UnitInfoKeyValuePairVC, Component)
public:
    Ref<Label> keyLabel;
    Ref<Label> valueLabel;

    void VisitFields(FieldVisitor& v) override;
    void UpdateWith(const std::string& key, const std::string& val);
};

} // namespace tf::game
