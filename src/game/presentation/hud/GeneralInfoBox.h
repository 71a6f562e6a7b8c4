#pragma once
// GeneralInfoBox: the name and description of the general picked in the generals selection. It remembers
// the texts it showed at start-up, so ClearAndReset brings them back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class GameObject;
class Label;
} // namespace tf

namespace tf::game {

class GeneralInfoBox : public Component {
    TF_COMPONENT(GeneralInfoBox, Component)
public:
    Ref<GameObject> infoBox; // shown and hidden by TurnOn / TurnOff
    Ref<Label> title;
    Ref<Label> desc;
    std::string defaultText; // the labels' texts at start-up
    std::string defaultDesc;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<GeneralInfoBox>& t);
    void Start() override;

    void SetInfo(const std::string& generalName, const std::string& generalInfo);
    void TurnOn();
    void TurnOff();
    void ClearAndReset();
    void SetNewDescription(const std::string& newMessage);
};

} // namespace tf::game
