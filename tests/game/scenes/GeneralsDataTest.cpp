// The ten generals as the match loads them: each opponent template carries a general's controller of a
// registered class, with his selection-screen texts, a hero of his own whose figure and battle machine load,
// and a script whose units and turrets exist for every age his team plays; and the underworld's colours,
// which the scenery takes against Hades and against nobody else.
#include <gtest/gtest.h>

#include <set>

#include "../GameTestState.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/presentation/scenery/HadesWorldAdjust.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/ai/HadesAI.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/Chimera.h"
#include "game/rules/units/GeneralUnit.h"
#include "game/scenes/GameWorldScene.h"

namespace tf::game {
namespace {

using AIOpponent = GlobalVariables::AIOpponent;

// Load builds a whole match for the opponent a test names, and TearDown takes it apart again.
// There is no SetUp: a test calls Load itself before it touches the world, because the opponent
// has to be known before the scene is loaded.
class GeneralsData : public ::testing::Test {
protected:
    void Load(AIOpponent opponent) {
        // Static, so the types and the scene are registered once per process, though the fixture
        // is built anew for each test.
        static bool registered = false;
        if (!registered) {
            registered = true;
            RegisterEngineTypes();
            GameWorldScene::Register();
        }
        testing::ResetGameState(::testing::TempDir() + "tf_generals_data_test.db");
        // Default turns generals mode off and any other opponent turns it on. This comes before
        // LoadScene, so the match finds its opponent already chosen when it is loaded.
        GlobalVariables::SetGeneralsMode(opponent != AIOpponent::Default, opponent);
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        systems = std::make_unique<EngineSystems>(*world, true);
        scenes = std::make_unique<SceneManager>(*world);
        ASSERT_TRUE(scenes->LoadScene(GameWorldScene::kSceneName));
        // One frame runs before a test reads anything, so what the match sets up in its first
        // frame is in place.
        world->Step();
    }
    // Takes down in the reverse order of Load: the scene manager and the systems were built on the
    // world, so the world goes last. Resetting an empty pointer does nothing, so these resets may
    // run again after a test has called this itself.
    void TearDown() override {
        scenes.reset();
        systems.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SceneManager> scenes;
};

constexpr AIOpponent kGeneralsDataAll[] = {AIOpponent::BromTheBasher, AIOpponent::GeneralGerard,
                                           AIOpponent::Hannibal,      AIOpponent::Ramnificant,
                                           AIOpponent::GongasKang,    AIOpponent::LeonTheLord,
                                           AIOpponent::Rasputin,      AIOpponent::StalisovTheSupreme,
                                           AIOpponent::Voltornator,   AIOpponent::Hades};

// One load without generals mode is enough, since the controller holds the templates of all ten
// whoever is being played. A failed ASSERT ends the test at that general, while a failed EXPECT
// lets the remaining ones be checked.
TEST_F(GeneralsData, EveryGeneralLoadsWithHisOwnHeroAndAScriptOfExistingUnits) {
    Load(AIOpponent::Default);
    const AIController* controller = world->FindObjectOfType<AIController>();
    const GameManager* gm = world->FindObjectOfType<GameManager>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(gm, nullptr);
    // Heroes and figures must be unique, so they are checked at each insertion. The other four
    // sets gather what the generals use and are compared after the loop.
    std::set<std::string> heroes, figures, classes, abilities, styles, layouts;
    for (AIOpponent opponent : kGeneralsDataAll) {
        SCOPED_TRACE(EnumName(opponent));
        const GameObject* t = controller->opponentAI.ForOpponent(opponent);
        ASSERT_NE(t, nullptr);
        const GeneralsAIScript* general = t->GetComponent<GeneralsAIScript>();
        ASSERT_NE(general, nullptr) << t->name << " is not a general";
        EXPECT_TRUE(general->Type().CanCreate());
        classes.insert(general->Type().Name());
        EXPECT_FALSE(general->displayName.empty());
        EXPECT_FALSE(general->description.empty());
        EXPECT_FALSE(general->lockedDescription.empty());
        EXPECT_EQ(StringTable::Resolve(general->speech).find(' '), std::string::npos)
            << "the bubble splits Chinese itself";
        styles.insert(EnumName(general->displayType));
        layouts.insert(EnumName(general->bubbleLayout));

        const GameObject* hero = general->generalUnit.Get();
        ASSERT_NE(hero, nullptr);
        // insert gives false for a name already in the set, so a shared hero is reported at the
        // second general who has it.
        EXPECT_TRUE(heroes.insert(hero->name).second) << "a hero shared with another general";
        const GeneralUnit* unit = GeneralUnit::On(*hero);
        ASSERT_NE(unit, nullptr);
        abilities.insert(EnumName(unit->specialAbility));
        const SkeletonRenderer* figure = hero->GetComponent<SkeletonRenderer>();
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(figures.insert(figure->skeleton).second);
        EXPECT_NE(AnimationLibrary::Instance().GetSkeleton(figure->skeleton), nullptr) << figure->skeleton;
        const Animator* animator = hero->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(AnimationLibrary::Instance().GetController(animator->controller), nullptr);

        // Every unit type of every event exists for each age his team plays (Hades': every age).
        const int first = static_cast<int>(general->ageStart) + 1;
        // Ages run from 1 to 7. With ageStart at 2 and three entries, first is 3 and last is 5;
        // with ageStart at 5 and four entries, first is 6 and last would be 9, so it is capped at
        // 7. The size is cast before the subtraction to keep the sum signed.
        const int last = std::min(7, first + static_cast<int>(general->ages.size()) - 1);
        // The cast gives null for a general of another class, so only a HadesAI is checked over
        // ages 1 to 7.
        const bool mixesAges = dynamic_cast<const HadesAI*>(general) != nullptr;
        for (size_t a = 0; a < general->ages.size(); ++a)
            for (const AIEvent& e : general->ages[a].events) {
                // Only a Buy needs a turret to exist; entries with other actions are passed over.
                for (const AITurret& turret : e.turrets)
                    if (turret.action == AITurret::Action::Buy) {
                        EXPECT_NE(turret.turret.Get(), nullptr);
                    }
                // Each unit is looked up for the general's whole range, not just the age whose
                // event lists it: with first 3 and last 5, that is three lookups per unit.
                for (const AIUnit& u : e.spawnableUnits)
                    for (int age = mixesAges ? 1 : first; age <= (mixesAges ? 7 : last); ++age)
                        EXPECT_NE(gm->GetUnitPrefab(u.unitType, age), nullptr)
                            << EnumName(u.unitType) << " of age " << age;
            }
    }
    // Each controller class is played by a general; every working ability, style and layout is used.
    EXPECT_EQ(classes,
              (std::set<std::string>{"BromTheBasher", "GeneralsAIScript", "Hannibal", "Ramnificent",
                                     "Leonidas", "GeneralsAIDynamicDifficulty", "VoltAI", "HadesAI"}));
    // The sets must match exactly, so an ability no hero has any more fails here, and so does a
    // new one missing from this list.
    EXPECT_EQ(abilities, (std::set<std::string>{"None", "ShockWave", "SeismicWaves", "KnockBack", "Rage",
                                                "Bleed", "ShockBack"}));
    // Only the number of different styles and layouts is checked, not which ones they are.
    EXPECT_EQ(styles.size(), 3u);
    EXPECT_EQ(layouts.size(), 4u);
}

TEST_F(GeneralsData, HadesHeroWearsTheFlamingCrown) {
    Load(AIOpponent::Hades);
    const GameObject* t = world->FindObjectOfType<AIController>()->opponentAI.ForOpponent(AIOpponent::Hades);
    GameObject* hero = t->GetComponent<GeneralsAIScript>()->generalUnit.Get();
    Chimera* chimera = hero->GetComponent<Chimera>();
    ASSERT_NE(chimera, nullptr);
    // The hero is a template, so a copy is put into the world and stepped once; the head is then
    // read from the copy's figure, not the template's.
    GameObject* figure = world->Instantiate(*hero);
    world->Step();
    const SkeletonAttachment* head = figure->GetComponent<SkeletonRenderer>()->CurrentAttachment("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name, "head_flaming");
}

// The underworld's colours: the scenery takes them against Hades and keeps its own against anyone else.
TEST_F(GeneralsData, TheSceneryTakesHadesColoursOnlyAgainstHim) {
    struct Case {
        AIOpponent opponent;
        bool recoloured;
    };
    // Default plays without generals mode and the next two with it, so the cases show that the
    // mode alone does not recolour the scenery.
    const Case cases[] = {{AIOpponent::Default, false},
                          {AIOpponent::BromTheBasher, false},
                          {AIOpponent::Voltornator, false},
                          {AIOpponent::Hades, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.opponent));
        Load(c.opponent);
        const HadesWorldAdjust* adjust = world->FindObjectOfType<HadesWorldAdjust>();
        ASSERT_NE(adjust, nullptr);
        // Pairs each piece of scenery with the colour meant for it. The pointers lead into the
        // adjust component, so they hold only until this case's world is taken down.
        const std::pair<const Ref<SpriteRenderer>*, Color> pieces[] = {
            {&adjust->frontCliffs, adjust->frontColor},
            {&adjust->midCliffs, adjust->midColor},
            {&adjust->ground, adjust->groundColor},
            {&adjust->sky, adjust->skyColor},
            {&adjust->backCliffs, adjust->backColor}};
        for (auto& [renderer, colour] : pieces) {
            ASSERT_NE(renderer->Get(), nullptr);
            const Color now = renderer->Get()->color;
            // Alpha is left out: only red, green and blue decide whether a piece wears the
            // underworld's colour.
            const bool isHades = now.r == colour.r && now.g == colour.g && now.b == colour.b;
            EXPECT_EQ(isHades, c.recoloured);
            if (!c.recoloured) {
                EXPECT_EQ(now.r, 1.0f); // the scenery's own (white) tint
            }
        }
        // The next Load assigns a new world first, which would destroy the old one while its
        // systems and scene manager still exist. Taking everything down here keeps the order right
        // between cases.
        TearDown();
    }
}

} // namespace
} // namespace tf::game
