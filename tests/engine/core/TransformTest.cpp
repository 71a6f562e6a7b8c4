// Transform: placement through parents, Euler angles as the game reads them, rotations, reparenting and
// hierarchy queries.
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace tf;

namespace {

// Compares each axis on its own and knows nothing of angles wrapping round: 359.999 against 0
// fails. Rotation tests pass a wider eps, because angles in degrees carry larger rounding errors
// than positions.
void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class Transforms : public ::testing::Test {
protected:
    // Hands out a reference into an object owned by the World. The tests keep such references
    // across later Make calls, so creating objects must not move existing transforms.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent)->transform();
    }
    World world;
};

TEST_F(Transforms, WorldPositionGoesThroughScaledAndRotatedParents) {
    Transform& base = Make("Base");
    base.SetPosition({10, 5, 0});
    base.SetLocalScale({2, 3, 1});
    Transform& arm = Make("Arm", &base);
    arm.SetLocalPosition({1, 1, 0});
    // Scale applies before the offset: x = 10 + 2 * 1 and y = 5 + 3 * 1.
    ExpectNear(arm.position(), {12, 8, 0});

    base.SetLocalEulerAngles({0, 0, 90}); // x axis now points up
    // The local (1, 1) is scaled to (2, 3), turned by 90 degrees to (-3, 2), and then added to the
    // base at (10, 5).
    ExpectNear(arm.position(), {10 - 3, 5 + 2, 0});

    Transform& hand = Make("Hand", &arm);
    hand.SetLocalPosition({1, 0, 0});
    // Through Arm, the point is (2, 1) in Base's space. Scaling gives (4, 3), turning gives (-3,
    // 4), and adding the base gives (7, 9).
    ExpectNear(hand.position(), {7, 9, 0});
    hand.SetPosition({0, 0, 0});
    ExpectNear(hand.position(), {0, 0, 0});
    // The same chain backwards: (0, 0) less the base is (-10, -5), turned back it is (-5, 10), and
    // unscaled (-2.5, 10/3). Taking off Arm's (1, 1) leaves (-3.5, 7/3).
    ExpectNear(hand.localPosition(), {-3.5f, 7.f / 3.f, 0});
    ExpectNear(hand.lossyScale(), {2, 3, 1});
    ExpectNear(base.TransformPoint({1, 0, 0}), {10, 7, 0});
    ExpectNear(base.InverseTransformPoint({10, 7, 0}), {1, 0, 0});
}

TEST_F(Transforms, LocalScaleKeepsThreeAxes) {
    Transform& t = Make("Unit");
    t.SetLocalScale({-0.5f, 0.6f, 0.7f});
    EXPECT_EQ(t.localScale(), (Vec3{-0.5f, 0.6f, 0.7f}));
    Transform& child = Make("Bar", &t);
    child.SetLocalScale({2, 2, 2});
    // Scales multiply axis by axis and keep their sign, so the mirrored x gives -0.5 * 2 = -1.
    ExpectNear(child.lossyScale(), {-1.f, 1.2f, 1.4f});
}

// A pair of the angles written and the angles expected back, which differ when the input lies
// outside 0 to 360.
struct EulerCase {
    Vec3 set;
    Vec3 read;
};

class EulerReadBack : public Transforms, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerReadBack, ReadsBackInZeroTo360) {
    Transform& t = Make("T");
    // The object has no parent, so world and local angles must agree and one expected value serves
    // both checks.
    t.SetEulerAngles(GetParam().set);
    ExpectNear(t.eulerAngles(), GetParam().read, 1e-3f);
    t.SetLocalEulerAngles(GetParam().set);
    ExpectNear(t.localEulerAngles(), GetParam().read, 1e-3f);
}

// Negative angles gain a full turn (-90 reads 270) and 360 folds to 0. The half turns about y
// guard the choice between equal descriptions: (0, 180, 30) could also be written (180, 0, 210),
// but must read back as it was set.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 180, 0}, {0, 180, 0}},
                      EulerCase{{0, 0, 45}, {0, 0, 45}}, EulerCase{{0, 0, 360}, {0, 0, 0}},
                      EulerCase{{0, -30, 0}, {0, 330, 0}}, EulerCase{{30, 40, 50}, {30, 40, 50}},
                      EulerCase{{0, 180, 30}, {0, 180, 30}}));

TEST_F(Transforms, DirectionsFollowTheRotation) {
    Transform& t = Make("Facing");
    t.SetEulerAngles({0, 180, 0});
    // Half a turn about y flips x and z and leaves up alone, which is how a character is made to
    // face left.
    ExpectNear(t.right(), {-1, 0, 0});
    ExpectNear(t.up(), {0, 1, 0});
    ExpectNear(t.forward(), {0, 0, -1});
    t.SetEulerAngles({0, 0, 90});
    ExpectNear(t.right(), {0, 1, 0});
    ExpectNear(t.up(), {-1, 0, 0});
}

TEST_F(Transforms, RotateAboutZInSelfSpaceAccumulates) {
    Transform& t = Make("Wheel");
    t.SetEulerAngles({0, 180, 0}); // facing left: its own z axis points the other way
    t.Rotate({0, 0, 30});
    t.Rotate({0, 0, 30});
    // Each turn is about the object's own z axis, so the angles add up to 60 while y stays at 180.
    // About the world's z axis, the same two turns would read 300.
    ExpectNear(t.localEulerAngles(), {0, 180, 60}, 1e-3f);
    Transform& u = Make("Plain");
    for (int i = 0; i < 12; ++i)
        u.Rotate({0, 0, 30});
    // Twelve turns of 30 degrees make a full circle. The result has to read close to 0, since a
    // rounding error that showed as 359.99 would fail.
    ExpectNear(u.eulerAngles(), {0, 0, 0}, 1e-2f);
    u.Rotate({0, 0, -10}, Space::World);
    ExpectNear(u.eulerAngles(), {0, 0, 350}, 1e-2f);
}

TEST_F(Transforms, RotateAroundAPointMovesAndTurns) {
    Transform& t = Make("Blade");
    t.SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0), turns into (0, 1), which puts the blade at (1, 1). Its
    // own rotation turns by the same 90 degrees.
    t.RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    ExpectNear(t.position(), {1, 1, 0});
    ExpectNear(t.eulerAngles(), {0, 0, 90}, 1e-3f);
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
    Transform& parent = Make("Parent");
    parent.SetPosition({5, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    parent.SetEulerAngles({0, 0, 90});

    Transform& kept = Make("KeepsWorld");
    kept.SetPosition({5, 4, 0});
    kept.SetEulerAngles({0, 0, 90});
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {5, 4, 0});
    // The offset from the parent is (0, 4); turned back by 90 degrees it is (4, 0), and divided by
    // the scale of 2 it is (2, 0). Scale is likewise halved, so that the world size stays 1.
    ExpectNear(kept.localPosition(), {2, 0, 0});
    ExpectNear(kept.localEulerAngles(), {0, 0, 0}, 1e-3f);
    ExpectNear(kept.localScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(kept.lossyScale(), {1, 1, 1});

    Transform& local = Make("KeepsLocal");
    local.SetLocalPosition({1, 0, 0});
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {1, 0, 0});
    // Here the local values stay and the world placement changes: (1, 0) is scaled to (2, 0),
    // turned to (0, 2), and added to (5, 0).
    ExpectNear(local.position(), {5, 2, 0});

    // Without a second argument SetParent keeps the world placement, so the local scale goes from
    // 0.5 back to 1.
    kept.SetParent(nullptr);
    EXPECT_EQ(kept.parent(), nullptr);
    ExpectNear(kept.position(), {5, 4, 0});
    ExpectNear(kept.localScale(), {1, 1, 1});
}

TEST_F(Transforms, SetParentRefusesCycles) {
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    // B is already below A. The call must change nothing, since a loop would leave any walk up to
    // the root without an end.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(Transforms, HierarchyQueries) {
    Transform& root = Make("Root");
    Transform& body = Make("Body", &root);
    Transform& arm = Make("Arm", &body);
    Transform& hand = Make("Hand", &arm);
    Transform& leg = Make("Leg", &body);
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(body.childCount(), 2);
    EXPECT_EQ(body.GetChild(0), &arm);
    EXPECT_EQ(body.GetChild(1), &leg);
    // An index out of range, on either side, answers null.
    EXPECT_EQ(body.GetChild(2), nullptr);
    EXPECT_EQ(body.GetChild(-1), nullptr);
    EXPECT_EQ(&hand.root(), &root);
    EXPECT_EQ(&root.root(), &root);
    // Counts steps upwards, with 0 meaning the transform itself. Root is three steps above Hand,
    // so a fourth runs off the top and gives null.
    EXPECT_EQ(hand.Ancestor(0), &hand);
    EXPECT_EQ(hand.Ancestor(1), &arm);
    EXPECT_EQ(hand.Ancestor(3), &root);
    EXPECT_EQ(hand.Ancestor(4), nullptr);
    EXPECT_EQ(root.Find("Body/Arm/Hand"), &hand);
    EXPECT_EQ(root.Find("Body/Leg"), &leg);
    EXPECT_EQ(root.Find("Body/Hand"), nullptr) << "a path, not a deep search";
    EXPECT_EQ(root.Find("Nope"), nullptr);
    EXPECT_EQ(leg.GetSiblingIndex(), 1);
    EXPECT_TRUE(hand.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(hand));

    // Reparenting moves a child to the end of its new parent's list.
    arm.SetParent(&root);
    EXPECT_EQ(body.childCount(), 1);
    EXPECT_EQ(root.GetChild(1), &arm);
}

TEST_F(Transforms, ReparentingUnderAHiddenParentDeactivatesInHierarchy) {
    GameObject* hiddenParent = world.CreateObject("Hidden");
    hiddenParent->SetActive(false);
    GameObject* o = world.CreateObject("Child");
    o->transform().SetParent(&hiddenParent->transform());
    // The object's own flag is left alone by the move. Only the combined state follows the parent,
    // so leaving the hidden parent brings the object back with no SetActive call.
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

} // namespace
