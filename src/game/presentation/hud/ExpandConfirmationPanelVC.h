#pragma once
// ExpandConfirmationPanelVC: the offer of the next tower block: its picture, name, description and price.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace tf {
class Animator;
class Image;
class Label;
} // namespace tf

namespace tf::game {

struct TowerExpansion;

class ExpandConfirmationPanelVC : public Component {
    TF_COMPONENT(ExpandConfirmationPanelVC, Component)
public:
    using ExpandConfirmPressedDelegate = Event<>;

    Ref<Image> icon;
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> buyButtonText;
    Ref<Animator> missingGoldAnimator; // trigger "flash"
    ExpandConfirmPressedDelegate expandConfirmPressedDelegate;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<ExpandConfirmationPanelVC>& t);

    void updateWith(const TowerExpansion& expansion);
    // Bound to the panel's button.
    void OnButtonClicked();
    void FlashMissingGold();
};

} // namespace tf::game
