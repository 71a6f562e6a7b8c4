// Overlap queries, shapes that follow their transforms (children, scale, mirroring), and colliders copied
// from templates.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsProbe.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tf::test {
namespace {

std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs)
        out.push_back(c->gameObject().name);
    return out;
}

TEST(PhysicsQuery, OverlapCircleAllInCreationOrderWithTriggersAndWithoutDisabled) {
    PhysicsScene s;
    // Created in this order, placed so the spatial tree has no reason to return them in it.
    s.Solid("first", {3, 0}, {1, 1});
    s.Trigger("second", {-3, 0});
    GameObject* off = s.Trigger("disabled", {0, 0});
    s.Trigger("third", {0, 3}, 4);
    s.Solid("far", {30, 0}, {1, 1});
    GameObject* late = s.Trigger("fourth", {50, 0});
    off->GetComponent<Collider2D>()->SetEnabled(false);
    s.Steps(1);
    late->transform().SetPosition(Vec3{0, -3, 0}); // moved after the step: queries sync first

    std::vector<std::string> want = {"first", "second", "third", "fourth"};
    // Each expected 1x1 box has its centre 3 away and its near edge at 2.5, inside the radius of
    // 3. "disabled" sits right at the centre, so its absence is due to SetEnabled and not to
    // distance.
    EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 0}, 3.f)), want);
    EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 0}, 3.f)), want); // stable
    // A layer mask without layer 4.
    EXPECT_EQ(Names(s.physics.OverlapCircleAll({0, 0}, 3.f, ~(1u << 4))),
              (std::vector<std::string>{"first", "second", "fourth"}));
    // The single-result query gives the first collider of the same creation order.
    EXPECT_EQ(s.physics.OverlapCircle({0, 0}, 3.f)->gameObject().name, "first");
    // Radius 1 stops short of the near edges at 2.5; only the disabled box lies within it.
    EXPECT_TRUE(s.physics.OverlapCircleAll({0, 0}, 1.f).empty());
}

TEST(PhysicsQuery, OverlapPointAndRaycast) {
    PhysicsScene s;
    s.Solid("ground", {0, -1}, {10, 2});
    s.Trigger("pickup", {2, 0});
    // The ground covers y from -2 to 0 and the pickup y from -0.5 to 0.5 around x = 2, so this
    // point is in both.
    EXPECT_EQ(Names(s.physics.OverlapPointAll({2, -0.2f})), (std::vector<std::string>{"ground", "pickup"}));
    EXPECT_EQ(s.physics.OverlapPoint({-3, -1})->gameObject().name, "ground");
    EXPECT_EQ(s.physics.OverlapPoint({-3, 1}), nullptr);

    // Straight down from y = 5 onto the ground's top at y = 0: distance 5 and a normal pointing
    // up. The same ray with length 4 ends at y = 1 and must miss.
    auto hit = s.physics.Raycast({-4, 5}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "ground");
    EXPECT_NEAR(hit->point.y, 0, 1e-3);
    EXPECT_NEAR(hit->distance, 5, 1e-3);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    EXPECT_FALSE(s.physics.Raycast({-4, 5}, {0, -1}, 4));
    // The pickup's top at y = 0.5 comes before the ground at y = 0, so the ray reports the nearest
    // collider, and triggers count.
    EXPECT_EQ(s.physics.Raycast({2, 5}, {0, -1}, 20)->collider->gameObject().name, "pickup");
}

// The shape follows the object's world placement: parent position, lossy scale, z rotation and mirroring.
TEST(ColliderShape, FollowsWorldPlacement) {
    struct Case {
        const char* name;
        Vec3 parentPos, parentRot, parentScale, childPos, childRot;
        Vec2 offset, size;
        Vec2 centre, extent; // expected world box
    };
    // Turning the parent by 180 degrees about y flips x: a child at 3 with offset 1 ends up at -(3
    // + 1) = -4. With a parent scale of (2, 3) the child position (1, 1) becomes (2, 3) and a 1x1
    // box becomes 2x3. A z rotation of 90 degrees turns the offset (1, 0) into (0, 1) and swaps
    // the box's width and height.
    const Case cases[] = {
        {"plain", {}, {}, {1, 1, 1}, {}, {}, {0, 0}, {2, 1}, {0, 0}, {2, 1}},
        {"child of moved parent", {10, 5, 0}, {}, {1, 1, 1}, {1, 0, 0}, {}, {0, 0}, {2, 1}, {11, 5}, {2, 1}},
        {"offset", {}, {}, {1, 1, 1}, {}, {}, {2, 0}, {2, 1}, {2, 0}, {2, 1}},
        {"mirrored parent mirrors offset",
         {},
         {0, 180, 0},
         {1, 1, 1},
         {},
         {},
         {2, 0},
         {2, 1},
         {-2, 0},
         {2, 1}},
        {"mirrored child position",
         {},
         {0, 180, 0},
         {1, 1, 1},
         {3, 0, 0},
         {},
         {1, 0},
         {2, 1},
         {-4, 0},
         {2, 1}},
        {"lossy scale", {}, {}, {2, 3, 1}, {1, 1, 0}, {}, {0, 0}, {1, 1}, {2, 3}, {2, 3}},
        {"z rotation", {}, {0, 0, 90}, {1, 1, 1}, {}, {}, {1, 0}, {2, 1}, {0, 1}, {1, 2}},
    };
    for (const Case& k : cases) {
        PhysicsScene s;
        GameObject* parent = s.world.CreateObject("Parent");
        parent->transform().SetLocalPosition(k.parentPos);
        parent->transform().SetLocalEulerAngles(k.parentRot);
        parent->transform().SetLocalScale(k.parentScale);
        GameObject* child = s.world.CreateObject("Hitbox", &parent->transform());
        child->transform().SetLocalPosition(k.childPos);
        child->transform().SetLocalEulerAngles(k.childRot);
        auto* box = child->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->offset = k.offset;
        box->size = k.size;
        s.Steps(1);
        Bounds2D b = box->bounds();
        EXPECT_NEAR(b.center().x, k.centre.x, 1e-4) << k.name;
        EXPECT_NEAR(b.center().y, k.centre.y, 1e-4) << k.name;
        EXPECT_NEAR(b.size().x, k.extent.x, 1e-4) << k.name;
        EXPECT_NEAR(b.size().y, k.extent.y, 1e-4) << k.name;
        // The physics shape agrees with the transform: found at the centre, not at the unmirrored spot.
        EXPECT_EQ(s.physics.OverlapPoint(k.centre), box) << k.name;
        // The box reaches 0.5 of its extent from the centre, so 0.45 lies just inside and 0.55
        // just outside. Together they pin the size of the physics shape, which bounds() alone
        // would not prove.
        Vec2 inside = k.centre + Vec2{k.extent.x * 0.45f, k.extent.y * 0.45f};
        EXPECT_EQ(s.physics.OverlapPoint(inside), box) << k.name;
        Vec2 outside = k.centre + Vec2{k.extent.x * 0.55f, 0};
        EXPECT_EQ(s.physics.OverlapPoint(outside), nullptr) << k.name;
    }
}

TEST(ColliderShape, ChildColliderFollowsMovingParentAndMeetsAtItsNewPlace) {
    PhysicsScene s;
    GameObject* unit = s.world.CreateObject("Unit");
    GameObject* hitbox = s.Trigger("Hitbox", {0, 0});
    hitbox->transform().SetParent(&unit->transform());
    hitbox->transform().SetLocalPosition({1.5f, 0, 0});
    GameObject* target = s.Trigger("Target", {10, 0});
    // The hitbox starts at x = 1.5 and advances 0.5 a frame. Two 1x1 boxes touch when their
    // centres are 1 apart, so contact with the target at 10 is due near x = 9, after about 15
    // moves. The limit of 20 keeps a missed contact from looping for ever.
    for (int i = 0; i < 20 && Probe(target).hits.empty(); ++i) {
        unit->transform().Translate(Vec3{0.5f, 0, 0});
        s.world.Step();
    }
    ASSERT_EQ(Probe(target).CountFrom("Hitbox"), 1);
    EXPECT_NEAR(hitbox->transform().position().x, 9, 0.51); // the hitbox reached it, not the unit's origin
    // Scaling the parent grows the shape in place: no second enter for the pair that already touches.
    unit->transform().SetLocalScale({2, 2, 1});
    // The parent's scale also doubles the hitbox's local offset, from 1.5 to 3, so its centre
    // moves from about 9 to about 10.5. At its new width of 2 it still overlaps the target at 10,
    // so the pair does not separate.
    s.Steps(2);
    EXPECT_EQ(Probe(target).hits.size(), 1u);
    EXPECT_NEAR(hitbox->GetComponent<Collider2D>()->bounds().size().x, 2, 1e-4);
}

TEST(ColliderShape, CircleAndPolygon) {
    PhysicsScene s;
    GameObject* c = s.world.CreateObject("Circle");
    // Unequal scales cannot make an ellipse of a circle: radius 1 becomes 2, which holds the point
    // at 1.9. The smaller scale would give 0.5.
    c->transform().SetLocalScale({2, 0.5f, 1});
    auto* circle = c->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    GameObject* p = s.world.CreateObject("Poly");
    p->transform().SetPosition(Vec3{10, 0, 0});
    auto* poly = p->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {2, 0}, {0, 2}};
    s.Steps(1);
    EXPECT_EQ(s.physics.OverlapPoint({1.9f, 0}), circle); // the larger scale applies
    // The slanted edge is x + y = 2 in local coordinates. (0.4, 0.4) sums to 0.8 and is inside;
    // (1.4, 1.4) sums to 2.8 and is outside, though still within the bounding box, so the real
    // outline is tested.
    EXPECT_EQ(s.physics.OverlapPoint({10.4f, 0.4f}), poly);
    EXPECT_EQ(s.physics.OverlapPoint({11.4f, 1.4f}), nullptr);

    // The rejected polygon below is expected to log an error; stderr output for that level is
    // switched off around it and must be switched on again for later tests.
    Log::SetStderrLevel(LogLevel::Error, false);
    poly->points = {{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}; // concave
    s.Steps(1);
    EXPECT_FALSE(poly->HasShape());
    // This point was inside the earlier triangle, so finding nothing shows that the old shape was
    // dropped and not kept in place of the bad one.
    EXPECT_EQ(s.physics.OverlapPoint({10.2f, 0.2f}), nullptr);
    Log::SetStderrLevel(LogLevel::Error, true);
}

TEST(ColliderShape, PolygonRulesAtLoad) {
    RegisterPhysicsTypes();
    struct Case {
        nlohmann::json points;
        bool ok;
    };
    // Each rejected list breaks a single rule. The nine points do form a convex outline, since
    // (0.9, -0.3) lies slightly outside the line between its neighbours, so their number alone is
    // at fault.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},      // clockwise is fine
        {{{0, 0}, {1, 0}, {0.2, 0.2}, {0, 1}}, false}, // concave
        {{{0, 0}, {1, 0}}, false},                     // too few
        {{{0, 0}, {1, 0}, {2, 0}}, false},             // on a line
        {nlohmann::json::array({{1, 0},
                                {0.707, 0.707},
                                {0, 1},
                                {-0.707, 0.707},
                                {-1, 0},
                                {-0.707, -0.707},
                                {0, -1},
                                {0.707, -0.707},
                                {0.9, -0.3}}),
         false}, // 9 points
    };
    for (const Case& k : cases) {
        World world;
        nlohmann::json doc = {{"name", "Rock"},
                              {"components", {{{"type", "PolygonCollider2D"}, {"points", k.points}}}}};
        ObjectLoader loader(world);
        if (k.ok) {
            EXPECT_NO_THROW(loader.LoadJson(doc, "rocks.json")) << k.points.dump();
            continue;
        }
        try {
            loader.LoadJson(doc, "rocks.json");
            ADD_FAILURE() << "accepted " << k.points.dump();
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "rocks.json");
            // Checks that the path mentions the field without fixing where the component sits in
            // the document.
            EXPECT_NE(e.path().find("points"), std::string::npos) << e.what();
        }
    }
}

TEST(ColliderTemplate, InstancesGetTheirOwnShapes) {
    PhysicsScene s;
    GameObject* tpl = s.world.CreateTemplate("Arrow");
    auto* tbox = tpl->AddComponent<BoxCollider2D>();
    tbox->isTrigger = true;
    tbox->size = {1, 0.25f};
    // Without gravity the instances stay where they were placed, so the point queries below can
    // use fixed positions.
    tpl->AddComponent<Rigidbody2D>()->gravityScale = 0;
    tpl->AddComponent<ContactProbe>();
    // A template keeps its settings but gets no physics shape, neither now nor after the step
    // below.
    EXPECT_FALSE(tbox->HasShape());

    GameObject* a = s.world.Instantiate(*tpl, Vec3{0, 0, 0});
    GameObject* b = s.world.Instantiate(*tpl, Vec3{5, 0, 0});
    tbox->size = {3, 0.25f}; // templates change at run time; later copies follow
    GameObject* c = s.world.Instantiate(*tpl, Vec3{10, 0, 0});
    s.Steps(1);
    EXPECT_FALSE(tbox->HasShape());
    for (GameObject* o : {a, b, c}) {
        EXPECT_TRUE(o->GetComponent<Collider2D>()->HasShape());
        EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), o->GetComponent<Rigidbody2D>());
    }
    // b was copied at width 1 and reaches 5.5. c was copied after the change to width 3 and
    // reaches 11.5. a still ends at 0.5, so 0.6 must miss; had it followed the template, its edge
    // would be at 1.5.
    EXPECT_EQ(s.physics.OverlapPoint({5.4f, 0}), b->GetComponent<Collider2D>());
    EXPECT_EQ(s.physics.OverlapPoint({11.4f, 0}), c->GetComponent<Collider2D>());
    EXPECT_EQ(s.physics.OverlapPoint({0.6f, 0}), nullptr);

    s.world.Destroy(a);
    s.Steps(1);
    // Leaves b and c: the destroyed instance is gone and the template is not counted.
    EXPECT_EQ(s.physics.ColliderCount(), 2u);
    b->GetComponent<Rigidbody2D>()->SetVelocity({60, 0}); // one unit a frame into c
    // b's right edge at 5.5 has 3 units to go to c's left edge at 8.5. Four steps take it to 9.5,
    // far enough to overlap, and the contact must be reported once to each side.
    s.Steps(4);
    EXPECT_EQ(Probe(c).hits.size(), 1u);
    EXPECT_EQ(Probe(b).hits.size(), 1u);
    EXPECT_EQ(s.physics.ColliderCount(), 2u);
}

TEST(ColliderTemplate, LoadedFromDataWithLayerAndTrigger) {
    RegisterPhysicsTypes();
    PhysicsScene s;
    nlohmann::json doc = {
        {"name", "Coin"},
        {"layer", 10},
        {"components",
         {{{"type", "CircleCollider2D"}, {"radius", 0.5}, {"isTrigger", true}, {"offset", {0, 1}}},
          {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}}}};
    ObjectLoader(s.world).LoadJson(doc, "coins.json");
    GameObject* coin = s.world.Instantiate(*s.world.FindTemplate("Coin"), Vec3{3, 0, 0});
    s.Steps(1);
    // The instance at (3, 0) with offset (0, 1) has its circle centred on (3, 1). Without the
    // offset its top would be at y = 0.5, out of reach of this small query, so a hit proves that
    // the offset was loaded. The mask selects layer 10 alone.
    auto hits = s.physics.OverlapCircleAll({3, 1}, 0.1f, 1u << 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(&hits[0]->gameObject(), coin);
    EXPECT_TRUE(s.physics.OverlapCircleAll({3, 1}, 0.1f, 1u << 9).empty());
}

} // namespace
} // namespace tf::test
