// The turret menu: its start-up from the template, the first opening, buying a block, a turret and selling
// it through the menu's own buttons, with the feedback of each refusal; the world button on the base.
#include "MenuFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/presentation/hud/TowerButtonIconVC.h"
#include "game/presentation/hud/TowerButtonStateVC.h"
#include "game/presentation/hud/WorldButton.h"

namespace tf::game::testing {
namespace {

using TowerState = TowerButtonVC::TowerState;

class TurretMenu : public MenuFixture {
protected:
    TurretManager& Towers() { return *player->turretManager; }
    TowerBlock* Block(int slot) { return Towers().BlockAtSlot(slot); }
    TowerButtonVC* ButtonOf(int slot) { return turretMenu->ButtonFor(Block(slot)); }
    GameObject* RightSide() { return turretMenu->rightMenus.Get(); }
    GameObject* ExpandPanel() { return &turretMenu->expandConfirmationPanel->gameObject(); }
    GameObject* BuyRow() { return &turretMenu->buyTurretListPanel->gameObject(); }
    GameObject* SellPanel() { return &turretMenu->sellConfirmationPanel->gameObject(); }
    TurretInfoPanelVC* BuyPanel(size_t i) { return turretMenu->turretInfoPanels[i].Get(); }
    // Presses a UI button of the menu as the player would (the button's own click).
    static void Press(GameObject& o) { o.GetComponentInChildren<Button>()->Click(); }
    void Open() {
        turretBar->PresentTurretMenu();
        Step();
    }
};

TEST_F(TurretMenu, StartsHiddenWithOneButtonPerBlockInReverseOrder) {
    EXPECT_FALSE(turretMenu->gameObject().activeSelf());
    ASSERT_EQ(turretMenu->towerButtons.size(), 4u);
    EXPECT_FALSE(turretMenu->towerBlockSelectionButtonExample->gameObject().activeSelf());
    Transform* column = turretMenu->towerBlockSelectionButtonExample->transform().parent();
    // The example first, then the copies from the last block to the first.
    ASSERT_EQ(column->childCount(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(column->GetChild(i + 1)->gameObject().GetComponent<TowerButtonVC>()->towerBlock.Get(),
                  Block(4 - i));
    // Three buy panels: the template's and two copies beside it; a sell panel of its own.
    ASSERT_EQ(turretMenu->turretInfoPanels.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        ASSERT_NE(BuyPanel(i), nullptr);
    EXPECT_EQ(BuyPanel(1)->transform().parent(), BuyPanel(0)->transform().parent());
    EXPECT_NE(SellPanel(), &BuyPanel(0)->gameObject());
}

TEST_F(TurretMenu, TowerStatesFollowTheColumn) {
    EXPECT_EQ(ButtonOf(1)->towerState(), TowerState::Expandable);
    EXPECT_EQ(ButtonOf(2)->towerState(), TowerState::Inactive);
    Towers().BuyTowerBlock();
    EXPECT_EQ(ButtonOf(1)->towerState(), TowerState::Empty);
    EXPECT_EQ(ButtonOf(2)->towerState(), TowerState::Expandable);
    Towers().BuildTurret(*sling, *Block(1));
    EXPECT_EQ(ButtonOf(1)->towerState(), TowerState::Filled);
    // Only blocks past the next one are hidden.
    turretMenu->UpdateTowerButtons();
    EXPECT_TRUE(ButtonOf(1)->gameObject().activeSelf());
    EXPECT_TRUE(ButtonOf(2)->gameObject().activeSelf());
    EXPECT_FALSE(ButtonOf(3)->gameObject().activeSelf());
    EXPECT_FALSE(ButtonOf(4)->gameObject().activeSelf());
}

TEST_F(TurretMenu, FirstOpeningPlacesTheMenuAndOffersTheFirstBlock) {
    Open();
    EXPECT_TRUE(turretMenu->gameObject().activeSelf());
    EXPECT_TRUE(turretBar->turretButton->Selected);
    EXPECT_FALSE(worldButton->activeSelf());
    // Above the fourth block, half a screen-half above the camera.
    const Vec3 at = turretMenu->transform().position();
    EXPECT_NEAR(at.x, Block(4)->transform().position().x, 1e-3);
    EXPECT_NEAR(at.y, kCameraY + 8, 1e-3);
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), Block(1));
    EXPECT_TRUE(Shown(RightSide()));
    EXPECT_TRUE(Shown(ExpandPanel()));
    EXPECT_FALSE(Shown(BuyRow()));
    EXPECT_EQ(turretMenu->expandConfirmationPanel->buyButtonText->Text(), "100");
    EXPECT_EQ(turretMenu->expandConfirmationPanel->titleLabel->Text(), "塔楼第1层");
    EXPECT_TRUE(turretMenu->leftLayoutGroup->enabled());
    EXPECT_TRUE(Shown(turretMenu->openChevronBacks[0].Get()));
    // The marker goes onto its block over the next two frames.
    Step(2);
    const Vec3 marker = ButtonOf(1)->cursor->transform().position();
    // The marker stands its offset above the turret's place, so a mounted turret stays in sight.
    const Vec3 offset = ButtonOf(1)->cursorOffset;
    EXPECT_GT(offset.y, 0.0f);
    EXPECT_NEAR(marker.x, Block(1)->positionForTurret().x + offset.x, 1e-3);
    EXPECT_NEAR(marker.y, Block(1)->positionForTurret().y + offset.y, 1e-3);
    EXPECT_EQ(ButtonOf(1)->needsCursorPosUpdate, 0);

    turretBar->ToggleTurretMenu();
    EXPECT_FALSE(turretMenu->gameObject().activeSelf());
    EXPECT_FALSE(turretBar->turretButton->Selected);
    EXPECT_TRUE(worldButton->activeSelf());
    // The selection stays between openings.
    turretBar->ToggleTurretMenu();
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), Block(1));
}

TEST_F(TurretMenu, TappingTheSelectedBlockAgainClosesTheRightSide) {
    Open();
    ButtonOf(1)->OnButtonClick();
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), nullptr);
    EXPECT_FALSE(Shown(RightSide()));
    EXPECT_FALSE(turretMenu->leftLayoutGroup->enabled());
    for (const Ref<GameObject>& chevron : turretMenu->openChevronBacks)
        EXPECT_FALSE(Shown(chevron.Get()));
    // No highlight is left: every marker shows its own selection colour, no toggle is selected.
    TowerButtonStateVC& marker = *ButtonOf(1)->cursor;
    EXPECT_EQ(marker.expandState->color, marker.expandSelectionTint);
    EXPECT_FALSE(ButtonOf(1)->betterToggleButton->Selected);
}

TEST_F(TurretMenu, BuyingABlockARefusalThenTheExpansion) {
    Open();
    player->SetCurrentGold(99);
    Press(*ExpandPanel());
    ASSERT_EQ(towerResults, std::vector<BuyTowerBlockResult>{BuyTowerBlockResult::InsufficientGold});
    EXPECT_TRUE(Flashed(turretMenu->expandConfirmationPanel->missingGoldAnimator.Get()));
    EXPECT_EQ(Towers().towerHeight, 0);
    EXPECT_TRUE(Shown(ExpandPanel())); // nothing else changes

    player->SetCurrentGold(150);
    Press(*ExpandPanel());
    EXPECT_EQ(towerResults.back(), BuyTowerBlockResult::SuccessfullyExpanded);
    EXPECT_EQ(player->CurrentGold(), 50);
    // The block just bought stays selected and offers the turrets; the next block becomes the offer.
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), Block(1));
    EXPECT_TRUE(Shown(BuyRow()));
    EXPECT_FALSE(Shown(ExpandPanel()));
    EXPECT_EQ(ButtonOf(1)->towerState(), TowerState::Empty);
    EXPECT_EQ(ButtonOf(2)->towerState(), TowerState::Expandable);
    EXPECT_TRUE(ButtonOf(2)->gameObject().activeSelf());
    EXPECT_EQ(SoundCount("build_hammer"), 1);
}

TEST_F(TurretMenu, BuyPanelsShowTheAgesTurrets) {
    Open();
    // Age 1 sells two turrets: two panels, the third hidden.
    EXPECT_TRUE(BuyPanel(0)->gameObject().activeSelf());
    EXPECT_TRUE(BuyPanel(1)->gameObject().activeSelf());
    EXPECT_FALSE(BuyPanel(2)->gameObject().activeSelf());
    TurretInfoPanelVC& card = *BuyPanel(0);
    EXPECT_EQ(card.turretUnit.Get(), sling);
    EXPECT_EQ(card.titleLabel->Text(), "投石索塔");
    EXPECT_EQ(card.rangeValueLabel->Text(), "12.5m");
    EXPECT_EQ(card.speedValueLabel->Text(), "0.75/s");
    EXPECT_EQ(card.buttonText->Text(), "100");
    EXPECT_TRUE(card.buyButtonCoin->activeSelf());
    EXPECT_FALSE(card.refundLine->activeSelf());
    EXPECT_FALSE(card.buyButton->Selected);
    // A new age brings its own list.
    player->ageManager->currentAge = 1;
    turretMenu->UpdateTurrets();
    EXPECT_TRUE(BuyPanel(2)->gameObject().activeSelf());
    EXPECT_EQ(BuyPanel(2)->titleLabel->Text(), "加农炮");
}

TEST_F(TurretMenu, BuyingAndSellingATurretWithTheirRefusals) {
    Towers().BuyTowerBlock();
    Open();
    ButtonOf(1)->OnButtonClick(); // deselect the first opening's block
    ButtonOf(1)->OnButtonClick(); // select it again: an empty block shows the buy row
    ASSERT_TRUE(Shown(BuyRow()));

    // Too little gold for the catapult: its panel flashes, nothing is built.
    player->SetCurrentGold(1000);
    Press(BuyPanel(1)->buyButton->gameObject());
    ASSERT_EQ(turretResults, std::vector<BuyTurretResult>{BuyTurretResult::InsufficientGold});
    EXPECT_TRUE(Flashed(BuyPanel(1)->missingGoldAnimator.Get()));
    EXPECT_FALSE(Flashed(BuyPanel(0)->missingGoldAnimator.Get()));
    EXPECT_FALSE(Block(1)->HasTurret());
    EXPECT_TRUE(Shown(BuyRow()));

    // The sling is bought: the selection clears and the right side closes.
    Press(BuyPanel(0)->buyButton->gameObject());
    EXPECT_EQ(turretResults.back(), BuyTurretResult::SuccessfullyBought);
    ASSERT_TRUE(Block(1)->HasTurret());
    EXPECT_EQ(player->CurrentGold(), 900);
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), nullptr);
    EXPECT_FALSE(Shown(RightSide()));
    EXPECT_EQ(ButtonOf(1)->towerState(), TowerState::Filled);

    // A filled block offers the sale of its turret, with the refund.
    ButtonOf(1)->OnButtonClick();
    ASSERT_TRUE(Shown(SellPanel()));
    TurretInfoPanelVC& sell = *turretMenu->sellConfirmationPanel;
    EXPECT_EQ(sell.buttonText->Text(), "出售");
    EXPECT_EQ(sell.refundValueLabel->Text(), "50");
    EXPECT_TRUE(sell.refundLine->activeSelf());
    EXPECT_FALSE(sell.buyButtonCoin->activeSelf());
    EXPECT_FALSE(sell.descriptionLabel->gameObject().activeSelf());
    EXPECT_TRUE(sell.buyButton->Selected);
    EXPECT_EQ(sell.backgroundBorderImage->sprite, sell.sellBorderSprite);

    Press(sell.buyButton->gameObject());
    EXPECT_EQ(sellResults, std::vector<SellTurretResult>{SellTurretResult::SuccessfullySold});
    EXPECT_FALSE(Block(1)->HasTurret());
    EXPECT_EQ(player->CurrentGold(), 950);
    // The block stays selected and offers the turrets again.
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), Block(1));
    EXPECT_TRUE(Shown(BuyRow()));
    EXPECT_FALSE(Shown(SellPanel()));
}

TEST_F(TurretMenu, SellingFromAnEmptyBlockIsRefusedWithoutChange) {
    Towers().BuyTowerBlock();
    Open();
    turretMenu->UpdateSelectedTowerButton(Block(1));
    turretMenu->SellTurretConfirmationPressed(sling);
    EXPECT_EQ(sellResults, std::vector<SellTurretResult>{SellTurretResult::TowerBlockAlreadyEmpty});
    EXPECT_EQ(turretMenu->selectedTowerBlock.Get(), Block(1));
}

TEST_F(TurretMenu, OpeningClosesTheOtherMenus) {
    upgradesButton->PresentUpgradeMenu();
    ASSERT_TRUE(upgradeHolder->activeSelf());
    Open();
    EXPECT_FALSE(upgradeHolder->activeSelf());
    upgradesButton->PresentUpgradeMenu();
    EXPECT_FALSE(turretMenu->gameObject().activeSelf());
    EXPECT_TRUE(worldButton->activeSelf());
}

class WorldButtonTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameObject* o = world->Instantiate(*world->FindTemplate("TurretBaseButton"), Vec3{-40, 10, 0});
        button = o->GetComponent<WorldButton>();
        button->click.clear();
        UiBinding open;
        open.target.Reset(turretBar);
        open.op = "ToggleTurretMenu";
        button->click.push_back(open);
        Step();
    }
    Vec2 Over() const {
        const Vec3 p = camera->WorldToScreenPoint(Vec3{-40, 10, 0});
        return {p.x, p.y};
    }
    Vec2 Away() const {
        const Vec3 p = camera->WorldToScreenPoint(Vec3{-30, 10, 0});
        return {p.x, p.y};
    }
    WorldButton* button = nullptr;
};

TEST_F(WorldButtonTest, ReleaseModeFiresOnlyForAPressAndReleaseOverIt) {
    struct Case {
        const char* what;
        bool pressOver, releaseOver;
        bool fires;
    } cases[] = {
        {"press and release over it", true, true, true},
        {"pressed, released away", true, false, false},
        {"pressed away, released over it", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        turretBar->DismissTurretMenu(); // in the match the button is hidden while the menu shows
        const bool before = turretMenu->gameObject().activeSelf();
        Input::PointerDown(c.pressOver ? Over() : Away());
        Step();
        if (c.pressOver) {
            EXPECT_EQ(button->spriteRenderer->color, button->clickedColor);
        }
        Input::PointerMove(c.releaseOver ? Over() : Away());
        Step();
        Input::PointerUp(c.releaseOver ? Over() : Away());
        Step();
        EXPECT_EQ(turretMenu->gameObject().activeSelf() != before, c.fires);
        EXPECT_EQ(button->spriteRenderer->color, button->startingColor);
    }
}

TEST_F(WorldButtonTest, AClickWithinOneFrameFiresInReleaseMode) {
    Input::PointerDown(Over());
    Input::PointerUp(Over());
    Step();
    EXPECT_TRUE(turretMenu->gameObject().activeSelf());
    EXPECT_EQ(button->spriteRenderer->color, button->startingColor);
}

TEST_F(WorldButtonTest, AMenuOverTheButtonKeepsThePress) {
    pauseButton->PresentPauseMenu();
    Step();
    Tap(Over());
    EXPECT_FALSE(turretMenu->gameObject().activeSelf());
    EXPECT_EQ(button->spriteRenderer->color, button->startingColor);
    pauseButton->DismissPauseMenu();
    Step();
    Tap(Over());
    EXPECT_TRUE(turretMenu->gameObject().activeSelf());
}

TEST_F(WorldButtonTest, NotInteractableIgnoresTheTapAndSortingOrderSwaps) {
    button->SetInteractable(false);
    Tap(Over());
    EXPECT_FALSE(turretMenu->gameObject().activeSelf());
    button->AutomatedClick();
    EXPECT_TRUE(turretMenu->gameObject().activeSelf());

    button->changeSortingOrder = true;
    button->maxSort = button->startingSort + 4;
    button->SwapSortingOrder();
    EXPECT_EQ(button->spriteRenderer->sortingOrder, button->startingSort + 4);
    button->SwapSortingOrder();
    EXPECT_EQ(button->spriteRenderer->sortingOrder, button->startingSort);
}

} // namespace
} // namespace tf::game::testing
