// Pick-ups: the dropper's timing, mix and zone; an item falling on layer 18 and landing as a trigger on layer
// 0; the first unit of either side to touch it pays that side; the older fixed XP drop.
#include "ProjectileFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/units/WorldDropItem.h"
#include "game/rules/units/WorldItemDropper.h"
#include "game/rules/units/XPDrop.h"

namespace tf::game::testing {
namespace {

// Both sides start each test with no gold and no XP, so most tests here compare totals directly.
// Only the test that runs several cases in one world has to compare gains.
class PickUp : public ProjectileFixture {
protected:
    GameObject* ItemTemplate(const std::string& name, WorldDropItem::DropType type, int amount) {
        GameObject* t = world->CreateTemplate(name);
        t->AddComponent<Rigidbody2D>()->fixedRotation = true;
        auto* box = t->AddComponent<BoxCollider2D>();
        box->size = {1, 1};
        // The box spans y 0 to 1 above the item's origin, and the ground's top is at y 0 (centre
        // -2, height 4), so an item at rest has its own y near 0. The fixed rotation keeps the box
        // upright, without which that would not hold.
        box->offset = {0, 0.5f};
        auto* item = t->AddComponent<WorldDropItem>();
        item->dropType = type;
        item->increaseAmount = amount;
        return t;
    }
    // A unit of a side that can walk into things: a kinematic body carrying its box.
    BaseUnit* Walker(Team* side, float x) {
        BaseUnit* u = MakeTarget(side->isAI ? "AIWalker" : "PlayerWalker", x, side->isAI ? 9 : 8);
        // Kinematic, so gravity leaves the walker where it is and the tests move it by setting its
        // position.
        u->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        u->team = side;
        return u;
    }
    // The dropper as the AI controller creates it: from a template, zone from x -20 to 20 at height 12.
    WorldItemDropper* Dropper(GameObject* xp, GameObject* gold) {
        GameObject* t = world->CreateTemplate("Dropper");
        GameObject* left = world->CreateTemplateChild("Left", &t->transform());
        left->transform().SetLocalPosition({-20, 12, 0});
        GameObject* right = world->CreateTemplateChild("Right", &t->transform());
        right->transform().SetLocalPosition({20, 12, 0});
        auto* d = t->AddComponent<WorldItemDropper>();
        d->leftPoint = left;
        d->rightPoint = right;
        d->xpDrop = xp;
        d->goldDrop = gold;
        d->minTime = 2;
        d->maxTime = 4;
        // The template is only the mould: callers get the component of the live copy, whose timer
        // runs.
        return world->Instantiate(*t)->GetComponent<WorldItemDropper>();
    }
    // Templates are not listed: the timer test expects an empty result while both item templates
    // exist.
    std::vector<WorldDropItem*> Items() { return world->FindObjectsOfType<WorldDropItem>(); }
    // Creates an item as the dropper does: with a small push downwards.
    GameObject* Drop(const GameObject& t, Vec3 at) {
        GameObject* item = world->Instantiate(t, at);
        item->GetComponent<Rigidbody2D>()->AddImpulse({0, -1});
        return item;
    }
};

TEST_F(PickUp, AnItemFallsSolidThenRestsAsATrigger) {
    GameObject* t = ItemTemplate("Gold", WorldDropItem::DropType::Gold, 100);
    GameObject* item = Drop(*t, {0, 6, 0});
    auto* drop = item->GetComponent<WorldDropItem>();
    EXPECT_EQ(item->layer(), 18);
    EXPECT_FALSE(drop->ourCollider->isTrigger);
    StepSeconds(0.3);
    EXPECT_EQ(item->layer(), 18); // still falling
    StepSeconds(3);
    EXPECT_EQ(item->layer(), 0);
    EXPECT_TRUE(drop->ourCollider->isTrigger);
    // A trigger is not held up by the ground, so the landed item must lose its gravity too or it
    // would sink through.
    EXPECT_EQ(drop->ourRigidBody->gravityScale, 0);
    EXPECT_NEAR(item->transform().position().y, 0, 0.1f); // resting on the ground
}

TEST_F(PickUp, TheTouchersSidePaysXPOrGold) {
    player->upgradeManager->income.currentLevel = 1; // x1.5 income on both sides
    ai->upgradeManager->income.currentLevel = 1;
    struct Case {
        bool aiTouches;
        WorldDropItem::DropType type;
        int gold, xp; // gains of the toucher's side
    };
    // The income factor applies to gold alone: 100 gold pays 100 x 1.5 = 150, while 100 XP stays
    // 100.
    const Case cases[] = {
        {false, WorldDropItem::DropType::XP, 0, 100},
        {false, WorldDropItem::DropType::Gold, 150, 0},
        {true, WorldDropItem::DropType::XP, 0, 100},
        {true, WorldDropItem::DropType::Gold, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aiTouches ? "AI" : "player") + " " + EnumName(c.type));
        GameObject* t = ItemTemplate("Item", c.type, 100);
        GameObject* item = Drop(*t, {0, 3, 0});
        // The item is destroyed when touched, so its end is read through this reference and not
        // through the raw pointer.
        Ref<GameObject> handle(item);
        StepSeconds(3); // landed
        ASSERT_EQ(item->layer(), 0);
        Team* side = c.aiTouches ? ai : player;
        Team* other = c.aiTouches ? player : ai;
        // The teams live through all four cases and their totals add up, so each case measures
        // from here.
        int gold0 = side->currentGold, xp0 = side->currentXP, otherGold = other->currentGold,
            otherXP = other->currentXP;
        // At 3 to the side the walker's box ends 2 short of the item's (2.5 against 0.5), so the
        // frame below passes without a touch and the contact begins with the move.
        BaseUnit* walker = Walker(side, c.aiTouches ? 3 : -3);
        Step();
        walker->transform().SetPosition({0, 0, 0}); // walks onto it
        Step(3);
        EXPECT_FALSE(handle);
        EXPECT_EQ(side->currentGold - gold0, c.gold);
        EXPECT_EQ(side->currentXP - xp0, c.xp);
        EXPECT_EQ(other->currentGold, otherGold);
        EXPECT_EQ(other->currentXP, otherXP);
        // The walker now stands at x 0, right where the next item comes down. Left there, it would
        // catch that item in the air and the landing check would fail.
        world->DestroyImmediate(&walker->gameObject());
        world->DestroyImmediate(t);
    }
}

TEST_F(PickUp, AUnitHitByAFallingItemCatchesIt) {
    GameObject* t = ItemTemplate("XP", WorldDropItem::DropType::XP, 250);
    // The walker's box reaches up to y 2 and the item starts at y 5, so they meet before the
    // ground is reached, while the item is still solid. This covers the collision path, where the
    // test above covers the trigger path.
    BaseUnit* walker = Walker(player, 0);
    GameObject* item = Drop(*t, {0, 5, 0});
    Ref<GameObject> handle(item);
    Log::Clear();
    StepSeconds(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(player->currentXP, 250);
    EXPECT_TRUE(Log::Contains("Detected a collision with layer: 8"));
    (void)walker;
}

TEST_F(PickUp, OtherObjectsDoNotPickItUp) {
    GameObject* t = ItemTemplate("Gold", WorldDropItem::DropType::Gold, 100);
    GameObject* item = Drop(*t, {0, 3, 0});
    StepSeconds(3);
    // The rock has a body and a box like a walker but no unit component, and it is placed right
    // over the landed item.
    GameObject* rock = world->CreateObject("Rock");
    rock->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    rock->AddComponent<BoxCollider2D>()->size = {1, 1};
    rock->transform().SetPosition({0, 0.5f, 0});
    Step(3);
    EXPECT_FALSE(item->IsDestroyPending());
    EXPECT_EQ(player->currentGold + ai->currentGold, 0);
}

TEST_F(PickUp, TheDropperMixesXPAndGoldInItsZoneAndTimes) {
    GameObject* xp = ItemTemplate("XP", WorldDropItem::DropType::XP, 1);
    GameObject* gold = ItemTemplate("Gold", WorldDropItem::DropType::Gold, 1);
    WorldItemDropper* d = Dropper(xp, gold);
    EXPECT_GE(d->nextDropTime, 2);
    EXPECT_LE(d->nextDropTime, 4);
    // The draws of the next drop: below 40 of 0..100 is XP; then the x inside the zone.
    Random replay = world->random();
    d->fallSpeed = 3;
    // The copied generator must make its draws in the same order as Drop(), and nothing may draw
    // from the world's generator in between, or both expected values would be wrong.
    bool wantXP = replay.Range(0.0f, 100.0f) < 40;
    float wantX = replay.Range(-20.0f, 20.0f);
    d->Drop();
    // No frame has run since the drop, so the height and speed below are the starting ones, before
    // gravity acts.
    std::vector<WorldDropItem*> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->dropType, wantXP ? WorldDropItem::DropType::XP : WorldDropItem::DropType::Gold);
    EXPECT_NEAR(items[0]->transform().position().x, wantX, 1e-4f);
    EXPECT_NEAR(items[0]->transform().position().y, 12, 1e-4f);
    EXPECT_NEAR(items[0]->ourRigidBody->velocity().y, -3, 1e-4f); // the downward push (mass 1)
    EXPECT_GE(d->nextDropTime, 2);
    EXPECT_LE(d->nextDropTime, 4);

    // Over many drops about 40% are XP.
    int xpCount = 0;
    const int n = 400;
    // Without frames between the drops nothing falls or is picked up, so all 400 items stay, plus
    // the one from above: hence n + 1 below.
    for (int i = 0; i < n; ++i)
        d->Drop();
    for (WorldDropItem* item : Items())
        xpCount += item->dropType == WorldDropItem::DropType::XP ? 1 : 0;
    // With 401 items the share has a standard deviation of about 0.024, so 0.07 is nearly three of
    // them: 133 to 188 XP items pass.
    EXPECT_NEAR(static_cast<float>(xpCount) / (n + 1), 0.4f, 0.07f);
}

TEST_F(PickUp, TheDropperDropsWhenItsTimeIsUp) {
    WorldItemDropper* d = Dropper(ItemTemplate("XP", WorldDropItem::DropType::XP, 1),
                                  ItemTemplate("Gold", WorldDropItem::DropType::Gold, 1));
    // The wait is random, so the test works from the drawn value. With 2.5 it runs 144 frames to
    // 2.4 s, then 12 more to 2.6 s. The second drop is at least 2 s later, so exactly one item is
    // expected.
    float wait = d->nextDropTime;
    StepSeconds(wait - 0.1);
    EXPECT_TRUE(Items().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(PickUp, DeveloperKeysDropAtOnceWithoutTouchingTheTimer) {
    WorldItemDropper* d = Dropper(ItemTemplate("XP", WorldDropItem::DropType::XP, 1),
                                  ItemTemplate("Gold", WorldDropItem::DropType::Gold, 1));
    // A long wait keeps timed drops out of the count, so any item found comes from a key.
    d->nextDropTime = 100;
    // Outside developer mode the keys drop nothing.
    Input::KeyDown(KeyCode::Alpha1);
    Step();
    Input::KeyUp(KeyCode::Alpha1);
    EXPECT_TRUE(Items().empty());
    // The frame above has already counted the timer down, so it is set again to make the final sum
    // start from 100.
    d->nextDropTime = 100;
    GameSettings::Instance()->isDevMode = true;
    Input::KeyDown(KeyCode::Alpha1);
    Step();
    // Each key is released before the next is pressed, so each press covers one frame and gives
    // one item.
    Input::KeyUp(KeyCode::Alpha1);
    Input::KeyDown(KeyCode::Alpha2);
    Step();
    Input::KeyUp(KeyCode::Alpha2);
    std::vector<WorldDropItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->dropType, WorldDropItem::DropType::XP);
    EXPECT_EQ(items[1]->dropType, WorldDropItem::DropType::Gold);
    // Two frames have run since the reset, which leaves about 99.967. A key drop that drew a new
    // wait would leave 2 to 4 instead.
    EXPECT_NEAR(d->nextDropTime, 100 - 2.0f / 60, 1e-3f);
}

TEST_F(PickUp, TheFixedXPDropGivesItsToucher1000XP) {
    GameObject* o = world->CreateObject("XPDrop");
    o->transform().SetPosition({0, 3, 0});
    o->AddComponent<Rigidbody2D>()->fixedRotation = true;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    box->offset = {0, 0.5f};
    // No amount is set here: the 1000 comes from the component itself.
    auto* drop = o->AddComponent<XPDrop>();
    Ref<GameObject> handle(o);
    StepSeconds(3);
    EXPECT_TRUE(drop->ourCollider->isTrigger); // landed
    BaseUnit* walker = Walker(ai, 3);
    Step();
    // Cleared after the landing, so the messages checked below can only come from the walker's
    // touch.
    Log::Clear();
    walker->transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(ai->currentXP, 1000);
    EXPECT_EQ(player->currentXP, 0);
    EXPECT_TRUE(Log::Contains("Trigger hit"));
    EXPECT_TRUE(Log::Contains("Trigger hit unit"));
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace tf::game::testing
