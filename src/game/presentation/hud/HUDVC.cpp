/*
 * Ties the match rules to the panels on screen. Awake makes the menus from their prefabs; Start
 * then sizes the world layer, subscribes to the teams, bases and settings, and hands the panels
 * their references. From then on an event runs a small handler that passes its result to the
 * panels concerned. Panel references are tested before use, so a missing panel loses its own
 * feedback and the rest goes on. The kills and seconds gathered during play are kept here for the
 * dialog that closes the match.
 */
#include "game/presentation/hud/HUDVC.h"

#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/DebugPanelVC.h"
#include "game/presentation/hud/ExpandConfirmationPanelVC.h"
#include "game/presentation/hud/ExperienceVC.h"
#include "game/presentation/hud/GameOverDialogVC.h"
#include "game/presentation/hud/GoldDisplayVC.h"
#include "game/presentation/hud/HealthBarVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/PauseMenuVC.h"
#include "game/presentation/hud/PopulationDisplayVC.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/hud/SpawnButtonVC.h"
#include "game/presentation/hud/SpawnVC.h"
#include "game/presentation/hud/SpeedToggleButtonVC.h"
#include "game/presentation/hud/ToggleOptionVC.h"
#include "game/presentation/hud/TurretBarVC.h"
#include "game/presentation/hud/TurretInfoPanelVC.h"
#include "game/presentation/hud/TurretMenuVC.h"
#include "game/presentation/hud/TutorialOverlayVC.h"
#include "game/presentation/hud/UpgradesButtonVC.h"
#include "game/presentation/hud/UpgradesVC.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HUDVC)

namespace {

// Accepts null, so callers can pass a panel that is not set.
void Show(GameObject* o, bool show) {
    if (o) o->SetActive(show);
}

} // namespace

void HUDVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("spawnVC", spawnVC);
    v("turretBarVC", turretBarVC);
    v("upgradeButtonVC", upgradeButtonVC);
    v("pauseButtonVC", pauseButtonVC);
    v("speedToggleButtonVC", speedToggleButtonVC);
    v("gameManager", gameManager);
    v("goldDisplayVC", goldDisplayVC);
    v("populationDisplayVC", populationDisplayVC);
    v("experienceVC", experienceVC);
    v("playerHealthBarVC", playerHealthBarVC);
    v("opponentHealthBarVC", opponentHealthBarVC);
    v("tutorialOverlayVC", tutorialOverlayVC);
    v("tutorialOnFirstMatch", tutorialOnFirstMatch);
    v("otherHudObjects", otherHudObjects);
    v("debugPanel", debugPanel);
    v("upgradeMenuPrefab", upgradeMenuPrefab);
    v("upgradesVC", upgradesVC);
    v("upgradeMenuHolder", upgradeMenuHolder);
    v("worldSpaceCanvas", worldSpaceCanvas);
    v("screenSpaceCanvas", screenSpaceCanvas);
    v("turretMenuPrefab", turretMenuPrefab);
    v("turretMenuVC", turretMenuVC);
    v("pauseMenuPrefab", pauseMenuPrefab);
    v("pauseMenuVC", pauseMenuVC);
    v("pauseMenuHolder", pauseMenuHolder);
    v("gameOverDialogPrefab", gameOverDialogPrefab);
    v("gameOverDialogVC", gameOverDialogVC);
    v("gameOverMenuHolder", gameOverMenuHolder);
    v("gameOverLoadingText", gameOverLoadingText);
}

void HUDVC::DeclareOperations(OpTable<HUDVC>& t) {
    t.Add("DismissAllMenus", &HUDVC::DismissAllMenus);
    t.Add("EnableHudShown", &HUDVC::EnableHudShown);
    t.Add("LogToDebugLog", &HUDVC::LogToDebugLog);
    t.Add("DidTouchBackground", &HUDVC::DidTouchBackground);
}

Team* HUDVC::PlayerTeam() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->player.Get() : nullptr;
}

Team* HUDVC::AITeam() const {
    GameManager* gm = gameManager.Get();
    return gm ? gm->AI.Get() : nullptr;
}

// --- Creation ---------------------------------------------------------------------------------------------

void HUDVC::Awake() {
    World& w = *world();
    // Menus are made in Awake because Start subscribes to them and fills in their references. A
    // prefab that is not set is skipped, and its controller field keeps whatever it held.
    if (GameObject* prefab = upgradeMenuPrefab.Get()) {
        GameObject* menu = w.Instantiate(*prefab, Vec3{}, Quat::Identity());
        // Without a holder the menu is still made and its controller kept, only it is not
        // parented.
        if (GameObject* holder = upgradeMenuHolder.Get())
            menu->transform().SetParent(&holder->transform(), false);
        upgradesVC = menu->GetComponent<UpgradesVC>();
    }
    if (GameObject* prefab = pauseMenuPrefab.Get()) {
        GameObject* holder = pauseMenuHolder.Get();
        // Both placements are left empty and the holder is given at creation, unlike the upgrade
        // menu, which is made at the origin and attached afterwards.
        GameObject* menu =
            w.Instantiate(*prefab, std::nullopt, std::nullopt, holder ? &holder->transform() : nullptr);
        pauseMenuVC = menu->GetComponent<PauseMenuVC>();
    }
    if (GameObject* prefab = gameOverDialogPrefab.Get()) {
        GameObject* holder = gameOverMenuHolder.Get();
        GameObject* menu =
            w.Instantiate(*prefab, std::nullopt, std::nullopt, holder ? &holder->transform() : nullptr);
        gameOverDialogVC = menu->GetComponent<GameOverDialogVC>();
    }
    if (GameObject* prefab = turretMenuPrefab.Get()) {
        GameObject* menu = w.Instantiate(*prefab, Vec3{}, Quat::Identity());
        // The turret menu goes under the world layer, not the screen layer, so it takes on the
        // scale that ScaleWorldSpaceCanvas sets.
        if (Canvas* layer = worldSpaceCanvas.Get()) menu->transform().SetParent(&layer->transform(), false);
        turretMenuVC = menu->GetComponent<TurretMenuVC>();
    }
}

// --- Start-up ---------------------------------------------------------------------------------------------

void HUDVC::ScaleWorldSpaceCanvas() {
    Canvas* worldLayer = worldSpaceCanvas.Get();
    Canvas* screenLayer = screenSpaceCanvas.Get();
    Camera* camera = Camera::Main();
    if (!worldLayer || !screenLayer || !camera) return;
    // Updated first, because the height below is read from this canvas's rectangle.
    screenLayer->UpdateRoot();
    auto* rect = screenLayer->GetComponent<RectTransform>();
    const float height = rect ? rect->rect().h : 0.0f;
    // Without a usable height there is no scaling; going on would divide by zero or give a
    // negative scale.
    if (height <= 0) return;
    // An orthographic size is half the height the camera sees, so twice the size divided by the
    // canvas height is the world length of one canvas unit. With size 5 and height 1000 the factor
    // is 10 / 1000 = 0.01.
    const float factor = 2.0f * camera->OrthographicSize() / height;
    worldLayer->transform().SetLocalScale(Vec3{factor, factor, 1});
}

// Connects the sources that exist to the handlers further down. Queueing, research, spells,
// turrets, gold and XP are followed for the player alone; the AI team is followed for its dead
// units, its age attempts and its base.
void HUDVC::Subscribe() {
    GameManager* gm = gameManager.Get();
    Team* player = PlayerTeam();
    Team* ai = AITeam();
    Army* army = player ? player->army.Get() : nullptr;

    // Each death the AI team reports counts as a kill, whoever caused it; both arguments are
    // ignored.
    if (ai) ai->didUnitDie.Add(this, [this](BaseUnit*, BaseUnit*) { ++enemyKills_; });
    MatchPresentation* match = MatchPresentation::Of(gm);
    if (ScrollRectOverlay* overlay = match ? match->scrollRectOverlay.Get() : nullptr)
        overlay->didTouchScrollRectOverlay.Add(this, [this] { DidTouchBackground(); });
    if (army) {
        army->didStartSpawnDelegate.Add(this, [this](Unit* u) { DidStartSpawnUnit(u); });
        army->didFinishSpawnDelegate.Add(this, [this](Unit* u) { DidFinishSpawnUnit(u); });
    }
    if (player)
        player->didAttemptQueueUnitDelegate.Add(
            this, [this](Unit* u, QueueUnitResult r) { DidAttemptQueueUnit(u, r); });
    // Both teams share one handler, which tells them apart by isAI. The null test sits inside the
    // loop because either team can be missing.
    for (Team* team : {player, ai})
        if (team)
            team->didAttemptUpgradeAgeDelegate.Add(
                this, [this](UpgradeAgeResult r, Team* t) { DidAttemptIncreaseAge(r, t); });
    if (player) {
        player->didAttemptPerformResearchDelegate.Add(
            this,
            [this](PerformResearchResult r, Team* t, Upgrade* u) { DidAttemptPerformResearch(r, t, u); });
        player->didAttemptCastSpellDelegate.Add(
            this, [this](CastSpellResult r, Team* t, Spell* s) { DidAttemptCastSpell(r, t, s); });
        player->didAttemptBuyTowerDelegate.Add(
            this, [this](BuyTowerBlockResult r, Team* t) { DidAttemptBuyTower(r, t); });
        player->didAttemptBuyTurretDelegate.Add(
            this, [this](BuyTurretResult r, Team* t, TurretUnit* turret, TowerBlock* tower) {
                DidAttemptBuyTurret(r, t, turret, tower);
            });
        player->didAttemptSellTurretDelegate.Add(
            this,
            [this](SellTurretResult r, Team* t, TurretUnit* turret) { DidAttemptSellTurret(r, t, turret); });
    }
    // Damage goes to the bar of the base that was hit, and the death of either base ends the
    // match.
    for (Team* team : {player, ai}) {
        DoorUnit* base = team ? team->spawnBase.Get() : nullptr;
        if (!base) continue;
        base->didTakeDamage.Add(this, [this](DoorUnit* b, int damage) { DidTakeBaseDamage(b, damage); });
        base->didDie.Add(this, [this](DoorUnit* b) { DidEndGame(b); });
    }
    if (player) {
        player->didChangeGoldAmount.Add(this, [this](Team* t, int d) { DidChangeGold(t, d); });
        player->didChangeExpAmount.Add(this, [this](Team* t, int d) { DidChangeExp(t, d); });
    }
    if (army) army->didLoseUnit.Add(this, [this](Unit* u) { DidLoseUnit(u); });
    if (SpeedToggleButtonVC* speed = speedToggleButtonVC.Get())
        speed->didToggleOption.Add(this, [this](GlobalVariables::WorldSpeed s) { DidToggleSpeedSetting(s); });

    // The pause menu's three option rows follow the settings.
    GameSettings* settings = GameSettings::Instance();
    if (PauseMenuVC* pauseMenu = pauseMenuVC.Get(); settings && pauseMenu) {
        auto follow = [](const Ref<ToggleOptionVC>& row) {
            // The row is captured by value as a Ref and resolved again on each event, so a change
            // of setting is ignored when there is no row to show it.
            return [row](bool state) {
                if (ToggleOptionVC* option = row.Get()) option->UpdateToggleState(state);
            };
        };
        // These subscriptions name no owner, unlike the ones above, so the returned handles are
        // kept. Index 0 is damage, 1 is music and 2 is sound, and OnDestroy removes them by the
        // same indices.
        settingsListeners_[0] =
            settings->didChangeShowDamageDelegate.Add(follow(pauseMenu->damageToggleOption));
        settingsListeners_[1] =
            settings->didChangeBackgroundMusicToggleDelegate.Add(follow(pauseMenu->musicToggleOption));
        settingsListeners_[2] =
            settings->didChangeSoundEffectsToggleDelegate.Add(follow(pauseMenu->soundToggleOption));
    }
}

// Gives the panels the objects they work on, including the menus made in Awake. With no player
// team, the team, research and army references handed on are null.
void HUDVC::HandOutReferences() {
    GameManager* gm = gameManager.Get();
    Team* player = PlayerTeam();
    Team* ai = AITeam();
    UpgradeManager* research = player ? player->upgradeManager.Get() : nullptr;

    UpgradesVC* upgrades = upgradesVC.Get();
    if (upgrades) {
        upgrades->upgradeManager = research;
        upgrades->gameManager = gm;
    }
    if (SpawnVC* spawn = spawnVC.Get()) {
        spawn->upgradeManager = research;
        spawn->gameManager = gm;
    }
    if (UpgradesButtonVC* button = upgradeButtonVC.Get()) {
        button->upgradesVC = upgrades;
        button->gameManager = gm;
        button->upgradeMenuHolder = upgradeMenuHolder;
        if (upgrades)
            upgrades->didTapCloseButton.Add(this, [this] {
                // The menu's own close button goes through the upgrades button, the same way
                // DismissAllMenus closes it, so there is one path for closing.
                if (UpgradesButtonVC* b = upgradeButtonVC.Get()) b->DismissUpgadeMenu();
            });
    }
    if (PauseButtonVC* button = pauseButtonVC.Get()) {
        button->pauseMenuVC = pauseMenuVC;
        button->gameManager = gm;
        button->pauseMenuHolder = pauseMenuHolder;
    }
    if (PauseMenuVC* menu = pauseMenuVC.Get()) {
        menu->gameManager = gm;
        menu->pauseButtonVC = pauseButtonVC;
    }
    if (GameOverDialogVC* dialog = gameOverDialogVC.Get()) {
        // The container is the holder the dialog was parented to in Awake, so showing or hiding it
        // takes the dialog along.
        dialog->container = gameOverMenuHolder;
        dialog->gameManager = gm;
        // The manager is looked up when the button is pressed, not captured now.
        dialog->didSelectPlayAgain.Add(this, [this] {
            if (GameManager* g = gameManager.Get()) g->PlayAgain();
        });
        dialog->didSelectMainMenu.Add(this, [this] {
            if (GameManager* g = gameManager.Get()) g->GoToMainMenu();
        });
    }
    if (TurretBarVC* bar = turretBarVC.Get()) {
        bar->team = player;
        bar->turretManager = player ? player->turretManager.Get() : nullptr;
        bar->turretMenuVC = turretMenuVC;
    }
    if (TurretMenuVC* menu = turretMenuVC.Get()) menu->team = player;
    if (HealthBarVC* bar = playerHealthBarVC.Get()) bar->team = player;
    if (HealthBarVC* bar = opponentHealthBarVC.Get()) bar->team = ai;
    if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->player = player;
    if (PopulationDisplayVC* pop = populationDisplayVC.Get())
        pop->army = player ? player->army.Get() : nullptr;
    if (ExperienceVC* xp = experienceVC.Get()) xp->gameManager = gm;
}

void HUDVC::Start() {
    ScaleWorldSpaceCanvas();
    Subscribe();
    HandOutReferences();
    GameSettings* settings = GameSettings::Instance();
    if (DebugPanelVC* panel = debugPanel.Get())
        panel->gameObject().SetActive(settings && settings->showDebugUI);
    if (TutorialOverlayVC* tutorial = tutorialOverlayVC.Get()) {
        const bool firstMatch = tutorialOnFirstMatch && !SaveManager::TutorialSeen();
        // There are two ways in: a first match, if the template allows it and no tutorial was seen
        // yet, or a request in the settings. With the tutorial already seen and showTutorial true,
        // firstMatch is false but show is still true.
        const bool show = firstMatch || (settings && settings->showTutorial);
        tutorial->ShowTutorial(show);
        // The request is used up once show has been computed. Clearing it earlier would lose it,
        // and leaving it set would bring the tutorial back in the next match.
        if (settings) settings->showTutorial = false;
        if (show) SaveManager::SetTutorialSeen();
    }
}

void HUDVC::OnDestroy() {
    // While the application quits, the settings are not touched at all. In other cases the
    // listeners are removed, so that settings which outlive this HUD do not go on calling them.
    if (GameSettings::ApplicationIsQuitting()) return;
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    settings->didChangeShowDamageDelegate.Remove(settingsListeners_[0]);
    settings->didChangeBackgroundMusicToggleDelegate.Remove(settingsListeners_[1]);
    settings->didChangeSoundEffectsToggleDelegate.Remove(settingsListeners_[2]);
}

// --- Menus
// --------------------------------------------------------------------------------------------------

void HUDVC::DismissAllMenus() {
    // Closes the turret menu, the upgrade menu and the spawn info panel. The pause menu and the
    // end dialog are left alone, so a touch on the background does not close them.
    if (TurretBarVC* bar = turretBarVC.Get()) bar->DismissTurretMenu();
    if (UpgradesButtonVC* button = upgradeButtonVC.Get()) button->DismissUpgadeMenu();
    if (SpawnVC* spawn = spawnVC.Get()) spawn->DismissInfoPanel();
}

void HUDVC::EnableHudShown(bool show) {
    // Each panel goes as a whole: the group of the screen layer that holds its controller (a base health
    // bar's controller sits on the bar's fill, inside the frame).
    const Transform* layer = screenSpaceCanvas.Get() ? &screenSpaceCanvas->transform() : nullptr;
    auto panel = [layer](Component* c) -> GameObject* {
        if (!c) return nullptr;
        Transform* t = &c->transform();
        // Climbs until the parent is the screen layer: for a fill inside a frame inside the layer,
        // it stops at the frame.
        while (layer && t->parent() && t->parent() != layer)
            t = t->parent();
        // A controller outside the layer climbs to a root that has no parent. Then, or when there
        // is no layer, just its own object is switched, not the whole tree it belongs to.
        return layer && t->parent() ? &t->gameObject() : &c->gameObject();
    };
    Show(panel(experienceVC.Get()), show);
    Show(panel(goldDisplayVC.Get()), show);
    Show(panel(playerHealthBarVC.Get()), show);
    Show(panel(populationDisplayVC.Get()), show);
    Show(panel(opponentHealthBarVC.Get()), show);
    Show(panel(pauseButtonVC.Get()), show);
    // These are switched as they are, without the climb to a group.
    for (const Ref<GameObject>& other : otherHudObjects)
        Show(other.Get(), show);
    Show(panel(speedToggleButtonVC.Get()), show);
    Show(panel(spawnVC.Get()), show);
    Show(panel(turretBarVC.Get()), show);
    // The upgrades button sits in the same corner as the turret bar and goes with it.
    Show(panel(upgradeButtonVC.Get()), show);
}

// --- Notifications
// ------------------------------------------------------------------------------------------

void HUDVC::DidAttemptQueueUnit(Unit* unit, QueueUnitResult result) {
    SpawnVC* spawn = spawnVC.Get();
    // Null when the panel, the unit or a matching button is missing. Each case tests it, so the
    // other feedback still runs.
    SpawnButtonVC* button = spawn && unit ? spawn->SpawnButtonForUnitType(unit->ourUnitType) : nullptr;
    switch (result) {
    case QueueUnitResult::SuccessfullyQueued: {
        if (button) button->FlashUnitQueued();
        Team* player = PlayerTeam();
        // A queued unit counts towards both the queue and the population, so the counters and the
        // population display are refreshed together.
        if (Army* army = player ? player->army.Get() : nullptr; spawn && army)
            spawn->UpdateQueueCounters(*army);
        if (PopulationDisplayVC* pop = populationDisplayVC.Get()) pop->didChangePopulation();
        break;
    }
    case QueueUnitResult::InsufficientGold:
        if (button) button->FlashUnitMissingGold();
        if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->FlashMissingGold(unit ? unit->cost : 0);
        break;
    case QueueUnitResult::InsufficientPopulationSpace:
        if (button) button->FlashUnitNoPopulation();
        if (PopulationDisplayVC* pop = populationDisplayVC.Get())
            pop->FlashOverflowPopulation(unit ? unit->populationSpace : 0);
        break;
    case QueueUnitResult::ResearchUnlockRequired:
        if (button) button->FlashUnitLocked();
        if (UpgradesButtonVC* upgradesButton = upgradeButtonVC.Get()) upgradesButton->FlashResearchNeeded();
        break;
    }
}

void HUDVC::DidStartSpawnUnit(Unit* unit) {
    if (SpawnVC* spawn = spawnVC.Get()) spawn->StartSpawnTimer(unit);
}

void HUDVC::DidFinishSpawnUnit(Unit* unit) {
    SpawnVC* spawn = spawnVC.Get();
    if (!spawn) return;
    Team* player = PlayerTeam();
    // The unit has left the queue, so the counters are refreshed. The population display is not
    // touched here; it was refreshed when the unit was queued.
    if (Army* army = player ? player->army.Get() : nullptr) spawn->UpdateQueueCounters(*army);
    if (SpawnButtonVC* button = unit ? spawn->SpawnButtonForUnitType(unit->ourUnitType) : nullptr)
        button->FlashUnitSpawned();
}

void HUDVC::DidLoseUnit(Unit* /*unit*/) {
    if (PopulationDisplayVC* pop = populationDisplayVC.Get()) pop->didChangePopulation();
}

void HUDVC::DidChangeGold(Team* /*team*/, int delta) {
    if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->didChangeGold(delta);
}

void HUDVC::DidChangeExp(Team* /*team*/, int delta) {
    if (ExperienceVC* xp = experienceVC.Get()) xp->UpdateForChangedExp(delta);
}

void HUDVC::DidAttemptIncreaseAge(UpgradeAgeResult result, Team* team) {
    // The AI's attempt refreshes only the opponent's health bar, whatever the result. The return
    // keeps it from flashing or refreshing the player's panels.
    if (team && team->isAI) {
        if (HealthBarVC* bar = opponentHealthBarVC.Get()) bar->UpdateForNewMaxHealth(team->spawnBase.Get());
        return;
    }
    switch (result) {
    case UpgradeAgeResult::InsufficientExperience:
        if (ExperienceVC* xp = experienceVC.Get()) {
            AgeManager* ages = team ? team->ageManager.Get() : nullptr;
            // The stretch to flash is that of the team's next evolution; without an age manager,
            // the evolution the bar already holds is used.
            xp->FlashMissingExp(ages ? &ages->NextEvolution() : xp->currentEvolution);
        }
        break;
    case UpgradeAgeResult::SuccessfullyUpgraded:
        // The spawn buttons, XP bar, upgrades, turret menu and health bar all depend on the age,
        // so they are refreshed together; leaving one out would keep it showing the previous age.
        if (SpawnVC* spawn = spawnVC.Get()) spawn->UpdateUnits();
        if (ExperienceVC* xp = experienceVC.Get()) xp->UpdateForNewAge();
        if (UpgradesVC* upgrades = upgradesVC.Get()) upgrades->DidIncreaseAge();
        if (TurretMenuVC* menu = turretMenuVC.Get()) {
            menu->UpdateTurrets();
            menu->UpdateTowerButtons();
        }
        if (HealthBarVC* bar = playerHealthBarVC.Get())
            bar->UpdateForNewMaxHealth(team ? team->spawnBase.Get() : nullptr);
        break;
    case UpgradeAgeResult::NoMoreAgesAvailable:
        break;
    }
}

void HUDVC::DidAttemptPerformResearch(PerformResearchResult result, Team* /*team*/, Upgrade* upgrade) {
    switch (result) {
    case PerformResearchResult::InsufficientGold:
        // Zero will do: FlashMissingGold ignores its argument.
        if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->FlashMissingGold(0);
        if (UpgradesVC* upgrades = upgradesVC.Get()) upgrades->FlashGoldErrorForUpgrade(upgrade);
        break;
    case PerformResearchResult::SuccessfullyResearched:
        if (UpgradesVC* upgrades = upgradesVC.Get()) upgrades->DidUpgrade(upgrade);
        // The spawn buttons are refreshed just for upgrades of type Unlock; the other types reach
        // the upgrades panel alone.
        if (upgrade && upgrade->upgradeType == Upgrade::CosmeticUpgradeType::Unlock)
            if (SpawnVC* spawn = spawnVC.Get()) spawn->UpdateUnits();
        break;
    case PerformResearchResult::NoMoreUpgradesAvailable:
        break;
    }
}

void HUDVC::DidAttemptCastSpell(CastSpellResult result, Team* /*team*/, Spell* spell) {
    ExperienceVC* xp = experienceVC.Get();
    if (!xp) return;
    // Two results have feedback here; with a different one the bar stays as it is.
    if (result == CastSpellResult::SuccessfullyCastSpell)
        xp->StartSpellCooldown(spell);
    else if (result == CastSpellResult::InsufficientExperience)
        xp->FlashMissingExp(spell);
}

void HUDVC::DidAttemptBuyTower(BuyTowerBlockResult result, Team* /*team*/) {
    if (result == BuyTowerBlockResult::InsufficientGold) {
        if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->FlashMissingGold(0);
        // The shortage shows twice: at the gold counter and on the confirmation panel, which
        // belongs to the turret menu and is reached through it.
        if (TurretMenuVC* menu = turretMenuVC.Get())
            if (ExpandConfirmationPanelVC* panel = menu->expandConfirmationPanel.Get())
                panel->FlashMissingGold();
    } else if (result == BuyTowerBlockResult::SuccessfullyExpanded) {
        if (TurretMenuVC* menu = turretMenuVC.Get()) menu->DidExpandTower();
    }
}

void HUDVC::DidAttemptBuyTurret(BuyTurretResult result, Team* /*team*/, TurretUnit* turret,
                                TowerBlock* /*tower*/) {
    TurretMenuVC* menu = turretMenuVC.Get();
    if (result == BuyTurretResult::SuccessfullyBought) {
        if (menu) menu->DidBuyTurret(turret);
    } else if (result == BuyTurretResult::InsufficientGold) {
        if (GoldDisplayVC* gold = goldDisplayVC.Get()) gold->FlashMissingGold(0);
        // The panel of the very turret that was asked for flashes, if the menu has one.
        if (TurretInfoPanelVC* panel = menu ? menu->TurretPanelFor(turret) : nullptr)
            panel->FlashTurretMissingGold();
    }
}

void HUDVC::DidAttemptSellTurret(SellTurretResult result, Team* /*team*/, TurretUnit* /*turret*/) {
    if (result == SellTurretResult::SuccessfullySold)
        if (TurretMenuVC* menu = turretMenuVC.Get()) menu->DidSellTurret();
}

void HUDVC::DidTakeBaseDamage(DoorUnit* base, int damage) {
    if (!base) return;
    // The owner of the base picks the bar: a hit on the AI's base moves the opponent's bar,
    // otherwise the player's.
    if (HealthBarVC* bar = (base->isAI() ? opponentHealthBarVC : playerHealthBarVC).Get())
        bar->UpdateForDoorTookDamage(base, damage);
}

void HUDVC::DidEndGame(DoorUnit* base) {
    GameManager* gm = gameManager.Get();
    if (GameOverManager* over = gm ? gm->gameOverManager.Get() : nullptr) over->GameOverSlowDown();
    // The base passed in is the one that fell, so the AI's base means victory. A null base counts
    // as a defeat.
    const bool victory = base && base->isAI();
    // Stops the clock in Update, so time spent in the dialog is not counted.
    matchOver_ = true;
    if (GameOverDialogVC* dialog = gameOverDialogVC.Get()) {
        dialog->PresentGameOverMenu(victory);
        const Team* player = PlayerTeam();
        dialog->ShowStats(matchSeconds_, enemyKills_, player ? player->CurrentAge() : 0);
    }
}

void HUDVC::Update() {
    // Unscaled time is added, so a real minute at double speed counts as 60 seconds, not 120.
    // Paused frames are left out.
    if (!matchOver_ && !GlobalVariables::GamePaused()) matchSeconds_ += Time::UnscaledDeltaTime();
}

void HUDVC::DidToggleSpeedSetting(GlobalVariables::WorldSpeed /*oldSpeed*/) {
    // The global speed changes first, so that the button is updated when the new speed is already
    // in force. The event's argument is not used.
    GlobalVariables::ChangeGlobalWorldSpeed();
    if (SpeedToggleButtonVC* speed = speedToggleButtonVC.Get()) speed->UpdateNewSpeed();
}

void HUDVC::DidTouchBackground() {
    DismissAllMenus();
}

} // namespace tf::game
