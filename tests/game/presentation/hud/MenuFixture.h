/*
 * Drives the menus through a whole small match, so a test can act on the rules or tap the screen
 * and then read what the interface did. SetUp clears the process-wide state and registers the
 * component types before Build, because Build loads templates made of those types. Build goes from
 * templates to camera and sound, then the two teams and the manager, then the age table, and
 * BuildInterface comes last since it hands the finished team and manager to the menus. From then
 * on control runs in a loop: a menu asks the team, the team raises a result, and a listener here
 * records that result and passes it back to the menu. The recorded results and counters are what
 * tests compare, while Step, Tap and ScreenCentre move the match forward.
 */
#pragma once
// A small match for the HUD's menus: two teams (player left at x = -60) with research and a column of four
// tower blocks, a match controller whose age table sells two turrets in age 1 and three in age 2, a main
// camera, a screen-space UI layer with the menus' holders and a world-space UI layer, and the menus built
// from their real templates (data/ui/*.json). The fixture wires them as the HUD controller does: it creates
// the menus under their holders, hands out the references and turns the player team's results into the
// menus' feedback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../GameTestState.h"
#include "engine/anim/Animator.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/ExpandConfirmationPanelVC.h"
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/hud/MenuPanelTypes.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/PauseMenuVC.h"
#include "game/presentation/hud/ToggleOptionVC.h"
#include "game/presentation/hud/TurretBarVC.h"
#include "game/presentation/hud/TurretInfoPanelVC.h"
#include "game/presentation/hud/TurretMenuVC.h"
#include "game/presentation/hud/UpgradesButtonVC.h"
#include "game/presentation/hud/UpgradesVC.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/AgeTurretManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretTypes.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

// Turns {cost, bonus} pairs into the levels of one upgrade, in the order given, leaving both text
// fields of each level empty. In the ladders built here entry 0 is the starting level, with cost 0
// and bonus 1.0, so {{0, 1.0}, {300, 1.15}} offers one paid step: 300 for a factor of 1.15.
inline Upgrade Ladder(const std::string& name, Upgrade::CosmeticUpgradeType type,
                      std::vector<std::pair<int, float>> levels, UnitType unit = UnitType::Support) {
    Upgrade u;
    u.name = name;
    u.upgradeType = type;
    u.unitType = unit;
    for (auto [cost, bonus] : levels)
        u.levels.push_back(Upgrade::Level{"", "", cost, bonus});
    return u;
}

class MenuFixture : public ::testing::Test {
protected:
    // Shared by the live tower column, the age looks and the expansion prices, so the three lists
    // have the same length and one index means the same block in all of them.
    static constexpr int kBlocks = 4;
    // Also the number of entries MakeAgeTable writes into data->ages, so that table must hold at
    // least this many.
    static constexpr int kAges = 7;
    // Equals the camera's orthographic size of 16, so the view runs from y = 0 to y = 32 and the
    // ground the teams stand on is its lower edge.
    static constexpr float kCameraY = 16;

    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_hud_tests.db");
        // Registration has to come before Build: the loader creates components from the JSON
        // files, and BuildInterface then looks them up by type.
        RegisterEngineTypes();
        RegisterHudTypes();
        RegisterMenuPanelTypes();
        RegisterTurretTypes();
        Screen::SetSize({1920, 1080});
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        systems = std::make_unique<EngineSystems>(*world, true);
        // Set explicitly so that every test starts at normal speed, whatever speed an earlier one
        // in the same process ended with.
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        // The settings are brought to known values before Build, while the fixture has no
        // listeners on them yet. Those listeners use pauseMenu, which is still null at this point,
        // so moving these calls must keep them either before the listeners or after the menu
        // exists.
        settings->NormalMode();
        settings->SetPlaySoundEffects(true);
        settings->SetPlayBackgroundMusic(true);
        settings->SetShowDamageText(true);
        Build();
    }
    void TearDown() override {
        // The systems were built on a reference to the world, so they go first. The store is
        // closed only after the world and its objects are gone.
        systems.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    // The order matters: the teams must exist before the manager can point at them, the manager's
    // DataHandler before the age table is filled, and all of it before BuildInterface wires the
    // menus.
    void Build() {
        ObjectLoader loader(*world);
        for (const char* f : {"turret_menu", "upgrades", "pause_menu", "game_over"})
            loader.LoadFile(std::string(TF_DATA_DIR) + "/ui/" + f + ".json");
        // Called once after the last of the four files, not once per file.
        loader.Finish();

        GameObject* cam = world->CreateObject("Main Camera");
        cam->tag = "MainCamera";
        // At x = -40 with the player's column at x = -60, the column lies 20 units left of the
        // centre. A 16:9 view 32 units high is about 56.9 wide, so it reaches about 28.4 to each
        // side and the column is in view.
        cam->transform().SetPosition({-40, kCameraY, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(16);

        GameObject* soundPlayer = world->CreateTemplate("UISound");
        soundPlayer->AddComponent<AudioSource>();
        // One template serves both arguments, so tests tell sounds apart by clip name and not by
        // the player that carries them.
        SoundEffectsManager::Instance()->SetSoundTemplates(soundPlayer, soundPlayer);

        world->BeginSceneBuild();
        player = MakeTeam("Player", -60, false);
        ai = MakeTeam("AI", 60, true);
        GameObject* gmObject = world->CreateObject("GameManager");
        data = gmObject->AddComponent<DataHandler>();
        gm = gmObject->AddComponent<GameManager>();
        gm->player = player;
        gm->AI = ai;
        worldButton = world->CreateObject("TurretWorldButton");
        gm->turretMenuWorldButton = worldButton;
        world->EndSceneBuild();
        // The two teams refer to each other, so these links can be set only once both have been
        // made.
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
        player->gameManager = gm;
        ai->gameManager = gm;
        // Comes before BuildInterface and the first full frame, so the menus never run against an
        // empty table for ages 1 and 2.
        MakeAgeTable();

        BuildInterface();
        Step();
    }

    // Builds one side under a single root object, parts first and the Team component last, so the
    // team can be handed its army, ages, base and towers in one place. The links to the manager
    // and to the other team are left to Build.
    Team* MakeTeam(const std::string& name, float x, bool isAI) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        using T = Upgrade::CosmeticUpgradeType;
        // The four levels mean three purchases, 250, then 700, then 1800, which is 2750 in total
        // to get from a factor of 1.0 to 2.0.
        research->income = Ladder("Income", T::Gold, {{0, 1.0f}, {250, 1.2f}, {700, 1.5f}, {1800, 2.0f}});
        research->infantryDamge = Ladder("Infantry damage", T::Damage,
                                         {{0, 1.0f}, {300, 1.15f}, {800, 1.3f}, {2000, 1.5f}, {4000, 1.75f}});
        research->infantryArmor = Ladder("Infantry armour", T::Armor, {{0, 1.0f}, {300, 1.15f}});
        research->supportDamage = Ladder("Support damage", T::Damage, {{0, 1.0f}, {300, 1.15f}});
        research->supportRange = Ladder("Support range", T::Range, {{0, 1.0f}, {400, 1.1f}});
        research->antiarmorDamage = Ladder("Anti-armour damage", T::Damage, {{0, 1.0f}, {300, 1.15f}});
        research->antiarmorArmor = Ladder("Anti-armour armour", T::Armor, {{0, 1.0f}, {300, 1.15f}});
        research->armoredDamage = Ladder("Armoured damage", T::Damage, {{0, 1.0f}, {300, 1.15f}});
        research->armoredArmor = Ladder("Armour plating", T::Armor, {{0, 1.0f}, {300, 1.15f}});
        research->turretDamage = Ladder("Turret damage", T::Damage, {{0, 1.0f}, {300, 1.15f}});
        research->turretRange = Ladder("Turret range", T::Range, {{0, 1.0f}, {400, 1.1f}});
        // One ladder per age, with age 1 at index 0. Both levels have the bonus 1.0, so buying one
        // changes the level reached and not a factor.
        for (int age = 1; age <= kAges; ++age)
            research->unitAgeUnlockUpgrades.push_back(Ladder("Unlock " + std::to_string(age), T::Unlock,
                                                             {{0, 1.0f}, {500, 1.0f}}, UnitType::Special));
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 10;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        for (int age = 0; age < kAges; ++age)
            ages->evolutions.push_back(AgeManager::Evolution{nullptr, 100, "", "", ""});
        auto* base = world->CreateObject("Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;

        GameObject* column = world->CreateObject("Towers", &root->transform());
        // The half turn about y makes the AI's column face the other way. The blocks sit at local
        // x = 0, so their positions stay the same and only their direction is mirrored.
        if (isAI) column->transform().SetLocalEulerAngles({0, 180, 0});
        auto* towers = column->AddComponent<TurretManager>();
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* b = world->CreateObject("Block" + std::to_string(i + 1), &column->transform());
            // The blocks stack 3 units apart, at heights 6.5, 9.5, 12.5 and 15.5. AgeLook repeats
            // this formula, so a change here belongs there too.
            b->transform().SetLocalPosition({0, 6.5f + 3.0f * i, 0});
            b->AddComponent<SpriteRenderer>()->sprite = "towers/blocks/block_age1";
            GameObject* mark = world->CreateObject("TurretLocation", &b->transform());
            // A turret's place is 1.25 above its block's origin, so for the lowest block it is at
            // 6.5 + 1.25 = 7.75.
            mark->transform().SetLocalPosition({0, 1.25f, 0});
            auto* block = b->AddComponent<TowerBlock>();
            // Positions count from 1 while the towers list counts from 0: the block with position
            // 1 is towers[0].
            block->towerPosition = i + 1;
            block->turretLocation = mark;
            towers->towers.push_back(block);
        }
        // Pushed in age order, so the look for age n ends up at index n - 1.
        for (int age = 1; age <= kAges; ++age)
            towers->ageTurrets.push_back(AgeLook(name, age));
        // The price grows with the index: 100, 200, 300 and 400 for the four blocks. A test that
        // expects a certain purchase to fail for lack of gold depends on these sums.
        for (int i = 0; i < kBlocks; ++i)
            towers->towerExpansions.push_back(TowerExpansion{"hud/menus/block_plus",
                                                             "塔楼第" + std::to_string(i + 1) + "层",
                                                             "可以安装一座炮塔", 100 * (i + 1)});

        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        team->turretManager = towers;
        return team;
    }

    // Builds a template, not a live object, with one block per tower of the real column. The side
    // is part of the name, so the player's and the AI's looks for the same age, PlayerTowerLook1
    // and AITowerLook1, stay distinct.
    AgeTurretManager* AgeLook(const std::string& side, int age) {
        GameObject* root = world->CreateTemplate(side + "TowerLook" + std::to_string(age));
        auto* look = root->AddComponent<AgeTurretManager>();
        for (int i = 0; i < kBlocks; ++i) {
            GameObject* b = world->CreateTemplateChild("Block" + std::to_string(i + 1), &root->transform());
            b->transform().SetLocalPosition({0, 6.5f + 3.0f * i, 0});
            // The sprite is what differs between ages: age 3 uses block_age3, at the same heights
            // as every other age.
            b->AddComponent<SpriteRenderer>()->sprite = "towers/blocks/block_age" + std::to_string(age);
            look->towers.push_back(b->AddComponent<TowerBlock>());
        }
        return look;
    }

    // The returned pointer is the component on the template itself. The age table lists the same
    // template object, so a change to its cost or range in a test changes what the shop offers.
    TurretUnit* TurretTemplate(const std::string& name, int cost, float range, float secondsPerShot,
                               const std::string& icon) {
        GameObject* root = world->CreateTemplate(name);
        auto* turret = root->AddComponent<TurretUnit>();
        turret->unitName = name;
        turret->unitDescription = "向敌军前线开火";
        turret->icon = icon;
        turret->ourUnitType = UnitType::Turret;
        turret->cost = cost;
        turret->attackDistance = range;
        // The field holds the seconds between shots, despite its name. The sling passes 1 / 0.75,
        // about 1.33 seconds, which is 0.75 shots per second.
        turret->averageAttackSpeed = secondsPerShot;
        turret->scaleSize = 1;
        GameObject* barrel = world->CreateTemplateChild("Barrel", &root->transform());
        // The muzzle is a child of the barrel, so when the barrel turns, the point where shots
        // start turns with it.
        GameObject* muzzle = world->CreateTemplateChild("Muzzle", &barrel->transform());
        turret->rotatingObject = barrel;
        turret->initialSpawnPoint = muzzle;
        return turret;
    }

    // Age 1 sells a sling and a catapult, age 2 three turrets; every age has a Special unit template.
    void MakeAgeTable() {
        // The sling and catapult are kept in fields so tests can name them, for example to ask the
        // menu for their panels. Their prices are far apart, 100 and 5000, so an amount between
        // them buys the one and not the other.
        sling = TurretTemplate("投石索塔", 100, 12.5f, 1 / 0.75f, "turrets/catapult/frame");
        catapult = TurretTemplate("投石机", 5000, 13, 1.6f, "turrets/catapult/frame");
        for (int age = 0; age < kAges; ++age) {
            GameObject* special = world->CreateTemplate("Special" + std::to_string(age + 1));
            special->AddComponent<Unit>()->ourUnitType = UnitType::Special;
            // The index counts from 0 and the names from 1: ages[0] gets "Special1".
            data->ages[static_cast<size_t>(age)].Special = special;
        }
        data->ages[0].turrets = {&sling->gameObject(), &catapult->gameObject()};
        TurretUnit* cannon = TurretTemplate("加农炮", 450, 15, 1.4f, "turrets/cannon/tube");
        // Age 2 lists the same two template objects as age 1 and adds a third, so a turret pointer
        // from age 1 is still a valid entry after evolving. Turret lists for later ages are not
        // filled here.
        data->ages[1].turrets = {&sling->gameObject(), &catapult->gameObject(), &cannon->gameObject()};
    }

    // Anchors at opposite corners plus a zero size difference make the rectangle exactly as large
    // as its parent, whatever the screen size. It adds the RectTransform itself, so pass an object
    // that has none.
    static RectTransform* Stretch(GameObject* o) {
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        return r;
    }

    // The HUD's part: the two UI layers, the holders, the HUD's own buttons, the menus and their wiring.
    void BuildInterface() {
        world->CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* screen = world->CreateObject("ScreenCanvas");
        screen->AddComponent<RectTransform>();
        screen->AddComponent<CanvasScaler>();
        screenCanvas = screen->AddComponent<Canvas>();
        // The world layer below has 50, so it sorts above this layer's 10.
        screenCanvas->sortingOrder = 10;
        GameObject* worldLayer = world->CreateObject("WorldCanvas");
        worldLayer->AddComponent<RectTransform>()->sizeDelta = {0, 0};
        worldCanvas = worldLayer->AddComponent<Canvas>();
        worldCanvas->renderMode = CanvasRenderMode::WorldSpace;
        worldCanvas->sortingOrder = 50;
        // The camera shows 32 units over a design height of 640, so one design unit is 0.05 world
        // units. An element 88 high becomes 4.4 units, which on a 1080 pixel screen (33.75 pixels
        // per unit) is 148.5 pixels.
        worldLayer->transform().SetLocalScale({0.05f, 0.05f, 1}); // 2 x 16 / 640

        auto holder = [&](const std::string& name) {
            GameObject* h = world->CreateObject(name, &screen->transform());
            Stretch(h);
            // A holder starts inactive, so a menu created below it is not shown until the holder
            // is switched on. Shown relies on this, because it asks for the state of the whole
            // chain of parents.
            h->SetActive(false);
            return h;
        };
        upgradeHolder = holder("UpgradeMenuHolder");
        pauseHolder = holder("PauseMenuHolder");
        gameOverHolder = holder("GameOverMenuHolder");
        gameOverHolder->AddComponent<Image>()->color = Color{0, 0, 0, 0};
        loadingText = world->CreateObject("Loading", &screen->transform());
        loadingText->AddComponent<RectTransform>();
        loadingText->SetActive(false);

        auto hudButton = [&](const std::string& name) {
            GameObject* b = world->CreateObject(name, &screen->transform());
            // No position is set, so the three buttons made here share one spot on the canvas.
            b->AddComponent<RectTransform>()->sizeDelta = {88, 88};
            b->AddComponent<Image>()->color =
                Color{1, 1, 1, 0}; // the HUD's own look is not part of the menus
            b->AddComponent<BetterToggleButton>();
            return b;
        };
        turretBar = hudButton("TurretButton")->AddComponent<TurretBarVC>();
        // The button is the component hudButton has just added to the same object, so there is
        // nothing to find elsewhere in the scene.
        turretBar->turretButton = turretBar->GetComponent<BetterToggleButton>();
        upgradesButton = hudButton("UpgradesButton")->AddComponent<UpgradesButtonVC>();
        upgradesButton->upgradeToggleOpenMeEffectAnimator = Flash(&upgradesButton->gameObject());
        pauseButton = hudButton("PauseButton")->AddComponent<PauseButtonVC>();
        pauseButton->pauseSound = AudioClipRef::Named("click");
        pauseButton->resumeSound = AudioClipRef::Named("ready_chime");

        // The HUD controller starts first (it hands out nothing here: the fixture does that below), then it
        // is given the buttons it closes and hides.
        GameObject* hudObject = world->CreateObject("HUD");
        hud = hudObject->AddComponent<HUDVC>();
        Step();
        hud->turretBarVC = turretBar;
        hud->upgradeButtonVC = upgradesButton;
        hud->pauseButtonVC = pauseButton;
        hud->gameOverMenuHolder = gameOverHolder;
        hud->gameOverLoadingText = loadingText->AddComponent<Label>();
        gm->hudVC = hud;

        // Creation, as the HUD controller does it.
        GameObject* u = world->Instantiate(*world->FindTemplate("UpgradesMenu"), Vec3{}, Quat::Identity());
        u->transform().SetParent(&upgradeHolder->transform(), false);
        // The lookup is on the created object itself, so the template's root must carry the
        // controller component. The other three menus are fetched in the same way.
        upgrades = u->GetComponent<UpgradesVC>();
        pauseMenu = world
                        ->Instantiate(*world->FindTemplate("PauseMenu"), std::nullopt, std::nullopt,
                                      &pauseHolder->transform())
                        ->GetComponent<PauseMenuVC>();
        gameOver = world
                       ->Instantiate(*world->FindTemplate("GameOverDialog"), std::nullopt, std::nullopt,
                                     &gameOverHolder->transform())
                       ->GetComponent<GameOverDialogVC>();
        GameObject* t = world->Instantiate(*world->FindTemplate("TurretMenu"), Vec3{}, Quat::Identity());
        // This menu alone goes under the world layer, so it takes on the 0.05 scale and stays with
        // the battlefield, while the other three belong to the screen. ScreenCentre has to convert
        // its positions for that reason.
        t->transform().SetParent(&worldLayer->transform(), false);
        turretMenu = t->GetComponent<TurretMenuVC>();

        // References.
        upgrades->upgradeManager = player->upgradeManager;
        upgrades->gameManager = gm;
        upgradesButton->upgradesVC = upgrades;
        upgradesButton->gameManager = gm;
        upgradesButton->upgradeMenuHolder = upgradeHolder;
        // The menu does not close itself: its close button reports here, and the button that
        // opened it does the dismissing.
        upgrades->didTapCloseButton.Add([this] { upgradesButton->DismissUpgadeMenu(); });
        pauseButton->pauseMenuVC = pauseMenu;
        pauseButton->gameManager = gm;
        pauseButton->pauseMenuHolder = pauseHolder;
        pauseMenu->gameManager = gm;
        // Menu and button refer to each other, so both must exist before either link is set.
        pauseMenu->pauseButtonVC = pauseButton;
        gameOver->container = gameOverHolder;
        gameOver->gameManager = gm;
        // The choices are only counted, so a test can check that a tap arrived exactly once
        // without the match being replaced under it.
        gameOver->didSelectPlayAgain.Add([this] { ++playAgainCount; });
        gameOver->didSelectMainMenu.Add([this] { ++mainMenuCount; });
        turretBar->team = player;
        turretBar->turretManager = player->turretManager;
        turretBar->turretMenuVC = turretMenu;
        turretMenu->team = player;

        // Feedback, as the HUD controller turns the player's results into it.
        settings->didChangeShowDamageDelegate.Add(
            [this](bool s) { pauseMenu->damageToggleOption->UpdateToggleState(s); });
        settings->didChangeBackgroundMusicToggleDelegate.Add(
            [this](bool s) { pauseMenu->musicToggleOption->UpdateToggleState(s); });
        settings->didChangeSoundEffectsToggleDelegate.Add(
            [this](bool s) { pauseMenu->soundToggleOption->UpdateToggleState(s); });
        // Only the player's team is listened to, so purchases by the AI never enter these lists.
        // Each result is stored before the menu reacts, which keeps refusals without any visible
        // feedback testable as well.
        player->didAttemptBuyTowerDelegate.Add([this](BuyTowerBlockResult r, Team*) {
            towerResults.push_back(r);
            if (r == BuyTowerBlockResult::InsufficientGold)
                turretMenu->expandConfirmationPanel->FlashMissingGold();
            if (r == BuyTowerBlockResult::SuccessfullyExpanded) turretMenu->DidExpandTower();
        });
        player->didAttemptBuyTurretDelegate.Add(
            [this](BuyTurretResult r, Team*, TurretUnit* turret, TowerBlock*) {
                turretResults.push_back(r);
                if (r == BuyTurretResult::SuccessfullyBought) turretMenu->DidBuyTurret(turret);
                // A turret may have no panel in the menu, in which case the lookup gives null and
                // nothing flashes. The result has already been recorded by then.
                if (r == BuyTurretResult::InsufficientGold)
                    if (TurretInfoPanelVC* panel = turretMenu->TurretPanelFor(turret))
                        panel->FlashTurretMissingGold();
            });
        player->didAttemptSellTurretDelegate.Add([this](SellTurretResult r, Team*, TurretUnit*) {
            sellResults.push_back(r);
            if (r == SellTurretResult::SuccessfullySold) turretMenu->DidSellTurret();
        });
        player->didAttemptPerformResearchDelegate.Add(
            [this](PerformResearchResult r, Team*, Upgrade* upgrade) {
                // The upgrade is passed on by pointer, so the menu can pick out the row it belongs
                // to. Results other than these two are recorded but change nothing in the menu.
                researchResults.push_back(r);
                if (r == PerformResearchResult::InsufficientGold) upgrades->FlashGoldErrorForUpgrade(upgrade);
                if (r == PerformResearchResult::SuccessfullyResearched) upgrades->DidUpgrade(upgrade);
            });
    }

    // An error-flash effect under `parent` (its trigger stays set until the animation system consumes it).
    Animator* Flash(GameObject* parent) {
        GameObject* o = world->CreateObject("Flash", &parent->transform());
        o->AddComponent<RectTransform>();
        o->AddComponent<Image>();
        auto* a = o->AddComponent<Animator>();
        a->SetController("hud/error_flash");
        return a;
    }

    // Input moves on after the world's step, so whatever BeginFrame changes is first seen by the
    // next step. A test that needs both must ask for two frames. With 0 nothing happens.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step();
            Input::BeginFrame();
        }
    }

    // The clips of the interface sounds playing now (each one-shot player sits under the main camera).
    std::vector<std::string> PlayingSounds() const {
        // Children without an AudioSource are skipped, and so are players already marked for
        // destruction, which can still hang under the camera and would be counted as playing. A
        // clip played twice is listed twice.
        std::vector<std::string> out;
        for (Transform* child : camera->transform().Children())
            if (auto* source = child->gameObject().GetComponent<AudioSource>();
                source && !child->gameObject().IsDestroyPending())
                out.push_back(source->clip.name);
        return out;
    }
    // Counts repeats, so a test can tell one click from two: with "click", "ready_chime", "click"
    // playing, "click" gives 2.
    int SoundCount(const std::string& clip) const {
        int n = 0;
        for (const std::string& s : PlayingSounds())
            n += s == clip ? 1 : 0;
        return n;
    }

    // Taps a screen point (pixels, y up) through the event system: down this frame, up the next.
    void Tap(Vec2 screenPoint) {
        // Press and release are kept a step apart so that each is handled in a frame of its own.
        Input::PointerDown(screenPoint);
        Step();
        Input::PointerUp(screenPoint);
        Step();
    }
    // The centre of a UI object on the screen, in pixels.
    Vec2 ScreenCentre(const GameObject& o) const {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (188, 288) give (144, 244). The object must have a RectTransform.
        auto* rect = o.GetComponent<RectTransform>();
        auto corners = rect->GetWorldCorners();
        Vec3 mid = (corners[0] + corners[2]) * 0.5f;
        Canvas* canvas = rect->GetCanvas();
        // Corners on the world layer are in world units and go through the camera to become
        // pixels. On a screen-space canvas they already are pixels, and an object without a canvas
        // is treated the same way.
        if (canvas && !canvas->InScreenSpace()) mid = camera->WorldToScreenPoint(mid);
        return {mid.x, mid.y};
    }

    // Null counts as not shown, so a test can pass a reference that was never filled. An active
    // object under an inactive holder is not shown either.
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Flashed(Animator* a) { return a && a->IsTriggerSet("flash"); }

    // Declared before the systems because members are destroyed in reverse order: even without
    // TearDown the systems would go before the world they refer to.
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    GameSettings* settings = nullptr;
    // The pointers to scene objects and components below do not own anything. They are filled
    // during Build and must not be used once TearDown has released the world.
    Camera* camera = nullptr;
    Team* player = nullptr;
    Team* ai = nullptr;
    GameManager* gm = nullptr;
    DataHandler* data = nullptr;
    GameObject* worldButton = nullptr;
    // These two point at templates, not at turrets standing on a block, so comparing them with a
    // built turret compares different objects.
    TurretUnit* sling = nullptr;
    TurretUnit* catapult = nullptr;
    Canvas* screenCanvas = nullptr;
    Canvas* worldCanvas = nullptr;
    GameObject* upgradeHolder = nullptr;
    GameObject* pauseHolder = nullptr;
    GameObject* gameOverHolder = nullptr;
    GameObject* loadingText = nullptr;
    TurretBarVC* turretBar = nullptr;
    UpgradesButtonVC* upgradesButton = nullptr;
    PauseButtonVC* pauseButton = nullptr;
    HUDVC* hud = nullptr;
    UpgradesVC* upgrades = nullptr;
    PauseMenuVC* pauseMenu = nullptr;
    GameOverDialogVC* gameOver = nullptr;
    TurretMenuVC* turretMenu = nullptr;
    int playAgainCount = 0;
    int mainMenuCount = 0;
    // Results are kept in the order they arrived, so back() is the latest attempt and the size is
    // the number of attempts. GoogleTest makes a new fixture object for each test, so the lists
    // start empty.
    std::vector<BuyTowerBlockResult> towerResults;
    std::vector<BuyTurretResult> turretResults;
    std::vector<SellTurretResult> sellResults;
    std::vector<PerformResearchResult> researchResults;
};

} // namespace tf::game::testing
