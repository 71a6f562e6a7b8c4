// The AI's data: the shipped scripts and bot profiles load and keep their rules (seven ages, weights adding
// up to 1, an opponent template for everyone), and bad data is refused naming the file and the field.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/rules/ai/AIController.h"
#include "game/rules/ai/AIDataLoader.h"
#include "game/rules/ai/BotPlayer.h"
#include "game/rules/ai/BromTheBasher.h"
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/ai/GeneralsAIDynamicDifficulty.h"
#include "game/rules/ai/GeneralsAIScript.h"
#include "game/rules/ai/HadesAI.h"
#include "game/rules/ai/Hannibal.h"
#include "game/rules/ai/Leonidas.h"
#include "game/rules/ai/Ramnificent.h"
#include "game/rules/ai/VoltAI.h"
#include "game/rules/turrets/TurretGunUnit.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"
#include "game/rules/units/MeleeGeneral.h"
#include "game/rules/units/TankGeneral.h"
#include "game/rules/units/VoltGeneral.h"

#include <nlohmann/json.hpp>

namespace tf::game {
namespace {

// The shipped AI data (data/ai beside tests/).
const std::filesystem::path& ShippedAIData() {
    // Built from the source tree's test folder, so the tests read the real data whatever the
    // working directory is.
    static const std::filesystem::path dir = std::filesystem::path(TF_TEST_DIR).parent_path() / "data" / "ai";
    return dir;
}

// Makes the component types known to the registry by name, so that the "type" entries in the JSON
// can be turned into components. It runs before every test, so registering a type again in the
// same process has to be harmless. A new AI script type used in data/ai must be added here.
void RegisterAITypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<AIController>();
    r.Register<BaseAISpawner>();
    r.Register<DefaultAI>();
    r.Register<GeneralsAIScript>();
    r.Register<GeneralsAIDynamicDifficulty>();
    r.Register<BromTheBasher>();
    r.Register<Hannibal>();
    r.Register<Leonidas>();
    r.Register<Ramnificent>();
    r.Register<VoltAI>();
    r.Register<HadesAI>();
    r.Register<BotPlayer>();
    r.Register<TurretUnit>();
    r.Register<TurretGunUnit>();
    r.Register<TurretUnitMultiBarrel>();
}

class AIDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be known before a test loads data.
        RegisterAITypes();
        Log::SetStderrLevel(LogLevel::Error);
        NewWorld();
    }
    // A World with the turret templates the scripts mount (the match loads them from data/templates).
    void NewWorld() {
        // The new World is constructed before the assignment destroys the old one, so MakeCurrent
        // has to come after both. Calling this again within a test drops every template of the
        // previous load, along with pointers into it.
        world = std::make_unique<World>(1);
        world->MakeCurrent();
        // The component type matters as well as the name, since a script's reference is resolved
        // to the template found under that name.
        world->CreateTemplate("RockCatapult")->AddComponent<TurretUnit>();
        world->CreateTemplate("Cannon")->AddComponent<TurretUnit>();
        world->CreateTemplate("MachineGun")->AddComponent<TurretGunUnit>();
        world->CreateTemplate("RocketBattery")->AddComponent<TurretUnitMultiBarrel>();
        // The heroes come from data/templates/heroes in the match.
        for (const char* hero : {"BromHero", "GerardHero", "RamnificantHero", "GongasHero", "LeonHero",
                                 "RasputinHero", "HadesHero"})
            world->CreateTemplate(hero)->AddComponent<MeleeGeneral>();
        // These two get a different component from the heroes above, and Voltornator below a third
        // one; the scripts' checks ask for a general, so a plain object would not do.
        for (const char* hero : {"HannibalHero", "StalisovHero"})
            world->CreateTemplate(hero)->AddComponent<TankGeneral>();
        world->CreateTemplate("VoltornatorHero")->AddComponent<VoltGeneral>();
        world->CreateTemplate("ItemDropper");
    }
    // A scratch copy of the shipped AI data with one file replaced.
    std::string CopyWith(const std::string& file, const std::string& text) {
        // One folder per test: CTest runs the tests of this file side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("tf_ai_data_" + test);
        // Clears what an earlier run or an earlier case of the same test left. Cases replace
        // different files, so without this a bad default.json would still be there when a later
        // case tests bots.json.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Copies one level only and keeps just the file names, so the data folder is expected to
        // hold plain files.
        for (const auto& e : std::filesystem::directory_iterator(ShippedAIData()))
            std::filesystem::copy_file(e.path(), dir / e.path().filename());
        // Opening the file truncates the shipped copy. The stream is a temporary that closes at
        // the end of this statement, so the text is on disk before the caller loads the folder.
        std::ofstream(dir / file) << text;
        return dir.string();
    }
    std::unique_ptr<World> world;
};

TEST_F(AIDataTest, TheShippedScriptsKeepTheirRules) {
    // The result maps a template's name to the file it came from; the checks below pass that file
    // on so their errors can name it.
    auto files = AIDataLoader::Load(*world, ShippedAIData().string());
    const GameObject* setup = world->FindTemplate(AIDataLoader::kControllerTemplate);
    ASSERT_NE(setup, nullptr);
    const Opponents& table = setup->GetComponent<AIController>()->opponentAI;
    // Walks the opponent numbers from 0 to 10, the same range the controller's table is tested
    // with.
    for (int o = 0; o <= 10; ++o) {
        const GameObject* t = table.ForOpponent(static_cast<GlobalVariables::AIOpponent>(o));
        ASSERT_NE(t, nullptr) << o;
        const std::vector<AIAge>* ages = nullptr;
        // The lookup also finds types derived from GeneralsAIScript, such as BromTheBasher. An
        // opponent without one must carry a DefaultAI script instead.
        if (const auto* general = t->GetComponent<GeneralsAIScript>()) {
            // A general with finished content: his own script, speech and hero.
            EXPECT_FALSE(general->ages.empty()) << t->name;
            EXPECT_FALSE(general->speech.empty()) << t->name;
            EXPECT_EQ(general->speech.find(' '), std::string::npos) << t->name; // Chinese: no spaces
            EXPECT_NE(general->generalUnit.Get(), nullptr) << t->name;
            // Throws a DataError on the first broken rule, which fails the test. The 4 is the
            // height of the tower column that turret actions are checked against.
            general->Validate(files.at(t->name), "/" + t->name, 4);
            ages = &general->ages;
        } else {
            const auto* script = t->GetComponent<DefaultAI>();
            ASSERT_NE(script, nullptr) << t->name;
            // Seven ages are demanded of the default script here, while a general's list only has
            // to be non-empty. The assertion stops the test before the loop below would read a
            // list of the wrong size.
            ASSERT_EQ(script->ages.size(), 7u);
            ages = &script->ages;
        }
        for (size_t a = 0; a < ages->size(); ++a)
            for (size_t i = 0; i < (*ages)[a].events.size(); ++i) {
                // The weights are floats, so the sum is compared with a tolerance of 0.0001 rather
                // than exactly. An event with no units at all sums to 0 and fails too, so each
                // shipped event must name at least one.
                float sum = 0;
                for (const AIUnit& u : (*ages)[a].events[i].spawnableUnits)
                    sum += u.ratio;
                // The age is printed counting from 1 and the event counting from 0, as in the
                // error paths' event index.
                EXPECT_NEAR(sum, 1.0f, 1e-4) << t->name << " age " << a + 1 << " event " << i;
            }
    }
    // Checks the exact script type behind one general, which the loop above does not do.
    EXPECT_NE(table.bromAI->GetComponent<BromTheBasher>(), nullptr);
    EXPECT_NE(setup->GetComponent<AIController>()->worldDropper.Get(), nullptr);
    // Bot profiles are found under the shared prefix followed by the profile's name; a renamed
    // profile shows up here as a null template.
    for (const char* profile : {"balanced", "rush", "turtle"})
        EXPECT_NE(world->FindTemplate(std::string(AIDataLoader::kBotTemplatePrefix) + profile), nullptr)
            << profile;
}

TEST_F(AIDataTest, BadDataNamesTheFileAndTheField) {
    struct Case {
        // The shipped file that is replaced, which is also the file name the error must give.
        const char* file;
        const char* text;
        // The full path the error must carry, compared exactly.
        const char* path;
    };
    // Paths that start with /components or /templates count positions in the JSON; the others name
    // the template and the component. The second case has one age and also weights of 0.7 + 0.7 =
    // 1.4, yet expects the error at "ages", so the age count must be checked before the events.
    // The third has all seven ages, and the same weights are then the fault reported. In the last
    // case two profiles name each other in their populations, and the error belongs to the first
    // one's entry.
    for (const Case& c : std::vector<Case>{
             {"default.json",
              R"({"name": "DefaultAI", "components": [{"type": "DefaultAI", "ages": [
                  {"events": [{"duration": 5, "unitsMin": 4, "unitsMax": 3, "spell": false,
                               "spawnableUnits": [], "turrets": []}]},
                  {"events": []}, {"events": []}, {"events": []}, {"events": []}, {"events": []},
                  {"events": []}]}]})",
              "/DefaultAI/DefaultAI/ages/0/events/0/unitsMax"},
             {"default.json",
              R"({"name": "DefaultAI", "components": [{"type": "DefaultAI", "ages": [
                  {"events": [{"duration": 5, "unitsMin": 3, "unitsMax": 4, "spell": false,
                               "spawnableUnits": [{"unitType": "Infantry", "ratio": 0.7},
                                                  {"unitType": "Support", "ratio": 0.7}], "turrets": []}]}]}]})",
              "/DefaultAI/DefaultAI/ages"},
             {"default.json",
              R"({"name": "DefaultAI", "components": [{"type": "DefaultAI", "ages": [
                  {"events": [{"duration": 5, "unitsMin": 3, "unitsMax": 4, "spell": false,
                               "spawnableUnits": [{"unitType": "Infantry", "ratio": 0.7},
                                                  {"unitType": "Support", "ratio": 0.7}], "turrets": []}]},
                  {"events": []}, {"events": []}, {"events": []}, {"events": []}, {"events": []},
                  {"events": []}]}]})",
              "/DefaultAI/DefaultAI/ages/0/events/0/spawnableUnits"},
             {"bots.json",
              R"({"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer", "mix": [1, 1]}]})",
              "/BotPlayer.balanced/BotPlayer/mix"},
             {"bots.json",
              R"({"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer",
                  "researchOrder": ["income", "moreGold"]}]})",
              "/BotPlayer.balanced/BotPlayer/researchOrder/1"},
             {"bots.json",
              R"({"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer",
                  "population": [{"profile": "BotPlayer.balanced-nobody", "share": 1}]}]})",
              "/BotPlayer.balanced/BotPlayer/population/0/profile"},
             {"bots.json",
              R"({"templates": [{"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer",
                  "population": [{"profile": "BotPlayer.balanced-a", "share": -1}]}]},
                  {"name": "BotPlayer.balanced-a", "components": [{"type": "BotPlayer"}]}]})",
              "/templates/0/components/0/population/0/share"}, // refused by the share's declared range
             {"bots.json",
              R"({"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer", "thinkInterval": 0}]})",
              "/components/0/thinkInterval"},
             {"default.json",
              R"({"name": "DefaultAI", "components": [{"type": "DefaultAI", "ages": [
                  {"events": [{"duration": -5, "unitsMin": 3, "unitsMax": 4, "spell": false,
                               "spawnableUnits": [], "turrets": []}]}]}]})",
              "/components/0/ages/0/events/0/duration"},
             {"bots.json",
              R"({"templates": [{"name": "BotPlayer.balanced", "components": [{"type": "BotPlayer",
                  "population": [{"profile": "BotPlayer.balanced-a", "share": 1}]}]},
                  {"name": "BotPlayer.balanced-a", "components": [{"type": "BotPlayer",
                  "population": [{"profile": "BotPlayer.balanced", "share": 1}]}]}]})",
              "/BotPlayer.balanced/BotPlayer/population/0/profile"}}) {
        SCOPED_TRACE(c.path);
        // Every case loads into an empty World, so templates from the case before can neither
        // clash with the new ones nor satisfy a reference that should fail.
        NewWorld();
        std::string dir = CopyWith(c.file, c.text);
        try {
            // Loading and validating share one try block, because some faults are refused by the
            // loader and others only by the script's own check. The bots.json cases have to fail
            // here, since the check below looks at the default script alone.
            auto files = AIDataLoader::Load(*world, dir);
            // The scripts are checked when they meet the match (with its tower column).
            const GameObject* setup = world->FindTemplate(AIDataLoader::kControllerTemplate);
            const GameObject* script = setup->GetComponent<AIController>()->opponentAI.DefaultAI.Get();
            // The second argument is the start of every path that the check reports:
            // "/ages/0/events/0/unitsMax" is appended to it in the first case.
            script->GetComponent<DefaultAI>()->Validate(files.at("DefaultAI"), "/DefaultAI/DefaultAI", 4);
            // Reached only if neither call threw. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            // Only the file name is compared, because the folder is a scratch one that differs
            // from test to test.
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), c.file);
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

TEST_F(AIDataTest, ABadGeneralIsRefusedNamingTheFileAndTheField) {
    // Brom's shipped data with one thing wrong: a field missing or unknown, a layout that does not exist, an
    // empty script, a hero that is not a general's.
    std::ifstream shipped(ShippedAIData() / "generals.json");
    // The whole shipped document is kept unchanged, and each case spoils a copy of it, so one
    // case's damage never reaches the next.
    const nlohmann::json brom = nlohmann::json::parse(shipped);
    struct Case {
        // Edits the component's JSON in place.
        std::function<void(nlohmann::json&)> spoil;
        const char* path; // a prefix of the error's path
    };
    // The first four faults are refused while the JSON is read, so their paths count positions.
    // The last three are well-formed data that breaks a rule of the script, so their paths begin
    // with the names given to Validate. "@Cannon" names a template that NewWorld does make, so the
    // reference itself can be resolved and it is the kind of template that is refused.
    const std::vector<Case> cases = {
        {[](nlohmann::json& g) { g.erase("speech"); }, "/templates/0/components/0/speech"},
        {[](nlohmann::json& g) { g.erase("displayType"); }, "/templates/0/components/0/displayType"},
        {[](nlohmann::json& g) { g["speeches"] = "哈"; }, "/templates/0/components/0/speeches"},
        {[](nlohmann::json& g) { g["bubbleLayout"] = "Sideways"; }, "/templates/0/components/0/bubbleLayout"},
        {[](nlohmann::json& g) { g["ages"] = nlohmann::json::array(); }, "/bromAI/BromTheBasher/ages"},
        {[](nlohmann::json& g) { g["ages"][0]["events"] = nlohmann::json::array(); },
         "/bromAI/BromTheBasher/ages/0/events"},
        {[](nlohmann::json& g) { g["generalUnit"] = "@Cannon"; }, "/bromAI/BromTheBasher/generalUnit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        NewWorld();
        nlohmann::json spoiled = brom;
        // Relies on Brom's script being the first component of the first template in
        // generals.json. Reordering that file would spoil another general, and the expected paths
        // would no longer match.
        c.spoil(spoiled["templates"][0]["components"][0]);
        std::string dir = CopyWith("generals.json", spoiled.dump());
        try {
            auto files = AIDataLoader::Load(*world, dir);
            const GameObject* setup = world->FindTemplate(AIDataLoader::kControllerTemplate);
            const GameObject* general = setup->GetComponent<AIController>()->opponentAI.bromAI.Get();
            // Asked for by the base type, so the check runs whatever general's script the template
            // carries.
            general->GetComponent<GeneralsAIScript>()->Validate(files.at("bromAI"), "/bromAI/BromTheBasher",
                                                                4);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), "generals.json");
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the path begins with the expected text. Anything longer, such as an
            // index or a field after it, is accepted.
            EXPECT_EQ(e.path().rfind(c.path, 0), 0u) << e.path();
        }
    }
}

} // namespace
} // namespace tf::game
