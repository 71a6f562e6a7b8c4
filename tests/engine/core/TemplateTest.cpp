// Templates and instantiation: deep copies of the current state, references remapped into the copy,
// templates kept outside the running scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// Counts the Awake of every Soldier, live or copied; Part does not count. SetUp zeroes it before
// the commander is added, so each test starts with 1 and must reset it before counting its own
// awakes.
int g_awakes = 0;
int g_updates = 0;

// A soldier template: a weapon child, a banner grandchild, an outside commander.
class Soldier : public Component {
    TF_COMPONENT(Soldier, Component)
public:
    std::string title = "Recruit";
    // The three reference fields cover the cases that copying must tell apart: a target inside the
    // tree, one outside it, and a list holding both kinds.
    Ref<GameObject> weapon;             // inside the copied tree
    Ref<Soldier> commander;             // outside: keeps its target
    std::vector<Ref<GameObject>> parts; // inside and outside mixed
    Event<int> onHit;
    void Awake() override { ++g_awakes; }
    void Update() override { ++g_updates; }
};
TF_DEFINE_COMPONENT(Soldier)

class Part : public Component {
    TF_COMPONENT(Part, Component)
public:
    // These point upwards, from a grandchild to the root and to a component on it. The copy
    // therefore has to remap links to objects that are not below the one holding them.
    Ref<GameObject> owner;     // the root of its tree
    Ref<Soldier> ownerSoldier; // a component on the root
};
TF_DEFINE_COMPONENT(Part)

class Templates : public ::testing::Test {
protected:
    // Builds a live Commander and the template Spearman, whose children are Weapon (index 0, with
    // Banner below it) and Shield (index 1). The tests rely on that child order. The commander
    // comes first because the soldier refers to it, and it is the only live Soldier until a test
    // instantiates one.
    void SetUp() override {
        g_awakes = g_updates = 0;
        Log::Clear();
        commanderObj = world.CreateObject("Commander");
        commander = commanderObj->AddComponent<Soldier>();

        tpl = world.CreateTemplate("Spearman");
        tpl->tag = "Unit";
        tpl->SetLayer(9);
        tpl->transform().SetLocalScale({0.5f, 0.6f, 0.7f});
        soldier = tpl->AddComponent<Soldier>();
        soldier->title = "Spearman";
        GameObject* weapon = world.CreateTemplateChild("Weapon", &tpl->transform());
        weapon->transform().SetLocalPosition({1, 0, 0});
        GameObject* banner = world.CreateTemplateChild("Banner", &weapon->transform());
        world.CreateTemplateChild("Shield", &tpl->transform());
        auto* part = banner->AddComponent<Part>();
        // Set only after the whole tree exists, since the references run in both directions:
        // Banner to the root, and the root to Weapon and Banner.
        part->owner = tpl;
        part->ownerSoldier = soldier;
        soldier->weapon = weapon;
        soldier->commander = commander;
        // The outside target sits between two inside ones, so a remap that handles a list as all
        // inside or all outside fails at one of the indexes.
        soldier->parts = {weapon, commanderObj, banner};
        // The body does nothing; the listener is there so that the template has one to lose when
        // it is copied.
        soldier->onHit.Add([](int) {});
    }
    World world;
    GameObject* commanderObj = nullptr;
    Soldier* commander = nullptr;
    GameObject* tpl = nullptr;
    Soldier* soldier = nullptr;
};

TEST_F(Templates, InstantiateCopiesTheCurrentState) {
    // Changed after SetUp, so an inactive copy shows that Instantiate reads the template as it is
    // now and not as it was first built.
    tpl->SetActive(false);
    GameObject* copy = world.Instantiate(*tpl);
    EXPECT_NE(copy, tpl);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->name, "Spearman");
    EXPECT_EQ(copy->tag, "Unit");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform().localScale(), (Vec3{0.5f, 0.6f, 0.7f}));
    auto* s = copy->GetComponent<Soldier>();
    ASSERT_NE(s, nullptr);
    // The component must be a new object. Equal fields alone would also be seen if the copy shared
    // the template's Soldier.
    EXPECT_NE(s, soldier);
    EXPECT_EQ(s->title, "Spearman");
    ASSERT_EQ(copy->transform().childCount(), 2);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name, "Weapon");
    EXPECT_EQ(copy->transform().GetChild(1)->gameObject().name, "Shield");
    EXPECT_EQ(copy->transform().Find("Weapon/Banner")->gameObject().name, "Banner");
    EXPECT_EQ(copy->transform().GetChild(0)->localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(Templates, ReferencesInsideTheCopyPointIntoTheCopyOutsideOnesKeepTheirTargets) {
    GameObject* copy = world.Instantiate(*tpl);
    auto* s = copy->GetComponent<Soldier>();
    // The expected targets are looked up by path in the copy, independently of the reference
    // fields being checked.
    GameObject* weapon = &copy->transform().Find("Weapon")->gameObject();
    GameObject* banner = &copy->transform().Find("Weapon/Banner")->gameObject();
    EXPECT_EQ(s->weapon.Get(), weapon) << "a component referencing its own child";
    EXPECT_EQ(s->commander.Get(), commander) << "outside the tree";
    ASSERT_EQ(s->parts.size(), 3u);
    EXPECT_EQ(s->parts[0].Get(), weapon);
    EXPECT_EQ(s->parts[1].Get(), commanderObj);
    EXPECT_EQ(s->parts[2].Get(), banner);
    auto* part = banner->GetComponent<Part>();
    EXPECT_EQ(part->owner.Get(), copy) << "a child referencing the root";
    EXPECT_EQ(part->ownerSoldier.Get(), s);
    // The template itself is untouched.
    EXPECT_EQ(soldier->weapon.Get(), &tpl->transform().GetChild(0)->gameObject());
    // Remapping must write to the copy's fields only. If it wrote to the source, the template's
    // Part would now name the copy as its owner.
    EXPECT_EQ(tpl->transform().Find("Weapon/Banner")->gameObject().GetComponent<Part>()->owner.Get(), tpl);
}

TEST_F(Templates, ACopiedEventHasNoListeners) {
    // Checked before and after copying: the listener must be missing from the copy without being
    // taken from the template.
    EXPECT_EQ(soldier->onHit.ListenerCount(), 1);
    auto* s = world.Instantiate(*tpl)->GetComponent<Soldier>();
    EXPECT_EQ(s->onHit.ListenerCount(), 0);
    EXPECT_EQ(soldier->onHit.ListenerCount(), 1);
}

TEST_F(Templates, TemplatesAreNeverFoundNorStepped) {
    // Adding the commander in SetUp already counted one Awake. With the reset, anything counted
    // from here on would have to come from the template.
    g_awakes = 0;
    for (int i = 0; i < 3; ++i)
        world.Step();
    EXPECT_EQ(g_awakes, 0);
    // Three steps with one live Soldier make 3 updates; a stepped template would bring the count
    // to 6.
    EXPECT_EQ(g_updates, 3) << "only the live commander";
    EXPECT_EQ(world.FindObjectsOfType<Soldier>(true).size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Part>(true).size(), 0u);
    // The template does carry this tag and name, so null means that scene lookups leave it out.
    // FindTemplate is the lookup that reaches it.
    EXPECT_EQ(world.FindWithTag("Unit"), nullptr);
    EXPECT_EQ(world.Find("Spearman"), nullptr);
    EXPECT_EQ(world.FindTemplate("Spearman"), tpl);
}

TEST_F(Templates, ChangingATemplateChangesLaterClonesOnly) {
    GameObject* before = world.Instantiate(*tpl);
    // One clone is made on each side of the change. The earlier one must keep its own title and
    // scale, which rules out fields shared with the template.
    soldier->title = "Veteran";
    tpl->transform().SetLocalScale({2, 2, 2});
    GameObject* after = world.Instantiate(*tpl);
    EXPECT_EQ(before->GetComponent<Soldier>()->title, "Spearman");
    EXPECT_EQ(after->GetComponent<Soldier>()->title, "Veteran");
    EXPECT_EQ(before->transform().localScale().x, 0.5f);
    EXPECT_EQ(after->transform().localScale().x, 2.f);
}

TEST_F(Templates, TemplatesSurviveUnloadScene) {
    Ref<GameObject> live = world.Instantiate(*tpl);
    world.UnloadScene();
    // A Ref turns false once its target is destroyed, so it can be tested after the unload where a
    // raw pointer would dangle.
    EXPECT_FALSE(live);
    ASSERT_EQ(world.FindTemplate("Spearman"), tpl);
    EXPECT_EQ(soldier->title, "Spearman");
    EXPECT_FALSE(soldier->commander) << "the commander was a scene object";
    // The commander reference is empty by now. Cloning must cope with that and still remap the
    // inside references.
    GameObject* again = world.Instantiate(*tpl);
    EXPECT_EQ(again->transform().Find("Weapon/Banner")->gameObject().GetComponent<Part>()->owner.Get(),
              again);
}

TEST_F(Templates, InstantiateAtPositionRotationAndParentGoesLast) {
    GameObject* army = world.CreateObject("Army");
    army->transform().SetPosition({10, 0, 0});
    army->transform().SetLocalScale({2, 2, 2});
    world.CreateObject("First", &army->transform());
    // Position and rotation are given in world space, even with a parent. Army stands at x = 10
    // with scale 2, so world x = 3 becomes local (3 - 10) / 2 = -3.5.
    GameObject* copy = world.Instantiate(*tpl, Vec3{3, 4, 0}, Quat::Euler(0, 0, 90), &army->transform());
    EXPECT_EQ(copy->transform().parent(), &army->transform());
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 1) << "new children go last";
    Vec3 p = copy->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(copy->transform().localPosition().x, -3.5f, 1e-4);
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90, 1e-3);

    // Without a position the local placement is kept relative to the parent.
    tpl->transform().SetLocalPosition({1, 1, 0});
    // With nullopt the template's local position is taken over unchanged, and the parent then
    // places it: x = 10 + 2 * 1 = 12.
    GameObject* local = world.Instantiate(*tpl, std::nullopt, std::nullopt, &army->transform());
    EXPECT_EQ(local->transform().localPosition(), (Vec3{1, 1, 0}));
    EXPECT_NEAR(local->transform().position().x, 12, 1e-4);
}

TEST_F(Templates, InstantiatingALiveObjectCopiesItAndAwakesTheCopy) {
    GameObject* first = world.Instantiate(*tpl);
    first->GetComponent<Soldier>()->title = "Changed";
    world.Step();
    // Clears the awakes of the commander and of the first clone, so the 1 expected below belongs
    // to the second clone alone. It also shows that the commander, being outside the tree, was not
    // copied along.
    g_awakes = 0;
    GameObject* second = world.Instantiate(*first);
    EXPECT_EQ(g_awakes, 1);
    auto* s = second->GetComponent<Soldier>();
    EXPECT_EQ(s->title, "Changed");
    // The source's reference already pointed into the first clone, so it has to be remapped again,
    // to the second clone's own Weapon.
    EXPECT_EQ(s->weapon.Get(), &second->transform().GetChild(0)->gameObject());
    EXPECT_EQ(s->commander.Get(), commander);
}

// Two components of the same type sit on one object, so returning the first Soldier of the copy
// would give "a" instead of "b".
TEST_F(Templates, InstantiateOfAComponentReturnsTheMatchingCopy) {
    GameObject* live = world.CreateObject("Pair");
    auto* a = live->AddComponent<Soldier>();
    a->title = "a";
    auto* b = live->AddComponent<Soldier>();
    b->title = "b";
    Soldier* copyB = world.Instantiate(*b);
    ASSERT_NE(copyB, nullptr);
    EXPECT_EQ(copyB->title, "b");
    // With an earlier component pending destruction the match must still be the right one.
    world.Destroy(a);
    // The component waiting for destruction is left out of the copy. That shifts positions: b is
    // second on the source but first on the copy, so matching by plain index would go wrong.
    Soldier* again = world.Instantiate(*b);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->title, "b");
    EXPECT_EQ(again->gameObject().Components().size(), 1u);
}

TEST_F(Templates, MakeTemplateTurnsALiveTreeIntoATemplate) {
    GameObject* live = world.Instantiate(*tpl);
    live->GetComponent<Soldier>()->title = "Captain";
    // MakeTemplate copies the tree and leaves the live object in place, which is why the test can
    // destroy that object separately below.
    GameObject* captain = world.MakeTemplate(*live, "Captain");
    EXPECT_TRUE(captain->IsTemplate());
    EXPECT_TRUE(captain->transform().GetChild(0)->gameObject().IsTemplate());
    EXPECT_EQ(world.FindTemplate("Captain"), captain);
    auto* s = captain->GetComponent<Soldier>();
    EXPECT_EQ(s->weapon.Get(), &captain->transform().GetChild(0)->gameObject());
    world.Destroy(live);
    // The live tree is really gone only after this step. A reference still aimed at the live
    // Weapon would then read as empty.
    world.Step();
    EXPECT_TRUE(s->weapon) << "the template does not depend on the live object";
    EXPECT_EQ(world.Instantiate(*captain)->GetComponent<Soldier>()->title, "Captain");
}

} // namespace
