// Trigger contacts between objects moved by their transforms: once per begin, after the step, to both sides;
// the layer matrix; and handlers that disable, destroy or spawn while contacts are being delivered.
#include <gtest/gtest.h>

#include "PhysicsProbe.h"
#include "engine/core/Log.h"

namespace tf::test {
namespace {

// Two 1x1 triggers start 10 apart and are moved towards each other by SetPosition, 0.35 a frame; they overlap
// from the 13th frame, pass through each other and separate. Then they come back the same way.
struct Crossing {
    PhysicsScene s;
    GameObject* a;
    GameObject* b;
    int64_t firstOverlapFrame = -1;

    Crossing(int layerA, int layerB) {
        a = s.Trigger("A", {-5, 0}, layerA);
        b = s.Trigger("B", {5, 0}, layerB);
    }
    void Run(float direction, int frames) {
        for (int k = 1; k <= frames; ++k) {
            a->transform().Translate(Vec3{0.35f * direction, 0, 0});
            b->transform().Translate(Vec3{-0.35f * direction, 0, 0});
            float gap = std::fabs(a->transform().position().x - b->transform().position().x) - 1.f;
            if (gap < 0 && firstOverlapFrame < 0) firstOverlapFrame = Time::FrameCount() + 1;
            s.world.Step();
        }
    }
};

TEST(TriggerContact, CrossingTransformMovedTriggersMeetOncePerBeginOnBothSides) {
    Crossing c(8, 9);
    c.Run(+1, 40); // meet, pass through, end far apart
    ASSERT_EQ(Probe(c.a).hits.size(), 1u);
    ASSERT_EQ(Probe(c.b).hits.size(), 1u);
    for (auto* o : {c.a, c.b}) {
        const auto& h = Probe(o).hits[0];
        EXPECT_TRUE(h.trigger);
        EXPECT_EQ(h.frame, c.firstOverlapFrame);
        EXPECT_EQ(h.phase, World::Phase::Contacts); // after the step, not inside it
    }
    EXPECT_EQ(Probe(c.a).hits[0].other, "B");
    EXPECT_EQ(Probe(c.b).hits[0].other, "A");

    c.Run(-1, 40); // and back: a second begin
    EXPECT_EQ(Probe(c.a).hits.size(), 2u);
    EXPECT_EQ(Probe(c.b).hits.size(), 2u);
}

TEST(TriggerContact, LayerMatrixDecidesWhichPairsMeet) {
    struct Case {
        int layerA, layerB;
        std::vector<std::pair<int, int>> ignored;
        bool meet;
    };
    const Case cases[] = {
        {8, 9, {}, true},
        {8, 9, {{9, 8}}, false},        // symmetric: ignoring (9, 8) ignores (8, 9)
        {8, 8, {{8, 8}}, false},        // a layer with itself
        {8, 9, {{8, 8}, {9, 9}}, true}, // other pairs do not matter
        {0, 31, {{0, 31}}, false},
    };
    for (const Case& k : cases) {
        Crossing c(k.layerA, k.layerB);
        for (auto [x, y] : k.ignored)
            c.s.physics.SetLayerCollision(x, y, false);
        c.Run(+1, 40);
        size_t want = k.meet ? 1u : 0u;
        EXPECT_EQ(Probe(c.a).hits.size(), want) << k.layerA << "/" << k.layerB;
        EXPECT_EQ(Probe(c.b).hits.size(), want) << k.layerA << "/" << k.layerB;
    }
}

TEST(TriggerContact, LayerChangeAtRunTimeRefilters) {
    PhysicsScene s;
    s.physics.SetLayerCollision(8, 9, false);
    GameObject* a = s.Trigger("A", {0, 0}, 8);
    GameObject* b = s.Trigger("B", {0.5f, 0}, 9); // overlapping and at rest
    s.Steps(5);
    EXPECT_TRUE(Probe(a).hits.empty());

    b->SetLayer(10); // 8 and 10 collide
    s.Steps(5);
    EXPECT_EQ(Probe(a).CountFrom("B"), 1);
    EXPECT_EQ(Probe(b).CountFrom("A"), 1);

    b->SetLayer(9); // separated again by the filter: no new begin while filtered
    s.Steps(5);
    EXPECT_EQ(Probe(a).hits.size(), 1u);
    b->SetLayer(10); // back: a new begin
    s.Steps(2);
    EXPECT_EQ(Probe(a).hits.size(), 2u);
}

TEST(TriggerContact, MatrixChangeAtRunTimeRefiltersExistingPairs) {
    PhysicsScene s;
    GameObject* a = s.Trigger("A", {0, 0}, 8);
    s.Trigger("B", {0.5f, 0}, 9);
    s.physics.SetLayerCollision(8, 9, false);
    s.Steps(3);
    EXPECT_TRUE(Probe(a).hits.empty());
    s.physics.SetLayerCollision(8, 9, true);
    s.Steps(3);
    EXPECT_EQ(Probe(a).hits.size(), 1u);
}

// A touches B and C in the same step. A's first handler does something to A; the other pending contact of A
// must not be delivered (to either side).
TEST(TriggerContact, FirstHandlerThatRemovesAColliderDropsItsPendingContacts) {
    struct Case {
        const char* name;
        std::function<void(GameObject& a)> act;
    };
    const Case cases[] = {
        {"disable collider",
         [](GameObject& a) { a.GetComponentInChildren<Collider2D>()->SetEnabled(false); }},
        {"destroy object", [](GameObject& a) { a.world().Destroy(&a); }},
        {"destroy collider",
         [](GameObject& a) { a.world().Destroy(a.GetComponentInChildren<Collider2D>()); }},
        {"deactivate", [](GameObject& a) { a.SetActive(false); }},
        {"destroy parent",
         [](GameObject& a) {
             a.world().Destroy(a.transform().parent() ? &a.transform().parent()->gameObject() : &a);
         }},
    };
    for (const Case& k : cases) {
        PhysicsScene s;
        GameObject* holder = s.world.CreateObject("Holder");
        GameObject* a = s.Trigger("A", {0, 0});
        a->transform().SetParent(&holder->transform());
        GameObject* b = s.Trigger("B", {20, 0});
        GameObject* c = s.Trigger("C", {-20, 0});
        s.Steps(2);
        int aHits = 0; // A itself may be gone after the frame: count here
        std::string first;
        Probe(a).onTrigger = [&](ContactProbe& self, Collider2D& other) {
            if (aHits++ == 0) first = other.gameObject().name;
            k.act(self.gameObject());
        };
        b->transform().SetPosition(Vec3{0.6f, 0, 0});
        c->transform().SetPosition(Vec3{-0.6f, 0, 0});
        s.world.Step();
        EXPECT_EQ(aHits, 1) << k.name;
        ASSERT_EQ(Probe(b).hits.size() + Probe(c).hits.size(), 1u) << k.name;
        // The contact that was delivered reached both sides.
        EXPECT_EQ(Probe(first == "B" ? b : c).CountFrom("A"), 1) << k.name;
    }
}

TEST(TriggerContact, ReenabledColliderBeginsAgain) {
    PhysicsScene s;
    GameObject* a = s.Trigger("A", {0, 0});
    GameObject* b = s.Trigger("B", {0.5f, 0});
    s.Steps(2);
    ASSERT_EQ(Probe(a).hits.size(), 1u);
    a->GetComponent<Collider2D>()->SetEnabled(false);
    s.Steps(2);
    EXPECT_FALSE(a->GetComponent<Collider2D>()->HasShape());
    a->GetComponent<Collider2D>()->SetEnabled(true);
    s.Steps(2);
    EXPECT_EQ(Probe(a).hits.size(), 2u);
    EXPECT_EQ(Probe(b).hits.size(), 2u);
}

TEST(TriggerContact, HandlersMayDestroyCreateAndReparentDuringDelivery) {
    PhysicsScene s;
    GameObject* wall = s.Trigger("Wall", {0, 0}, 0, {4, 4});
    GameObject* keep = s.world.CreateObject("Keep");
    int spawned = 0;
    Probe(wall).onTrigger = [&](ContactProbe&, Collider2D& other) {
        GameObject& o = other.gameObject();
        if (o.name == "Bullet") {
            s.world.Destroy(&o);
            if (spawned++ < 3) s.Trigger("Spawned", {0.5f, 0.5f}); // overlaps the wall: meets it next frame
        } else if (o.name == "Gone") {
            s.world.DestroyImmediate(&o); // the other side's delivery must be skipped safely
        } else if (o.name == "Moved") {
            o.transform().SetParent(&keep->transform());
        }
    };
    for (int i = 0; i < 5; ++i)
        s.Trigger("Bullet", {0.3f * static_cast<float>(i), 0});
    s.Trigger("Gone", {-1, 0});
    GameObject* moved = s.Trigger("Moved", {1, 1});
    s.world.Step();
    EXPECT_EQ(Probe(wall).CountFrom("Bullet"), 5);
    EXPECT_EQ(Probe(wall).CountFrom("Gone"), 1);
    EXPECT_EQ(moved->transform().parent(), &keep->transform());
    EXPECT_EQ(Probe(moved).CountFrom("Wall"), 1);
    s.world.Step();
    EXPECT_EQ(Probe(wall).CountFrom("Spawned"), 3);
    EXPECT_EQ(s.world.FindAllWithTag("Untagged").size(), 1u + 1u + 1u + 3u); // wall, keep, moved, spawned
    s.Steps(3);
    EXPECT_EQ(Probe(wall).hits.size(), 5u + 1u + 1u + 3u);
}

TEST(TriggerContact, TriggerMeetsStaticSolidAndSolidsWithoutBodiesDoNot) {
    PhysicsScene s;
    GameObject* wallA = s.Solid("WallA", {0, 0}, {1, 1});
    GameObject* wallB = s.Solid("WallB", {0.5f, 0}, {1, 1}); // static against static: never reported
    GameObject* t = s.Trigger("T", {10, 0});
    s.Steps(2);
    EXPECT_TRUE(Probe(wallA).hits.empty());
    t->transform().SetPosition(Vec3{0.25f, 0, 0});
    s.Steps(2);
    EXPECT_EQ(Probe(t).CountFrom("WallA"), 1);
    EXPECT_EQ(Probe(t).CountFrom("WallB"), 1);
    EXPECT_EQ(Probe(wallA).CountFrom("T"), 1);
    EXPECT_EQ(Probe(wallB).CountFrom("WallA"), 0);
}

TEST(TriggerContact, CollidersOfOneCompoundDoNotMeetEachOther) {
    PhysicsScene s;
    GameObject* unit = s.Trigger("Unit", {0, 0});
    GameObject* hitbox = s.Trigger("Hitbox", {0, 0});
    hitbox->transform().SetParent(&unit->transform());
    unit->AddComponent<CircleCollider2D>()->isTrigger = true; // second collider on the same object
    GameObject* enemy = s.Trigger("Enemy", {0.2f, 0});
    s.Steps(2);
    EXPECT_EQ(Probe(unit).CountFrom("Hitbox"), 0);
    EXPECT_EQ(Probe(unit).CountFrom("Unit"), 0);
    EXPECT_EQ(Probe(enemy).CountFrom("Unit"), 2); // box and circle
    EXPECT_EQ(Probe(enemy).CountFrom("Hitbox"), 1);
}

TEST(TriggerContact, SwitchingToTriggerAtRunTime) {
    PhysicsScene s;
    GameObject* a = s.Solid("A", {0, 0}, {1, 1});
    GameObject* b = s.Solid("B", {0.5f, 0}, {1, 1});
    s.Steps(2);
    EXPECT_TRUE(Probe(a).hits.empty()); // two statics
    b->GetComponent<Collider2D>()->SetTrigger(true);
    s.Steps(2);
    ASSERT_EQ(Probe(a).hits.size(), 1u);
    EXPECT_TRUE(Probe(a).hits[0].trigger);
}

} // namespace
} // namespace tf::test
