// The shipped publisher data: the stand-in's pages and the box screens load with the engine's and the
// publisher's types, every reward route names a component type that has the operation, and the pages a
// player can close have a close button.
#include <gtest/gtest.h>

#include "engine/core/ObjectLoader.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/runtime/EngineTypes.h"
#include "game/presentation/hud/HudTypes.h"
#include "game/presentation/publisher/PublisherTypes.h"

namespace tf::game {
namespace {

TEST(PublisherDataTest, TheShippedPagesLoadAndTheirRewardsReachRealOperations) {
    RegisterEngineTypes();
    RegisterHudTypes();
    RegisterPublisherTypes();
    World world{1};
    world.MakeCurrent();
    ObjectLoader loader(world);
    for (const char* file : {"/publisher/stand_in.json", "/publisher/boxes.json"})
        EXPECT_FALSE(loader.LoadFile(std::string(TF_DATA_DIR) + file).empty()) << file;
    loader.Finish();
    const GameObject* standIn = world.FindTemplate(LocalPublisher::kTemplateName);
    ASSERT_NE(standIn, nullptr);
    const LocalPublisher* publisher = standIn->GetComponent<LocalPublisher>();
    ASSERT_NE(publisher, nullptr);
    for (const Ref<GameObject>* page : {&publisher->interstitialPage, &publisher->rewardedPage,
                                        &publisher->privacyPage, &publisher->servicePage}) {
        ASSERT_TRUE(page->Get());
        const AdvertPage* p = page->Get()->GetComponent<AdvertPage>();
        ASSERT_NE(p, nullptr) << page->Get()->name;
        EXPECT_TRUE(p->closeButton.Get()) << page->Get()->name;
    }
    EXPECT_GT(publisher->rewardedPage->GetComponent<AdvertPage>()->videoSeconds, 0.f);
    EXPECT_FALSE(publisher->interstitialPage->GetComponent<AdvertPage>()->houseAds.empty());
    bool gold = false;
    for (const LocalPublisher::RewardRoute& route : publisher->rewardRoutes) {
        const TypeInfo* type = TypeRegistry::Instance().Find(route.component);
        ASSERT_NE(type, nullptr) << route.component;
        EXPECT_NE(type->FindOp(route.op), nullptr) << route.component << "." << route.op;
        gold =
            gold || (route.id == "1001" && route.component == "GoldDisplayVC" && route.op == "VideoGetGold");
    }
    EXPECT_TRUE(gold);
    EXPECT_NE(world.FindTemplate("BoxUiManager"), nullptr);
}

} // namespace
} // namespace tf::game
