/*
 * Builds a small but complete match around a code-made HUD, so that tests can act on real teams
 * and panels without loading a scene. SetUp gives each test a new world and reset global state;
 * the test then adjusts the knobs and calls BuildMatch, which makes the templates, assembles both
 * teams and the controller, lets the scene build create the HUD and steps one frame for start-up.
 * After that the raw pointers to teams and panels are filled and Step moves time on. The world
 * owns everything those pointers refer to, so none of them may be used after TearDown.
 */
#pragma once
// A small match with a HUD, built in code: two teams (player left, AI right) with armies, three ages,
// research, a base and a spell per age; a match controller with an age table of unit templates; and a HUD
// template with the spawn panel, gold, population, XP bar, speed button, tutorial overlay and debug panel,
// whose effects run the shipped animation controllers (data/anim/hud).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../PresentationTestState.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/hud/BetterToggleButton.h"
#include "game/presentation/hud/DebugPanelVC.h"
#include "game/presentation/hud/ExperienceVC.h"
#include "game/presentation/hud/GoldDisplayVC.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/PopulationDisplayVC.h"
#include "game/presentation/hud/SpawnButtonVC.h"
#include "game/presentation/hud/SpawnVC.h"
#include "game/presentation/hud/SpeedToggleButtonVC.h"
#include "game/presentation/hud/TutorialOverlayVC.h"
#include "game/presentation/hud/UnitInfoPanelVC.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameOverManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/spells/SpellManager.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {

using UnitType = GlobalVariables::UnitType;

class HudFixture : public ::testing::Test {
protected:
    // The old world goes before the global state is reset, so none of its objects live on into the
    // new state. The settings pointer is fetched after the reset and is ready before BuildMatch,
    // so a test can change flags that the HUD reads at start-up.
    void SetUp() override {
        world.reset();
        ResetGameState(::testing::TempDir() + "tf_game_hud_tests.db");
        world = std::make_unique<World>(1);
        world->MakeCurrent();
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        settings->NormalMode();
    }
    // The world is destroyed first, while the store is still open and the globals still hold this
    // test's values, so objects that use either as they die still find them.
    void TearDown() override {
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    // --- Match --------------------------------------------------------------------------------------------

    GameObject* UnitTemplate(const std::string& name, UnitType type, int cost, float spawnTime, int pop = 1) {
        // The result is a template, not a live unit. Its Unit component is what spawn buttons
        // refer to, so tests compare against GetComponent<Unit>() on it.
        GameObject* t = world->CreateTemplate(name);
        auto* u = t->AddComponent<Unit>();
        u->unitName = name;
        u->unitDescription = name + " description";
        u->ourUnitType = type;
        u->cost = cost;
        u->populationSpace = pop;
        u->spawnTime = spawnTime;
        u->startingHealth = 100;
        // Spawned units stay where they appear. With the bases at -60 and 60 the armies never
        // meet, so no fight disturbs gold, XP or population during a test.
        u->walkSpeed = 0;
        return t;
    }

    // Builds a team with its parts as children of a root placed at x. The knobs for costs and
    // cooldown are copied in here, so changing them after BuildMatch has no effect on either team.
    Team* MakeTeam(const std::string& name, float x) {
        GameObject* root = world->CreateObject(name);
        root->transform().SetPosition({x, 0, 0});
        auto* research = root->AddComponent<UpgradeManager>();
        // One unlock for each of the three ages, at the index age minus one. All of them unlock
        // Armor, which is why that type is the locked one in the tests.
        for (int age = 0; age < 3; ++age) {
            Upgrade unlock;
            unlock.name = "Unlock " + std::to_string(age + 1);
            unlock.unitType = UnitType::Armor;
            unlock.upgradeType = Upgrade::CosmeticUpgradeType::Unlock;
            // Level 0 is the state before the purchase and level 1 the bought one, priced at 50. A
            // test that gives the player 100 gold can buy it, one with 0 cannot.
            unlock.levels = {Upgrade::Level{"", "", 0, 1.0f}, Upgrade::Level{"", "", 50, 1.0f}};
            research->unitAgeUnlockUpgrades.push_back(unlock);
        }
        auto* army = world->CreateObject("Army", &root->transform())->AddComponent<Army>();
        army->maxPopulation = 4;
        auto* ages = world->CreateObject("Ages", &root->transform())->AddComponent<AgeManager>();
        // The entry at index i leads out of age i + 1, so it is named after the next one: index 0
        // is "Age 2" and costs 1000 by default.
        for (size_t i = 0; i < evolutionCosts.size(); ++i)
            ages->evolutions.push_back(AgeManager::Evolution{
                nullptr, evolutionCosts[i], "Age " + std::to_string(i + 2), "", "hud/icons/evolve"});
        auto* base = world->CreateObject("Base", &root->transform())->AddComponent<DoorUnit>();
        base->ourUnitType = UnitType::Door;
        // One value per age, so the base starts a match with 1000 health.
        base->maxHpPerAge = {1000, 2000, 3000};
        auto* spells = world->CreateObject("Spells", &root->transform())->AddComponent<SpellManager>();
        // One spell per age, in order: with the default costs the first age casts for 300 and the
        // second for 600. All of them share one cooldown.
        for (int c : spellCosts) {
            Spell s;
            s.name = "spell";
            s.icon = "hud/icons/spell";
            s.expCost = c;
            s.cooldown = spellCooldown;
            spells->spells.push_back(s);
        }
        auto* team = root->AddComponent<Team>();
        team->army = army;
        team->ageManager = ages;
        team->spawnBase = base;
        team->spellManager = spells;
        return team;
    }

    // Builds the match; the HUD is created by the match controller from `hudTemplate` (built first).
    void BuildMatch() {
        // With an override the code-built template is not made at all, so the knobs that
        // HudTemplate reads (tutorial, population, XP look, cooldown display) have no effect.
        GameObject* hudTemplate = hudTemplateOverride ? hudTemplateOverride : HudTemplate();
        infantry = UnitTemplate("Clubman", UnitType::Infantry, 100, 2.0f);
        support = UnitTemplate("Slinger", UnitType::Support, 50, 1.0f);
        antiArmor = UnitTemplate("Spearman", UnitType::AntiArmor, 150, 1.0f);
        armor = UnitTemplate("TuskRider", UnitType::Armor, 300, 1.0f);
        special = UnitTemplate("Mammoth", UnitType::Special, 500, 1.0f, 2);
        age2Infantry = UnitTemplate("Swordsman", UnitType::Infantry, 200, 2.0f);

        // Templates are made before this point and live objects after it. References between
        // controller, table and teams are filled in before EndSceneBuild, because the HUD is
        // created by the time that call returns.
        world->BeginSceneBuild();
        GameObject* gmObject = world->CreateObject("GameManager");
        auto* table = gmObject->AddComponent<DataHandler>();
        // Index 0 is the first age. Without withSpecial its special slot is null, which gives a
        // roster with one unit missing; the later ages keep theirs.
        table->ages[0] =
            DataHandler::Age{support, infantry, antiArmor, armor, withSpecial ? special : nullptr, {}};
        // Only the infantry differs from the first age when withSpecial is on, so the infantry
        // button is the one that shows whether an age-up reached the spawn panel.
        table->ages[1] = DataHandler::Age{support, age2Infantry, antiArmor, armor, special, {}};
        table->ages[2] = DataHandler::Age{support, age2Infantry, antiArmor, armor, special, {}};
        auto* over = gmObject->AddComponent<GameOverManager>();
        player = MakeTeam("Player", -60);
        ai = MakeTeam("AI", 60);
        match = gmObject->AddComponent<MatchPresentation>(); // as the shipped scene: before the controller
        match->hudPrefab = hudTemplate;
        gm = gmObject->AddComponent<GameManager>();
        gm->player = player;
        gm->AI = ai;
        gm->gameOverManager = over;
        player->gameManager = gm;
        ai->gameManager = gm;
        world->EndSceneBuild();
        // These links are set after the scene build but before the first frame, so start-up code
        // that runs in Step sees them, while anything run by EndSceneBuild does not.
        player->opposingTeam = ai;
        ai->opposingTeam = player;
        ai->isAI = true;
        hud = match->hudVC.Get();
        // A failed assertion leaves only BuildMatch; the calling test carries on with null panel
        // pointers. The first failure reported is then the one that matters.
        ASSERT_NE(hud, nullptr);
        // The panels are taken from the live HUD, not from the template, whose own components
        // never take part in the match.
        spawn = hud->spawnVC.Get();
        gold = hud->goldDisplayVC.Get();
        population = hud->populationDisplayVC.Get();
        xp = hud->experienceVC.Get();
        speed = hud->speedToggleButtonVC.Get();
        // This frame runs the panels' start-up, after which their labels show the match's values.
        // Tests can read them as soon as BuildMatch returns.
        Step(); // start-up
    }

    // --- HUD template -------------------------------------------------------------------------------------

    static GameObject* Child(World& w, GameObject* parent, const std::string& name) {
        // Every child gets a RectTransform here, so callers may ask for that component without
        // adding it themselves.
        GameObject* o = w.CreateTemplateChild(name, &parent->transform());
        o->AddComponent<RectTransform>();
        return o;
    }
    // Creates a named child and returns the new component, so a panel's field can be wired in the
    // same statement.
    template <class T> static T* Add(World& w, GameObject* parent, const std::string& name) {
        return Child(w, parent, name)->AddComponent<T>();
    }
    static Animator* Effect(World& w, GameObject* parent, const std::string& name,
                            const std::string& controller) {
        GameObject* o = Child(w, parent, name);
        // Red with zero alpha: the effect can't be seen until its controller animates the colour.
        o->AddComponent<Image>()->color = Color{1, 0, 0, 0};
        auto* a = o->AddComponent<Animator>();
        a->controller = controller;
        return a;
    }

    // A template of its own, not a child of the HUD: the spawn panel makes its buttons from it and
    // ButtonOf finds them by unit type.
    GameObject* SpawnButtonTemplate() {
        World& w = *world;
        GameObject* t = w.CreateTemplate("TestSpawnButton");
        t->AddComponent<RectTransform>();
        t->AddComponent<Image>();
        t->AddComponent<Button>();
        auto* b = t->AddComponent<SpawnButtonVC>();
        b->queueCount = Add<Label>(w, t, "Queue");
        b->lockImage = Add<Image>(w, t, "Lock");
        b->cooldownImage = Add<Image>(w, t, "Cooldown");
        b->cooldownImage->SetFillMethod(FillMethod::Vertical);
        b->goldCostLabel = Add<Label>(w, t, "Cost");
        b->iconImage = Add<Image>(w, t, "Icon");
        b->unaffordableCostColor = Color{1, 0.4f, 0.4f, 1};
        b->unaffordableIconColor = Color{0.4f, 0.4f, 0.4f, 1};
        // The three refusals share one controller and one trigger name but sit on separate
        // objects, so a test can tell which of them flashed.
        b->noPopulationEffectAnimator = Effect(w, t, "NoPopulation", "hud/error_flash");
        b->noGoldEffectAnimator = Effect(w, t, "NoGold", "hud/error_flash");
        b->lockedEffectAnimator = Effect(w, t, "Locked", "hud/error_flash");
        b->successEffectAnimator = Effect(w, t, "Success", "hud/success_flash");
        b->spawnSparkleAnimator = Effect(w, t, "Sparkle", "hud/sparkle");
        return t;
    }

    // The template for one unit's info card. Each text has its own label, so tests can check a
    // single value, such as the description that changes with an unlock.
    GameObject* CardTemplate() {
        World& w = *world;
        GameObject* t = w.CreateTemplate("TestUnitCard");
        t->AddComponent<RectTransform>();
        auto* c = t->AddComponent<UnitInfoPanelVC>();
        c->unitIcon = Add<Image>(w, t, "UnitIcon");
        c->typeIcon = Add<Image>(w, t, "TypeIcon");
        c->titleLabel = Add<Label>(w, t, "Title");
        c->description = Add<Label>(w, t, "Description");
        c->goldCostLabel = Add<Label>(w, t, "Gold");
        c->popCostLabel = Add<Label>(w, t, "Pop");
        c->damageLabel = Add<Label>(w, t, "Damage");
        c->speedLabel = Add<Label>(w, t, "Speed");
        c->healthLabel = Add<Label>(w, t, "Health");
        c->buildTimeLabel = Add<Label>(w, t, "BuildTime");
        c->attackSpeedLabel = Add<Label>(w, t, "AttackSpeed");
        c->rangeLabel = Add<Label>(w, t, "Range");
        // Only Infantry and Support have a type icon here; cards for the other types must cope
        // with finding no entry.
        c->TypeColorPairs = {TypeIconPair{UnitType::Infantry, "hud/icons/type_infantry"},
                             TypeIconPair{UnitType::Support, "hud/icons/type_support"}};
        return t;
    }

    // Builds each panel under the root and wires it to the HUDVC as it goes. The result is only a
    // template; tests must read the copy that BuildMatch takes from the match presentation.
    GameObject* HudTemplate() {
        World& w = *world;
        GameObject* root = w.CreateTemplate("TestHud");
        // Lets code that looks for the HUD by tag find this one as well.
        root->tag = HUDVC::kHudTag;
        root->AddComponent<RectTransform>();
        auto* h = root->AddComponent<HUDVC>();
        h->tutorialOnFirstMatch = tutorialOnFirstMatch;

        // Spawn panel.
        GameObject* spawnObject = Child(w, root, "Spawn");
        GameObject* row = Child(w, spawnObject, "Row");
        GameObject* bar = Child(w, spawnObject, "TooltipBar");
        // The bar lies in the panel even while it is closed, so it starts out letting pointer
        // events through to what is behind it.
        bar->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        bar->AddComponent<Animator>()->controller = "hud/tooltip";
        GameObject* cards = Child(w, bar, "Cards");
        GameObject* info = Child(w, spawnObject, "InfoButton");
        info->AddComponent<Image>();
        auto* s = spawnObject->AddComponent<SpawnVC>();
        s->spawnAppearanceSettings.showCooldownWhileWaiting = showCooldownWhileWaiting;
        // Buttons and cards are handed over as components of their templates; the panel makes its
        // copies and places them in the row and the card container below.
        s->buttonPrefab = SpawnButtonTemplate()->GetComponent<SpawnButtonVC>();
        s->unitInfoPanelPrefab = CardTemplate()->GetComponent<UnitInfoPanelVC>();
        s->spawnButtonsContainerPanel = row;
        s->unitInfoPanelsContainer = cards->GetComponent<RectTransform>();
        s->tooltipBar = bar->GetComponent<CanvasGroup>();
        s->tooltipToggleAnimator = bar->GetComponent<Animator>();
        s->infoButton = info->AddComponent<BetterToggleButton>();
        h->spawnVC = s;

        // Gold: the credit number sits three levels below the display, so its copies float above the panels.
        GameObject* goldObject = Child(w, root, "Gold");
        auto* g = goldObject->AddComponent<GoldDisplayVC>();
        g->goldLabel = Add<Label>(w, goldObject, "Label");
        Label* debit = Add<Label>(w, goldObject, "Debit");
        g->debitLabel = debit;
        // The animator sits on the label's own object, so the floating number controller moves and
        // fades the number itself.
        g->debitAnimator = debit->gameObject().AddComponent<Animator>();
        g->debitAnimator->controller = "hud/floating_number";
        GameObject* inner = Child(w, Child(w, goldObject, "Panel"), "Inner");
        Label* credit = Add<Label>(w, inner, "Credit");
        g->creditLabel = credit;
        g->creditAnimator = credit->gameObject().AddComponent<Animator>();
        g->creditAnimator->controller = "hud/floating_number";
        g->goldNeededAnimator = Effect(w, goldObject, "Flash", "hud/error_flash");
        h->goldDisplayVC = g;

        // Population.
        GameObject* popObject = Child(w, root, "Population");
        auto* p = popObject->AddComponent<PopulationDisplayVC>();
        p->appearance.showPictographicPopulation = pictographicPopulation;
        p->populationLabel = Add<Label>(w, popObject, "Count");
        p->maxPopLabel = Add<Label>(w, popObject, "Max");
        p->effectAnimator = Effect(w, popObject, "Flash", "hud/error_flash");
        h->populationDisplayVC = p;

        // XP bar.
        GameObject* xpObject = Child(w, root, "XP");
        auto* x = xpObject->AddComponent<ExperienceVC>();
        // A copy of the knob. The glow images are later added to this copy only, so the fixture's
        // member holds no pointers into the template.
        x->appearance = xpAppearance;
        x->currentExpCount = Add<Label>(w, xpObject, "Count");
        x->emptinessBar = Add<Image>(w, xpObject, "Empty");
        x->leadingBar = Add<Image>(w, xpObject, "Leading");
        x->consumeBar = Add<Image>(w, xpObject, "Consume");
        x->mainBar = Add<Image>(w, xpObject, "Main");
        auto* gradient = x->mainBar->gameObject().AddComponent<Gradient>();
        gradient->startColor = Color{0, 0, 1, 1};
        gradient->endColor = Color{1, 1, 1, 1};
        x->errorBar = Add<Image>(w, xpObject, "Error");
        // The error animator shares the object of the error bar. A refused action sets the bar's
        // fill to the stretch concerned and then fires the trigger, and tests check both.
        x->barEffectAnimator = x->errorBar->gameObject().AddComponent<Animator>();
        x->barEffectAnimator->controller = "hud/xp_error";
        x->evolveMarkBody = Add<Image>(w, xpObject, "EvolveMark");
        x->evolveMarkBorder = Add<Image>(w, xpObject, "EvolveMarkBorder");
        GameObject* spellObject = Child(w, xpObject, "SpellButton");
        spellObject->AddComponent<Image>();
        x->spellButton = spellObject->AddComponent<Button>();
        x->spellIcon = Add<Image>(w, spellObject, "Icon");
        x->spellCooldownOverlay = Add<Image>(w, spellObject, "Cooldown");
        x->spellSpendButtonBorder = Add<Image>(w, spellObject, "Border");
        GameObject* evolveObject = Child(w, xpObject, "EvolveButton");
        evolveObject->AddComponent<Image>();
        x->evolveButton = evolveObject->AddComponent<Button>();
        x->evolveIcon = Add<Image>(w, evolveObject, "Icon");
        x->evolveSpendButtonBorder = Add<Image>(w, evolveObject, "Border");
        x->appearance.evolveReadySettings.glowImages = {Add<Image>(w, evolveObject, "Glow")};
        x->appearance.spellReadySettings.glowImages = {Add<Image>(w, spellObject, "Glow")};
        x->spellCostLabel = Add<Label>(w, xpObject, "SpellCost");
        x->evolveCostLabel = Add<Label>(w, xpObject, "EvolveCost");
        x->ageBanner = Add<Label>(w, root, "AgeBanner");
        x->ageBannerPrefix = "> ";
        x->ageBannerSeconds = 2;
        // Fractions of the bar's width, which must rise in this order. The spell stretch ends at
        // 0.3, the evolve stretch runs from 0.35 to 0.8, and the overflow starts at 0.85, so the
        // marks have gaps between them. Tests compare the error bar with 0.3 for a refused spell
        // and 0.8 for a refused evolution.
        x->spellFillFull = 0.3f;
        x->evolveFillStart = 0.35f;
        x->evolveFillFull = 0.8f;
        x->evolveOverflowStart = 0.85f;
        h->experienceVC = x;

        // Speed button with its two marks.
        GameObject* speedObject = Child(w, root, "Speed");
        auto* sp = speedObject->AddComponent<SpeedToggleButtonVC>();
        // Both marks start active, so it is left to the speed button to hide them for normal
        // speed.
        sp->speed1 = Add<Image>(w, speedObject, "Mark1");
        sp->speed2 = Add<Image>(w, speedObject, "Mark2");
        h->speedToggleButtonVC = sp;

        // Tutorial overlay (hidden until shown) and debug panel.
        GameObject* tutorialObject = Child(w, root, "Tutorial");
        auto* tu = tutorialObject->AddComponent<TutorialOverlayVC>();
        tu->overlayHolder = Child(w, tutorialObject, "Overlay");
        tu->tapAnywhereButton = Child(w, tutorialObject, "TapAnywhere");
        // Only the two children start inactive. The tutorial object stays active, so its component
        // runs and can bring them up.
        tu->overlayHolder->SetActive(false);
        tu->tapAnywhereButton->SetActive(false);
        h->tutorialOverlayVC = tu;
        GameObject* debugObject = Child(w, root, "Debug");
        // The panel's object is left active here; the running HUD hides it unless the settings ask
        // for the debug panel.
        auto* d = debugObject->AddComponent<DebugPanelVC>();
        d->debugLog = Add<Label>(w, debugObject, "Log");
        h->debugPanel = d;
        return root;
    }

    // --- Helpers ------------------------------------------------------------------------------------------

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    // Converts seconds to whole frames at 60 per second: 2.1 becomes 126. Adding 0.5 rounds to the
    // nearest frame, since a product such as 2.05 * 60 can land just below 123 and would be cut to
    // 122.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Usable only after BuildMatch, since the spawn pointer is null until then.
    SpawnButtonVC* ButtonOf(UnitType type) const { return spawn->SpawnButtonForUnitType(type); }
    // A null animator counts as not fired. A test that expects no flash and also needs the
    // animator to exist has to check that separately.
    static bool Fired(const Ref<Animator>& a, const char* trigger) {
        return a.Get() && a->IsTriggerSet(trigger);
    }
    // Clears every trigger a HUD effect may hold, so a test sees only what its own action fires.
    void ClearEffects() {
        // Animators without a controller are skipped, and a trigger is reset only where the
        // controller has that parameter, because each controller knows only some of these names. A
        // HUD effect with a new trigger name needs it added here.
        for (Animator* a : world->FindObjectsOfType<Animator>(true))
            for (const char* t : {"flash", "sparkle", "go", "flashSpellError", "flashEvolveError"})
                if (a->Controller() && a->Controller()->FindParameter(t) >= 0) a->ResetTrigger(t);
    }

    // Content knobs, set before BuildMatch.
    GameObject* hudTemplateOverride =
        nullptr; // a HUD template loaded from data instead of the code-built one
    // Indexed by age minus one, like the spell costs below: leaving age 1 costs 1000 and leaving
    // age 2 costs 2000. The list's length sets how many evolutions a team gets.
    std::vector<int> evolutionCosts{1000, 2000, 4000};
    std::vector<int> spellCosts{300, 600, 900};
    // Also the wait before the first cast, since a match begins on cooldown; tests that cast set a
    // shorter one.
    float spellCooldown = 10;
    bool withSpecial = true;
    bool tutorialOnFirstMatch = false; // the HUD's first-match rule (the shipped HUD has it on)
    bool showCooldownWhileWaiting = false;
    bool pictographicPopulation = false;
    // The nested settings can't all be given in a plain initializer, so a lambda run on the spot
    // fills them in. Both animations are on by default; a test that wants instant changes turns
    // them off before BuildMatch.
    ExpBarAppearance xpAppearance = [] {
        ExpBarAppearance a;
        a.showAnimatedExpBarChange = true;
        a.showAnimatedSpendExp = true;
        a.gainSettings = {1.0f, 0.5f}; // duration, delay
        a.spendSettings.climbDuration = 0.2f;
        a.spendSettings.fadeDuration = 0.4f;
        a.spendSettings.shrinkEndOffset = 0.2f;
        a.spendSettings.shrinkDuration = 0.4f;
        return a;
    }();

    // The owner of all objects in the test. The raw pointers below only refer to them and dangle
    // once this is reset.
    std::unique_ptr<World> world;
    GameSettings* settings = nullptr;
    // Null until BuildMatch has run, as are all the pointers that follow.
    GameManager* gm = nullptr;
    MatchPresentation* match = nullptr;
    Team* player = nullptr;
    Team* ai = nullptr;
    HUDVC* hud = nullptr;
    SpawnVC* spawn = nullptr;
    GoldDisplayVC* gold = nullptr;
    PopulationDisplayVC* population = nullptr;
    ExperienceVC* xp = nullptr;
    SpeedToggleButtonVC* speed = nullptr;
    // Templates of the match's units, kept so that tests can check which one a button shows. The
    // soldiers that get spawned are copies and have to be looked up through the army.
    GameObject *infantry = nullptr, *support = nullptr, *antiArmor = nullptr, *armor = nullptr,
               *special = nullptr, *age2Infantry = nullptr;
};

} // namespace tf::game::testing
