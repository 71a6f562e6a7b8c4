// The game's own data with one designer value changed: every value outside the range that makes sense is
// refused at load with the file, the JSON path and the allowed range, before a match can run on it (a
// negative population cap once let 33 units train; units at -84 or 0 health stayed on the field; a huge
// walking speed aborted inside the physics; numbers near the top of int overflowed in the gold and health
// sums).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonFields.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTypes.h"
#include "game/scenes/GameWorldScene.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class GameDataRanges : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        RegisterEngineTypes();
        GameWorldScene::Register();
    }
    void SetUp() override {
        // The process id too: other checkouts on the machine run the same tests at the same time.
        dir = fs::path(::testing::TempDir()) /
              ("tf_data_ranges_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::copy(GameWorldScene::DefaultDataDir(), dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Sets `pointer` in data file `file` (relative to the data folder) to `value`.
    void Change(const std::string& file, const std::string& pointer, const json& value) {
        const std::string path = (dir / file).string();
        json doc = ReadJsonFile(path);
        doc[json::json_pointer(pointer)] = value;
        std::ofstream(path) << doc.dump(1);
    }
    fs::path dir;
};

TEST_F(GameDataRanges, TheUnchangedDataLoads) {
    World world;
    EXPECT_NO_THROW(GameWorldScene::LoadData(world, dir.string()));
}

TEST_F(GameDataRanges, AValueOutsideItsRangeNamesFilePathAndRange) {
    const std::string slinger = "/templates/0/components/5/";
    struct Case {
        const char* name;
        const char* file;
        std::string pointer;
        json value;
        const char* expected;
    };
    const Case cases[] = {
        {"negative population cap", "match/1_sides.json",
         "/templates/0/children/0/components/0/maxPopulation", -3, "a number from 0 to 1000"},
        {"unit at -84 health", "templates/units/age1.json", slinger + "startingHealth", -84,
         "a number from 1 to 1000000"},
        {"unit at 0 health", "templates/units/age1.json", slinger + "startingHealth", 0,
         "a number from 1 to 1000000"},
        {"huge walking speed", "templates/units/age1.json", slinger + "walkSpeed", 1e30,
         "a number from 0 to 50"},
        {"cost near the top of int", "templates/units/age1.json", slinger + "cost", 2147483600,
         "a number from 0 to 10000000"},
        {"negative spawn time", "templates/units/age1.json", slinger + "spawnTime", -1,
         "a number from 0 to 3600"},
        {"starting gold near the top of int", "match/1_sides.json", "/templates/0/components/0/currentGold",
         2147483647, "a number from 0 to 10000000"},
        {"negative gold income", "match/1_sides.json", "/templates/0/components/0/goldPerSecond", -12,
         "a number from 0 to 10000"},
        {"age costing more than anyone can earn", "match/1_sides.json",
         "/templates/0/children/1/components/0/evolutions/6/expCost", 20000000,
         "a number from 0 to 10000000"},
        {"base with no health in one age", "templates/bases/bases.json",
         "/templates/0/components/2/maxHpPerAge/3", 0, "a number from 1 to 1000000"},
        // One representative field per reader and kind: the object loader's own fields, the engine's
        // components (physics, camera, interface), the game's units, turrets, spells, speech, the AI's
        // scripts, generals and bots.
        {"object far outside the world", "templates/units/age1.json", "/templates/0/children/0/position/0",
         1e7, "a number from -100000 to 100000"},
        {"object on layer 40", "templates/units/age1.json", "/templates/0/layer", 40, "a layer 0..31"},
        {"box collider of no width", "templates/units/age1.json", "/templates/0/components/1/size/0", 0,
         "a number from 0.01 to 10000"},
        {"interface drawn for a screen of no width", "ui/hud.json",
         "/templates/2/children/0/components/1/referenceResolution/0", 0,
         "a number above 0 and at most 100000"},
        {"text of size 0", "ui/hud.json", "/templates/0/children/2/components/1/fontSize", 0,
         "a number from 1 to 1000"},
        {"anchor far outside its parent", "ui/hud.json", "/templates/0/components/0/anchorMin/0", 1e6,
         "a number from -10 to 10"},
        {"sorting order past a short", "match/0_scenery.json", "/templates/0/components/0/sortingOrder",
         99999, "a number from -32768 to 32767"},
        {"colour channel of 2", "templates/turrets/turrets.json",
         "/templates/1/children/0/components/0/startColor/0", 2, "a colour channel from 0 to 1"},
        {"hero walking at 1000 times the speed of its animation", "templates/heroes/heroes.json",
         "/templates/0/components/5/walkAnimationSpeed", 1000, "a number from 0 to 100"},
        {"tower block 9", "templates/turrets/towers.json",
         "/templates/0/children/0/components/1/towerPosition", 9, "a number from 1 to 4"},
        {"projectile momentum divided by 0", "templates/turrets/arsenal.json",
         "/templates/1/components/2/momentumDivision", 0, "a number above 0 and at most 100"},
        {"spell spawning every 0 seconds", "templates/spells/2_spells.json",
         "/templates/0/components/0/minSpawnTime", 0, "a number above 0 and at most 3600"},
        {"speech of a day", "speech/speech.json", "/templates/0/components/3/speechTime", 86400,
         "a number from 0 to 3600"},
        {"AI turret on spot 0", "ai/default.json", "/templates/0/components/0/ages/0/events/1/turrets/0/spot",
         0, "a number from 1 to 4"},
        {"general with negative bonus gold", "ai/generals.json", "/templates/0/components/0/bonusGold", -100,
         "a number from 0 to 10000000"},
        {"general's age weight of 500 percent", "ai/generals.json", "/templates/9/components/0/Step1/0", 500,
         "a number from 0 to 100"},
        {"bot queueing a million units", "ai/bots.json", "/templates/1/components/0/maxQueue", 1e6,
         "a number from 0 to 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Change(c.file, c.pointer, c.value);
        World world;
        try {
            GameWorldScene::LoadData(world, dir.string());
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), (dir / c.file).string()) << e.what();
            EXPECT_EQ(e.path(), c.pointer) << e.what();
            EXPECT_EQ(e.expected(), c.expected) << e.what();
        }
    }
}

// The animation reader's numbers, as the match's first load reads them (AnimationLibrary::LoadAll).
TEST_F(GameDataRanges, AnAnimationValueOutsideItsRangeNamesFilePathAndRange) {
    struct Case {
        const char* name;
        const char* file;
        std::string pointer;
        json value;
        const char* expected;
    };
    const Case cases[] = {
        {"event before the clip starts", "anim/units/common/beam_aim.clip.json", "/events/0/time", -1,
         "a number from 0 to 3600"},
        {"attachment scaled a million times", "anim/units/archer/archer.skeleton.json",
         "/skins/default/quiver/quiver/scaleX", 1e6, "a number from -1000 to 1000"},
        {"attachment of negative size", "anim/units/archer/archer.skeleton.json",
         "/skins/default/quiver/quiver/size/0", -1, "a number from 0 to 100000"},
    };
    AnimationLibrary& animations = AnimationLibrary::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Change(c.file, c.pointer, c.value);
        animations.SetRoot((dir / "anim").string());
        try {
            animations.LoadAll();
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(fs::path(e.file()).lexically_normal(), (dir / c.file).lexically_normal()) << e.what();
            EXPECT_EQ(e.path(), c.pointer) << e.what();
            EXPECT_EQ(e.expected(), c.expected) << e.what();
        }
    }
    animations.SetRoot(AnimationLibrary::DefaultRoot());
}

TEST_F(GameDataRanges, AMissingOrFolderFileIsAnErrorWithItsName) {
    struct Case {
        const char* name;
        const char* file;
        bool folder; // replaced by a folder (else removed)
    };
    const Case cases[] = {
        {"missing unit file", "templates/units/age1.json", false},
        {"folder where the sides file should be", "match/1_sides.json", true},
        {"folder where a unit file should be", "templates/units/age2.json", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fs::remove(dir / c.file);
        if (c.folder) fs::create_directories(dir / c.file);
        World world;
        if (!c.folder) {
            // A missing unit file leaves references to its units dangling: still a DataError, never a crash.
            EXPECT_THROW(GameWorldScene::LoadData(world, dir.string()), DataError);
            continue;
        }
        try {
            GameWorldScene::LoadData(world, dir.string());
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), (dir / c.file).string()) << e.what();
            EXPECT_EQ(e.found(), "a folder") << e.what();
        }
    }
}

// A bounded fuzz over the game's own data (units, turrets, bases, sides, the AI's scripts and the bot's
// profiles): one leaf at a time replaced by a hostile value. Loading either succeeds or ends in a DataError
// naming the changed file; nothing else may escape, crash or hang (the sanitizer pass runs this too).
TEST_F(GameDataRanges, HostileValuesInTheGamesOwnDataEndInADataErrorOrLoad) {
    const char* files[] = {"templates/units/age1.json",
                           "templates/units/age7.json",
                           "templates/turrets/turrets.json",
                           "templates/bases/bases.json",
                           "match/1_sides.json",
                           "ai/default.json",
                           "ai/bots.json",
                           "ai/opponents.json"};
    const json hostile[] = {-1,  0,   1e9,     -1e9,          2147483647,     -2147483648LL, 1e30,
                            0.5, "x", nullptr, json::array(), json::object(), "@Slinger",    true};
    // CI runs 40 rounds; the campaign ran more: TF_DATA_FUZZ_ROUNDS=600 TF_DATA_FUZZ_SEED=n.
    const char* roundsText = std::getenv("TF_DATA_FUZZ_ROUNDS");
    const char* seedText = std::getenv("TF_DATA_FUZZ_SEED");
    const int rounds = roundsText ? std::atoi(roundsText) : 40;
    std::mt19937 rng(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 22u);
    int loaded = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string file = files[rng() % std::size(files)];
        json doc = ReadJsonFile(GameWorldScene::DefaultDataDir() + "/" + file);
        std::vector<json::json_pointer> leaves;
        const json flat = doc.flatten();
        for (auto it = flat.begin(); it != flat.end(); ++it)
            leaves.emplace_back(it.key());
        const json::json_pointer leaf = leaves[rng() % leaves.size()];
        const json value = hostile[rng() % std::size(hostile)];
        SCOPED_TRACE(file + leaf.to_string() + " = " + value.dump());
        doc[leaf] = value;
        std::ofstream((dir / file).string()) << doc.dump();
        World world;
        try {
            GameWorldScene::LoadData(world, dir.string());
            ++loaded;
        } catch (const DataError& e) {
            ++refused;
            EXPECT_FALSE(e.file().empty());
        }
        fs::copy_file(GameWorldScene::DefaultDataDir() + "/" + file, dir / file,
                      fs::copy_options::overwrite_existing);
    }
    EXPECT_GT(refused, 0);
    RecordProperty("loaded", loaded);
    RecordProperty("refused", refused);
}

// The data checker: every number in data/ is read through a declared range. Loads what the game loads (the
// match with its interface and AI, the front door's scenes, the engine's demo scene, every animation) with
// an audit on, then walks every data file and names each number no range covers (file, JSON path, and
// whether it was read without a range or not read through the readers at all), so a field without a range
// cannot come in unseen.
TEST_F(GameDataRanges, EveryNumberInTheDataHasARange) {
    NumberAudit audit;
    {
        World world;
        GameWorldScene::LoadData(world, dir.string());
    }
    for (const char* folder : {"menu", "publisher/consent", "publisher/splash", "demo"}) {
        World world;
        ObjectLoader loader(world);
        loader.LoadFolder((dir / folder).string());
        loader.Finish();
    }
    AnimationLibrary& animations = AnimationLibrary::Instance();
    animations.SetRoot((dir / "anim").string());
    animations.LoadAll();
    animations.SetRoot(AnimationLibrary::DefaultRoot());
    // Files read by a hand-written reader that checks each number itself, and the engine's UI test menu (its
    // probe component exists only in those tests).
    const std::map<std::string, const char*> ownReaders = {
        {"ui/demo/menu.json", "the engine's UI tests"},
        {"physics/layers.json", "layer numbers 0..31 (PhysicsWorld)"},
        {"app/settings.json", "window size, steps per frame, port and idle time (the game's main)"},
    };
    std::map<std::string, std::map<std::string, bool>> seen;
    for (const auto& [file, numbers] : audit.numbers)
        seen[fs::path(file).lexically_normal().string()] = numbers;
    std::vector<std::string> uncovered;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, dir).generic_string();
        if (ownReaders.count(name)) continue;
        const json flat = ReadJsonFile(file.string()).flatten();
        const auto read = seen.find(file.lexically_normal().string());
        for (auto it = flat.begin(); it != flat.end(); ++it) {
            if (!it->is_number()) continue;
            const char* how = "not read through the field declarations or the animation reader";
            if (read != seen.end()) {
                const auto found = read->second.find(it.key());
                if (found != read->second.end() && found->second) continue;
                if (found != read->second.end()) how = "read without a range";
            }
            uncovered.push_back(name + " " + it.key() + ": " + how);
        }
    }
    std::string list;
    for (const std::string& u : uncovered)
        list += u + "\n";
    EXPECT_TRUE(uncovered.empty()) << uncovered.size() << " numbers without a range:\n" << list;
}

} // namespace
} // namespace tf::game
