// Pictures of each menu open at 16:9 (1920 x 1080) and 21:9 (2520 x 1080), for looking at the layouts. They
// are taken only when TF_HUD_SCREENSHOTS names a folder (docs/screenshots/ for the documentation).
#include <cstdlib>
#include <functional>

#include "MenuFixture.h"

#include "engine/runtime/WorldScreenshot.h"
#include "game/presentation/hud/UpgradeGroupButtonVC.h"

namespace tf::game::testing {
namespace {

// Sets up menu situations and writes each one as two PNG files, asserting nothing. Setup reads the
// target folder from the environment and skips the test when there is none. Each test body then
// prepares the player or the settings and hands Shoot an opening action. Shots within a test build
// on one another: a later one starts from whatever the earlier one left on screen, so their order
// matters.
class MenuScreenshots : public MenuFixture {
protected:
    void SetUp() override {
        const char* dir = std::getenv("TF_HUD_SCREENSHOTS");
        // Unset and empty both skip, and the return comes before MenuFixture::SetUp, so no menus
        // are built for a skipped run.
        if (!dir || !*dir) GTEST_SKIP() << "set TF_HUD_SCREENSHOTS to a folder to take the menu pictures";
        folder = dir;
        MenuFixture::SetUp();
        camera->backgroundColor = Color{0.42f, 0.58f, 0.74f, 1};
        player->SetCurrentGold(1200);
    }
    // Opens a menu, lets its slide finish, and takes both pictures.
    void Shoot(const std::string& name, const std::function<void()>& open) {
        // Both pictures show the same moment, since no frame is stepped between them.
        // Shoot("upgrades", ...) writes upgrades_16x9.png and upgrades_21x9.png.
        open();
        Step(40);
        for (auto [w, h, tag] : {std::tuple{1920, 1080, "16x9"}, std::tuple{2520, 1080, "21x9"}})
            WorldScreenshot::Take(*world, w, h, folder + "/" + name + "_" + tag + ".png");
    }
    std::string folder;
};

TEST_F(MenuScreenshots, TurretMenu) {
    // Prepares the slots for the three shots: 1 holds the sling turret, 2 is pressed as Empty and
    // 3 as Expandable.
    player->turretManager->BuyTowerBlock();
    player->turretManager->BuyTowerBlock();
    player->turretManager->BuildTurret(*sling, 1);
    Shoot("turret_menu_expand", [&] {
        turretBar->PresentTurretMenu();
        Step(3);
        turretMenu->TowerButtonPressed(turretMenu->ButtonFor(player->turretManager->BlockAtSlot(3)),
                                       TowerButtonVC::TowerState::Expandable);
    });
    // The turret menu is still open from the first shot, so this action and the next only press
    // another slot's button.
    Shoot("turret_menu_buy", [&] {
        turretMenu->TowerButtonPressed(turretMenu->ButtonFor(player->turretManager->BlockAtSlot(2)),
                                       TowerButtonVC::TowerState::Empty);
    });
    Shoot("turret_menu_sell", [&] {
        turretMenu->TowerButtonPressed(turretMenu->ButtonFor(player->turretManager->BlockAtSlot(1)),
                                       TowerButtonVC::TowerState::Filled);
    });
}

TEST_F(MenuScreenshots, UpgradesScreen) {
    player->upgradeManager->infantryDamge.currentLevel = 2;
    Shoot("upgrades", [&] { upgradesButton->PresentUpgradeMenu(); });
    // Needs the upgrades screen that the previous shot opened.
    Shoot("upgrades_unlock", [&] { upgrades->MasterButtonPressed(upgrades->unlockButton.Get()); });
}

TEST_F(MenuScreenshots, PauseMenu) {
    // One setting is switched off beforehand so that the picture shows a toggle row in its off
    // state too.
    settings->SetShowDamageText(false);
    Shoot("pause_menu", [&] { pauseButton->PresentPauseMenu(); });
    Shoot("pause_confirm", [&] { pauseMenu->OnMainMenuButtonPressed(); });
}

TEST_F(MenuScreenshots, GameOver) {
    Shoot("game_over_victory", [&] { gameOver->PresentGameOverMenu(true); });
    // A game-over dialog that is already open ignores a second call, so without closing the holder
    // the defeat picture would show victory again.
    gameOverHolder->SetActive(false);
    Shoot("game_over_defeat", [&] { gameOver->PresentGameOverMenu(false); });
}

} // namespace
} // namespace tf::game::testing
