/*
 * Derives a tower button's state from its TowerBlock and spreads it to the marker, icon, chevron
 * and toggle. towerState works the state out at each call, so UpdateForTowerBlock has to run after
 * the block or its TurretManager changes for the pictures to follow. SetSelected handles the looks
 * of selection, and LateUpdate places the marker over the block after an update.
 */
#include "game/presentation/hud/TowerButtonVC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/MenuLinks.h"
#include "game/presentation/hud/TowerButtonIconVC.h"
#include "game/presentation/hud/TowerButtonStateVC.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TowerButtonVC)

void TowerButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("cursor", cursor);
    v("cursorOffset", cursorOffset, ranges::kCoordinate);
    v("buttonIcon", buttonIcon);
    v("towerBlock", towerBlock);
    v("chevronBackings", chevronBackings);
    v("unselectedChevronTint", unselectedChevronTint);
    v("betterToggleButton", betterToggleButton);
    v("needsCursorPosUpdate", needsCursorPosUpdate);
}

void TowerButtonVC::DeclareOperations(OpTable<TowerButtonVC>& t) {
    t.Add("OnButtonClick", &TowerButtonVC::OnButtonClick);
    t.Add("UpdateForTowerBlock", &TowerButtonVC::UpdateForTowerBlock);
}

TowerButtonVC::TowerState TowerButtonVC::towerState() const {
    const TowerBlock* block = towerBlock.Get();
    if (!block) return TowerState::Inactive;
    const TurretManager* manager = block->turretManager.Get();
    // Tested first: the next block to buy is Expandable whatever its turret or isActive say.
    if (manager && manager->NextBuyTowerBlock() == block) return TowerState::Expandable;
    if (block->HasTurret()) return TowerState::Filled;
    if (block->isActive) return TowerState::Empty;
    return TowerState::Inactive;
}

Image* TowerButtonVC::Chevron() const {
    const TowerBlock* block = towerBlock.Get();
    if (!block) return nullptr;
    // towerPosition counts from 1. With four backings, position 1 gives index 0 and position 4
    // gives index 3, while 0 and 5 fall outside and give null.
    const int index = block->towerPosition - 1;
    if (index < 0 || index >= static_cast<int>(chevronBackings.size())) return nullptr;
    return chevronBackings[static_cast<size_t>(index)].Get();
}

void TowerButtonVC::UpdateForTowerBlock() {
    const TowerState state = towerState();
    if (TowerButtonStateVC* marker = cursor.Get()) marker->SetState(state);
    if (TowerButtonIconVC* icon = buttonIcon.Get()) icon->SetState(state);
    // All are hidden first because the button may have been given a block at another position,
    // whose chevron has another index.
    for (const Ref<Image>& chevron : chevronBackings)
        MenuLinks::Show(chevron.Get(), false);
    const bool shown = state != TowerState::Inactive;
    MenuLinks::Show(Chevron(), shown);
    MenuLinks::Show(betterToggleButton.Get(), shown);
    gameObject().SetActive(shown);
    // Asks for two placements: LateUpdate counts 2, 1, 0 and then stops, so a block that moves
    // later is not followed until this runs again.
    needsCursorPosUpdate = 2;
}

void TowerButtonVC::SetSelected(TowerBlock* selected) {
    const bool none = selected == nullptr;
    // The test for null keeps a button without a block from matching an empty selection. With
    // nothing selected, the marker and chevron take their selected look on every button while the
    // toggle and icon do not; with another block selected, all four look unselected.
    const bool mine = !none && selected == towerBlock.Get();
    if (BetterToggleButton* toggle = betterToggleButton.Get()) toggle->SetSelected(mine);
    if (TowerButtonIconVC* icon = buttonIcon.Get()) icon->SetSelected(mine);
    if (TowerButtonStateVC* marker = cursor.Get()) marker->SetSelected(mine || none);
    if (Image* chevron = Chevron()) {
        chevron->SetColor(mine || none ? Color::White() : unselectedChevronTint);
        chevron->gameObject().SetActive(towerState() != TowerState::Inactive);
    }
}

void TowerButtonVC::LateUpdate() {
    if (needsCursorPosUpdate <= 0) return;
    TowerBlock* block = towerBlock.Get();
    TowerButtonStateVC* marker = cursor.Get();
    if (!block || !marker) {
        // The request is dropped, not postponed: a block or marker set afterwards needs a new
        // UpdateForTowerBlock.
        needsCursorPosUpdate = 0;
        return;
    }
    const Vec3 position = block->positionForTurret() + cursorOffset;
    MenuLinks::PlaceAtWorld(marker->transform(), position);
    --needsCursorPosUpdate;
    Log::Info("putting cursor " + std::to_string(block->towerPosition) + " at (" + ToText(position.x) + ", " +
              ToText(position.y) + ", " + ToText(position.z) + ")");
}

void TowerButtonVC::OnButtonClick() {
    // The state is worked out at the moment of the press, so listeners get the current one even if
    // the pictures have not been updated yet.
    towerButtonPressedDelegate.Raise(this, towerState());
}

} // namespace tf::game
