// Every effect template in the game's data removes itself: an explosion, spark, flash, blast or sparkle that
// stayed would pile up on the battlefield for the rest of the match. Each template tagged "Effect" in
// data/templates is created in a bare world and must be gone within a few seconds of game time.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "UnitFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/ObjectLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineTypes.h"
#include "game/rules/spells/GodsWraithAOE.h"
#include "game/rules/units/ProjectileTypes.h"

namespace tf::game::unittests {
namespace {

// Effect templates (tag "Effect") of every data file, as one loadable document each.
std::vector<std::pair<std::string, nlohmann::json>> EffectTemplates() {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    const std::filesystem::path root = std::filesystem::path(TF_DATA_DIR) / "templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const nlohmann::json& t : doc.value("templates", nlohmann::json::array()))
            if (t.value("tag", "") == "Effect")
                out.emplace_back(entry.path().filename().string(), nlohmann::json{{"templates", {t}}});
    }
    return out;
}

class EffectSelfRemoval : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        RegisterEngineTypes();
        RegisterProjectileTypes();
        TypeRegistry::Instance().Register<GodsWraithAOE>();
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
    }
};

TEST_F(EffectSelfRemoval, EveryEffectTemplateIsGoneWithinFiveSeconds) {
    PhysicsWorld physics(*world); // the blasts look for bodies to hit
    const auto effects = EffectTemplates();
    ASSERT_GE(effects.size(), 10u); // explosions, sparks, flashes, spell blasts, the pick-up sparkle
    for (const auto& [file, doc] : effects) {
        ObjectLoader loader(*world);
        std::vector<GameObject*> made = loader.LoadJson(doc, file);
        loader.Finish();
        ASSERT_EQ(made.size(), 1u) << file;
        const std::string name = made[0]->name;
        Ref<GameObject> effect = world->Instantiate(*made[0], Vec3{0, 5, 0}, Quat{});
        for (int frame = 0; frame < 5 * 60 && effect; ++frame)
            Step();
        EXPECT_FALSE(effect) << name << " (" << file << ") is still on the battlefield after 5 s";
    }
}

} // namespace
} // namespace tf::game::unittests
