// The layer collision matrix from data: names, defaults, pairs, and errors that name the file and field.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/physics/PhysicsWorld.h"

namespace tf {
namespace {

TEST(LayerMatrix, LoadsNamedPairsFromAFile) {
    World world;
    PhysicsWorld physics(world);
    physics.LoadLayerMatrix(std::string(TF_TEST_DIR) + "/engine/physics/data/layers.json");
    EXPECT_TRUE(physics.GetLayerCollision(8, 8)); // ignored, then collided again: "collide" wins
    EXPECT_FALSE(physics.GetLayerCollision(9, 9));
    EXPECT_FALSE(physics.GetLayerCollision(0, 10));
    EXPECT_FALSE(physics.GetLayerCollision(10, 0));
    // A pair the data leaves alone keeps the default, which is to collide.
    EXPECT_TRUE(physics.GetLayerCollision(8, 9));
    EXPECT_TRUE(physics.GetLayerCollision(31, 31));
    // Bit n of the mask stands for layer n: layer 9 meets every layer but itself.
    EXPECT_EQ(physics.LayerCollisionMask(9), ~(1u << 9));
}

TEST(LayerMatrix, DefaultFalseMakesAWhitelist) {
    World world;
    PhysicsWorld physics(world);
    physics.LoadLayerMatrixJson(nlohmann::json::parse(R"({"default": false, "collide": [[8, 9]]})"),
                                "m.json");
    // The data lists the pair as [8, 9]; asking for (9, 8) checks that one entry covers both
    // orders.
    EXPECT_TRUE(physics.GetLayerCollision(9, 8));
    EXPECT_FALSE(physics.GetLayerCollision(8, 8));
    EXPECT_FALSE(physics.GetLayerCollision(0, 0));
}

TEST(LayerMatrix, BadFilesNameTheFieldAndChangeNothing) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The expected path is a JSON pointer to the offending value, with array indexes from 0: in
    // [[8, 9], [8]] the short pair is /ignore/1. An empty path means the document itself.
    const Case cases[] = {
        {R"([])", ""},
        {R"({"ignore": [[8, 9]], "colide": []})", "/colide"},
        {R"({"layers": {"Units": 32}})", "/layers/Units"},
        {R"({"layers": {"Units": "8"}})", "/layers/Units"},
        {R"({"default": 1})", "/default"},
        {R"({"ignore": [[8, 9], [8]]})", "/ignore/1"},
        {R"({"ignore": [[8, -1]]})", "/ignore/0/1"},
        {R"({"layers": {"Units": 8}, "collide": [["Units", "Unit"]]})", "/collide/0/1"},
        {R"({"ignore": {"a": 1}})", "/ignore"},
    };
    for (const Case& k : cases) {
        World world;
        PhysicsWorld physics(world);
        // Set before the load so that a failed load which resets the matrix to its defaults would
        // show up below.
        physics.SetLayerCollision(3, 4, false);
        try {
            physics.LoadLayerMatrixJson(nlohmann::json::parse(k.json), "matrix.json");
            ADD_FAILURE() << "accepted " << k.json;
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "matrix.json") << k.json;
            EXPECT_EQ(e.path(), k.path) << k.json;
        }
        EXPECT_FALSE(physics.GetLayerCollision(3, 4)) << k.json;
        // Some cases hold a valid [8, 9] under "ignore" before or beside the bad field. The pair
        // must still collide, so nothing may be applied until the whole document has been checked.
        EXPECT_TRUE(physics.GetLayerCollision(8, 9)) << k.json;
    }
    World world;
    PhysicsWorld physics(world);
    // A file that cannot be opened is reported with the same exception type as bad content.
    EXPECT_THROW(physics.LoadLayerMatrix("/nonexistent/layers.json"), DataError);
}

} // namespace
} // namespace tf
