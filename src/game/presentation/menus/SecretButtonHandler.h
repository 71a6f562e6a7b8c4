#pragma once
// SecretButtonHandler: the pair of developer-mode buttons of the hidden menu; the one showing is the one that
// switches the mode the other way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class SecretButtonHandler : public Component {
    TF_COMPONENT(SecretButtonHandler, Component)
public:
    Ref<GameObject> onButton;
    Ref<GameObject> offButton;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SecretButtonHandler>& t);
    void DevModeOn();
    void DevModeOff();
};

} // namespace tf::game
