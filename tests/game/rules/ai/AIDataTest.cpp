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
#include "game/rules/ai/DefaultAI.h"
#include "game/rules/turrets/TurretGunUnit.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"

namespace tf::game {
namespace {

// The shipped AI data (data/ai beside tests/).
const std::filesystem::path& ShippedAIData() {
    static const std::filesystem::path dir = std::filesystem::path(TF_TEST_DIR).parent_path() / "data" / "ai";
    return dir;
}

void RegisterAITypes() {
    TypeRegistry& r = TypeRegistry::Instance();
    r.Register<AIController>();
    r.Register<BaseAISpawner>();
    r.Register<DefaultAI>();
    r.Register<BotPlayer>();
    r.Register<TurretUnit>();
    r.Register<TurretGunUnit>();
    r.Register<TurretUnitMultiBarrel>();
}

class AIDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAITypes();
        Log::SetStderrLevel(LogLevel::Error);
        NewWorld();
    }
    // A World with the turret templates the scripts mount (the match loads them from data/templates).
    void NewWorld() {
        world = std::make_unique<World>(1);
        world->MakeCurrent();
        world->CreateTemplate("RockCatapult")->AddComponent<TurretUnit>();
        world->CreateTemplate("Cannon")->AddComponent<TurretUnit>();
        world->CreateTemplate("MachineGun")->AddComponent<TurretGunUnit>();
        world->CreateTemplate("RocketBattery")->AddComponent<TurretUnitMultiBarrel>();
    }
    // A scratch copy of the shipped AI data with one file replaced.
    std::string CopyWith(const std::string& file, const std::string& text) {
        std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "tf_ai_data";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& e : std::filesystem::directory_iterator(ShippedAIData()))
            std::filesystem::copy_file(e.path(), dir / e.path().filename());
        std::ofstream(dir / file) << text;
        return dir.string();
    }
    std::unique_ptr<World> world;
};

TEST_F(AIDataTest, TheShippedScriptsKeepTheirRules) {
    auto files = AIDataLoader::Load(*world, ShippedAIData().string());
    const GameObject* setup = world->FindTemplate(AIDataLoader::kControllerTemplate);
    ASSERT_NE(setup, nullptr);
    const Opponents& table = setup->GetComponent<AIController>()->opponentAI;
    for (int o = 0; o <= 10; ++o) {
        const GameObject* t = table.ForOpponent(static_cast<GlobalVariables::AIOpponent>(o));
        ASSERT_NE(t, nullptr) << o;
        const auto* script = t->GetComponent<DefaultAI>();
        ASSERT_NE(script, nullptr) << t->name;
        ASSERT_EQ(script->ages.size(), 7u);
        for (size_t a = 0; a < script->ages.size(); ++a)
            for (size_t i = 0; i < script->ages[a].events.size(); ++i) {
                float sum = 0;
                for (const AIUnit& u : script->ages[a].events[i].spawnableUnits)
                    sum += u.ratio;
                EXPECT_NEAR(sum, 1.0f, 1e-4) << t->name << " age " << a + 1 << " event " << i;
            }
    }
    for (const char* profile : {"balanced", "rush", "turtle"})
        EXPECT_NE(world->FindTemplate(std::string(AIDataLoader::kBotTemplatePrefix) + profile), nullptr)
            << profile;
}

TEST_F(AIDataTest, BadDataNamesTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* text;
        const char* path;
    };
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
        NewWorld();
        std::string dir = CopyWith(c.file, c.text);
        try {
            auto files = AIDataLoader::Load(*world, dir);
            // The scripts are checked when they meet the match (with its tower column).
            const GameObject* setup = world->FindTemplate(AIDataLoader::kControllerTemplate);
            const GameObject* script = setup->GetComponent<AIController>()->opponentAI.DefaultAI.Get();
            script->GetComponent<DefaultAI>()->Validate(files.at("DefaultAI"), "/DefaultAI/DefaultAI", 4);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), c.file);
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

} // namespace
} // namespace tf::game
