// The unit art of the seven ages and the generals' heroes as the game loads it: every rig
// (data/anim/units/<unit>/<unit>.skeleton.json) against its baked atlas, every controller with the
// parameters, states and clip events the unit classes drive, the side-colour slot with its red skin, and
// every unit posed and drawn offscreen. A hero also has the speech loop ("SpeechMotion") in its art
// controller (its battle state machine is checked with the unit templates,
// tests/game/rules/units/UnitDataTest.cpp). Set TF_UNIT_ART_SHOTS to a folder to get one contact sheet per
// unit there (idles, walk, attacks, hit, deaths, the red skin mirrored; a hero's speech).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/RigRenderer.h"
#include "engine/scene2d/SortingLayers.h"

using namespace tf;

namespace {

// Gun: shoots like a ranged unit, but a clip may fire a burst (one Attack per round); a siege machine may
// too.
// Volt: the future general's war machine, a melee unit with the stomp of the special units.
enum class Kind { Melee, Ranged, Throw, Special, RangedMelee, Siege, Gun, Volt };

// One row of the parameterised tests. The name builds the rig and controller folder, the age
// appears only in the atlas path, and the kind picks the clip rules. A null hero or chimera
// switches off the checks that belong to it.
struct Unit {
    const char* name;
    const char* age;
    Kind kind;
    // Besides the column width, this is the farthest a part may lie sideways from its unit, and it
    // selects the row height of the sheet.
    float cell;                    // contact-sheet cell width in world units (rig scale 1)
    const char* hero = nullptr;    // a general's hero: the name of its battle state machine (unitfsm/<hero>)
    const char* chimera = nullptr; // "<slot>/<attachment>": a second attachment the Chimera swaps in
};

// The roster of the seven ages and how each attacks (which decides the attack clips' events and timing);
// GunUnits shoot like ranged units, TankUnits like the siege cart.
const std::vector<Unit> kUnits = {
    {"slinger", "age1", Kind::Ranged, 12},
    {"clubman", "age1", Kind::Melee, 12},
    {"spear_thrower", "age1", Kind::Throw, 12},
    {"dino_rider", "age1", Kind::Melee, 18},
    {"mammoth", "age1", Kind::Special, 28},
    {"archer", "age2", Kind::Ranged, 12},
    {"hoplite", "age2", Kind::Melee, 12},
    {"javelineer", "age2", Kind::Throw, 12},
    {"chariot", "age2", Kind::RangedMelee, 28},
    {"war_elephant", "age2", Kind::Special, 28},
    {"crossbowman", "age3", Kind::Ranged, 12},
    {"man_at_arms", "age3", Kind::Melee, 12},
    {"axe_thrower", "age3", Kind::Throw, 12},
    {"trebuchet_cart", "age3", Kind::Siege, 24},
    {"dragon", "age3", Kind::Special, 28},
    {"musketeer", "age4", Kind::Gun, 12},
    {"grenadier", "age4", Kind::Throw, 12},
    {"cannoneer", "age4", Kind::Ranged, 16},
    {"dragoon", "age4", Kind::RangedMelee, 22},
    {"ironclad", "age4", Kind::Special, 26},
    {"sniper", "age5", Kind::Gun, 12},
    {"rifleman", "age5", Kind::Gun, 12},
    {"rocket_trooper", "age5", Kind::Ranged, 12},
    {"tank", "age5", Kind::Siege, 28},
    {"walker", "age5", Kind::Special, 28},
    {"marksman", "age6", Kind::Ranged, 14},
    {"trooper", "age6", Kind::Ranged, 14},
    {"lancer", "age6", Kind::Ranged, 16},
    {"hovertank", "age6", Kind::Siege, 28},
    {"colossus", "age6", Kind::Special, 28},
    {"seer", "age7", Kind::Ranged, 14},
    {"sentinel", "age7", Kind::Melee, 12},
    {"voidlancer", "age7", Kind::RangedMelee, 16},
    {"juggernaut", "age7", Kind::Siege, 28},
    {"titan", "age7", Kind::Special, 32},
};

// The generals' heroes: MeleeGeneral (melee), TankGeneral (the siege contract of the TankUnits) and
// VoltGeneral (melee blows with the stomp's foot events).
const std::vector<Unit> kHeroes = {
    {"hero_brom", "age1", Kind::Melee, 20, "HeroBrom"},
    {"hero_gerard", "age2", Kind::Melee, 20, "HeroGerard"},
    {"hero_hannibal", "age2", Kind::Siege, 30, "HeroHannibal"},
    {"hero_ramnificant", "age2", Kind::Melee, 20, "HeroRamnificant"},
    {"hero_gongas", "age3", Kind::Melee, 26, "HeroGongas"},
    {"hero_leon", "age3", Kind::Melee, 20, "HeroLeon"},
    {"hero_rasputin", "age5", Kind::Melee, 20, "HeroRasputin"},
    {"hero_stalisov", "age6", Kind::Siege, 34, "HeroStalisov"},
    {"hero_voltornator", "age7", Kind::Volt, 36, "HeroVoltornator"},
    {"hero_hades", "mythic", Kind::Melee, 20, "HeroHades", "head/head_flaming"},
};

// Becomes the last part of the test's name, so roster names must be unique within a suite and made
// of letters, digits and underscores.
std::string UnitName(const ::testing::TestParamInfo<Unit>& info) {
    return info.param.name;
}

// A missing manifest is recorded as a failure but yields an empty object, so the caller goes on
// with no frame names instead of stopping on an exception. Malformed JSON still throws from parse.
nlohmann::json BakedManifest(const Unit& u) {
    const std::string path =
        std::string(TF_BAKED_DIR) + "/art/units/" + u.age + "/" + u.name + "/manifest.json";
    std::ifstream in(path);
    if (!in) ADD_FAILURE() << path << ": missing; build the tf_assets target first";
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// Compares the whole function name, so "Footstep" does not pick up "FootstepHeavy" and the walk
// check has to add both. The times keep the clip's own event order, and the result is empty when
// nothing matches.
std::vector<float> EventTimes(const AnimationClip& clip, const std::string& function) {
    std::vector<float> t;
    for (const ClipEvent& e : clip.Events())
        if (e.function == function) t.push_back(e.time);
    return t;
}

class UnitArtTest : public ::testing::TestWithParam<Unit> {
protected:
    // The library is one shared instance, so its root is set again before each test and no test
    // relies on an earlier one having run.
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Error, false);
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
        folder = std::string("units/") + GetParam().name + "/" + GetParam().name;
    }
    // For the archer this is "units/archer/archer"; the same string loads both the skeleton and
    // the controller.
    std::string folder;
};

// Checks the rig's data first, then puts it on a SkeletonRenderer to see which frames the default
// and the red skin really show.
TEST_P(UnitArtTest, RigUsesOnlyBakedFramesAndHasOneSideSlotWithARedSkin) {
    std::shared_ptr<const Skeleton> sk;
    ASSERT_NO_THROW(sk = AnimationLibrary::Instance().GetSkeleton(folder));
    const nlohmann::json manifest = BakedManifest(GetParam());
    std::set<std::string> frames;
    for (const auto& s : manifest.value("sprites", nlohmann::json::array()))
        frames.insert(s.at("name").get<std::string>());
    // A skin's slot list runs parallel to the skeleton's, so the same index gives the slot name
    // for the messages.
    for (const SkeletonSkin& skin : sk->Skins())
        for (size_t slot = 0; slot < skin.slots.size(); ++slot)
            for (const SkeletonAttachment& a : skin.slots[slot]) {
                // The slinger's attachments must all name "art/units/age1/slinger": a rig may not
                // borrow frames from another unit's atlas.
                EXPECT_EQ(a.atlas, std::string("art/units/") + GetParam().age + "/" + GetParam().name)
                    << skin.name << "/" << sk->Slots()[slot].name;
                EXPECT_TRUE(frames.count(a.frame))
                    << "skin " << skin.name << ", slot " << sk->Slots()[slot].name << ": frame '" << a.frame
                    << "' is not in the atlas";
            }

    if (const char* chimera = GetParam().chimera) {
        // The swap is tried in a world of its own, so the figure for the side-colour checks below
        // starts with its default attachments.
        World w;
        auto* figure = w.CreateObject("chimera")->AddComponent<SkeletonRenderer>();
        figure->SetSkeletonData(sk);
        // Splits at the first slash: "head/head_flaming" gives the slot "head" and the attachment
        // "head_flaming". FindAttachment takes the unsplit path, SetAttachment the two parts.
        const std::string path = chimera, slot = path.substr(0, path.find('/')),
                          attachment = path.substr(path.find('/') + 1);
        ASSERT_NE(figure->FindAttachment(path), nullptr) << path;
        // If the swapped attachment were already showing, the SetAttachment check after it would
        // pass without proving anything.
        EXPECT_NE(figure->CurrentAttachment(slot)->frame, attachment) << "the swap is not the default";
        ASSERT_TRUE(figure->SetAttachment(slot, attachment));
        EXPECT_EQ(figure->CurrentAttachment(slot)->frame, attachment);
    }

    std::vector<std::string> side;
    // The length test keeps size() - 5 from wrapping around on short names and also rejects a slot
    // called just "_side". For "coat_side" the comparison starts at index 4.
    for (const SkeletonSlot& s : sk->Slots())
        if (s.name.size() > 5 && s.name.compare(s.name.size() - 5, 5, "_side") == 0) side.push_back(s.name);
    // Fatal, because side[0] is read from here on.
    ASSERT_EQ(side.size(), 1u) << "exactly one slot carries the side colour";
    World world;
    GameObject* o = world.CreateObject(GetParam().name);
    auto* rig = o->AddComponent<SkeletonRenderer>();
    rig->SetSkeletonData(sk);
    ASSERT_NE(rig->CurrentAttachment(side[0]), nullptr);
    // The frames follow the slot's name: a slot "coat_side" shows frame "coat_side" by default and
    // "coat_side_red" with the red skin.
    EXPECT_EQ(rig->CurrentAttachment(side[0])->frame, side[0]);
    ASSERT_TRUE(rig->SetSkin("red"));
    EXPECT_EQ(rig->CurrentAttachment(side[0])->frame, side[0] + "_red");
    std::vector<RigDrawItem> items;
    rig->CollectDrawItems(items);
    // Looks at what would be drawn rather than at the skin's tables, so a second slot that turned
    // red would be caught here even if its name lacks the "_side" ending.
    for (const RigDrawItem& item : items)
        if (item.frame.size() > 4 && item.frame.compare(item.frame.size() - 4, 4, "_red") == 0) {
            EXPECT_EQ(item.frame, side[0] + "_red") << "only the side slot changes with the red skin";
        }
}

// Reads the controller as data, without running it: parameters and states must exist, and the
// clips must keep the lengths and event order that depend on the unit's kind.
TEST_P(UnitArtTest, ControllerDrivesEveryStateWithTheEventsTheUnitClassesExpect) {
    std::shared_ptr<const AnimatorController> c;
    ASSERT_NO_THROW(c = AnimationLibrary::Instance().GetController(folder));
    for (const char* p : {"walking", "attack", "attackVariant", "hit", "die", "deathVariant", "idleVariant"})
        EXPECT_GE(c->FindParameter(p), 0) << "parameter " << p;
    const AnimatorLayer& base = c->Layers().at(0);
    // Null means either that the state is missing or that it has no clip. The numbered loops below
    // use this as their end, so variants must be numbered without gaps to be checked. The pointers
    // stay valid while c holds the controller.
    auto clipOf = [&](const std::string& state) -> const AnimationClip* {
        const int s = c->FindState(0, state);
        return s < 0 ? nullptr : base.states[s].clip.get();
    };
    // These are fatal because the code below dereferences the walk, attack and death clips.
    ASSERT_NE(clipOf("idle_0"), nullptr);
    ASSERT_NE(clipOf("idle_1"), nullptr);
    ASSERT_NE(clipOf("walk"), nullptr);
    ASSERT_NE(clipOf("attack_0"), nullptr);
    ASSERT_NE(clipOf("attack_1"), nullptr);
    ASSERT_NE(clipOf("death_0"), nullptr);
    ASSERT_NE(clipOf("death_1"), nullptr);
    // Layer 0 carries the body states and layer 1 the flinch, which lets a hit play over an attack
    // or a walk.
    ASSERT_EQ(c->Layers().size(), 2u);
    EXPECT_GE(c->FindState(1, "flinch"), 0);

    for (int i = 0; clipOf("idle_" + std::to_string(i)); ++i) {
        const AnimationClip* idle = clipOf("idle_" + std::to_string(i));
        EXPECT_TRUE(idle->Loop());
        EXPECT_GE(idle->Length(), 1.5f);
        EXPECT_LE(idle->Length(), 2.5f);
    }
    const AnimationClip* walk = clipOf("walk");
    EXPECT_TRUE(walk->Loop());
    EXPECT_GE(walk->Length(), 0.8f);
    EXPECT_LE(walk->Length(), 1.0f);
    const size_t steps = EventTimes(*walk, "Footstep").size() + EventTimes(*walk, "FootstepHeavy").size();
    EXPECT_GE(steps, 1u) << walk->Name(); // one per foot contact; the flying dragon has one per wingbeat
    EXPECT_LE(steps, 4u) << walk->Name();

    const Kind kind = GetParam().kind;
    for (int i = 0; clipOf("attack_" + std::to_string(i)); ++i) {
        const AnimationClip* a = clipOf("attack_" + std::to_string(i));
        SCOPED_TRACE(a->Name());
        EXPECT_FALSE(a->Loop());
        const auto prepare = EventTimes(*a, "PrepareAttack");
        const auto hit = EventTimes(*a, "Attack");
        ASSERT_EQ(prepare.size(), 1u);
        // A burst or a siege shot may carry several Attack events; the other kinds must have
        // exactly one, or a single swing would strike more than once.
        if (kind == Kind::Gun || kind == Kind::Siege)
            ASSERT_GE(hit.size(), 1u);
        else
            ASSERT_EQ(hit.size(), 1u);
        // With a burst, the first listed Attack is the one that must follow the preparation, and
        // the one used for the timing below.
        EXPECT_LT(prepare[0], hit[0]);
        const float at = hit[0] / a->Length();
        // A RangedMelee unit is held to the melee timing in attack_1 only; its other attack clips
        // follow the ranged lengths.
        const bool melee = kind == Kind::Melee || kind == Kind::Special || kind == Kind::Volt ||
                           (kind == Kind::RangedMelee && i == 1);
        if (melee) {
            EXPECT_GE(a->Length(), 0.6f);
            EXPECT_LE(a->Length(), kind == Kind::Special || kind == Kind::Volt ? 1.2f : 1.0f);
            // The blow must land at 55 to 65 percent of the clip: in a clip of 0.8 s, between 0.44
            // s and 0.52 s. Ranged clips have no such window, only a length range.
            EXPECT_GE(at, 0.55f);
            EXPECT_LE(at, 0.65f);
        } else {
            EXPECT_GE(a->Length(), 0.8f);
            EXPECT_LE(a->Length(), 1.2f);
        }
    }
    // The dragon is of the special kind but flies, so it has no foot events to check. For the
    // others the stomp is attack_0.
    if ((kind == Kind::Special && std::string(GetParam().name) != "dragon") || kind == Kind::Volt) {
        const AnimationClip* stomp = clipOf("attack_0");
        const auto lift = EventTimes(*stomp, "LiftFoot"), drop = EventTimes(*stomp, "DroppingFoot");
        ASSERT_EQ(lift.size(), 1u);
        ASSERT_EQ(drop.size(), 1u);
        EXPECT_LT(lift[0], drop[0]);
        // The foot may come down at the same moment as the Attack event but not after it, while
        // lifting must come strictly before dropping.
        EXPECT_LE(drop[0], EventTimes(*stomp, "Attack").at(0));
    }
    for (int i = 0; clipOf("death_" + std::to_string(i)); ++i) {
        const AnimationClip* d = clipOf("death_" + std::to_string(i));
        SCOPED_TRACE(d->Name());
        EXPECT_FALSE(d->Loop());
        EXPECT_GE(d->Length(), 0.8f);
        EXPECT_LE(d->Length(), 1.5f);
        const auto weak = EventTimes(*d, "DeathThudWeak"), strong = EventTimes(*d, "DeathThudStrong");
        if (kind == Kind::Volt) {
            // The war machine's knees may strike (weak) before its body crashes down (strong).
            ASSERT_EQ(strong.size(), 1u);
            EXPECT_LE(weak.size(), 1u);
            if (!weak.empty()) {
                EXPECT_LT(weak[0], strong[0]);
            }
        } else {
            // One thud per death, weak or strong, but not both.
            EXPECT_EQ(weak.size() + strong.size(), 1u);
        }
        // Together with the single-thud rule above, this leaves no weak thud in the death of a
        // hero of any kind but Volt.
        if (GetParam().hero) {
            EXPECT_EQ(EventTimes(*d, "DeathThudStrong").size(), 1u) << "a hero falls heavily";
        }
    }
    if (GetParam().hero) {
        EXPECT_GE(c->FindParameter("SpeechMotion"), 0);
        const AnimationClip* speech = clipOf("speech");
        ASSERT_NE(speech, nullptr);
        EXPECT_GE(speech->Length(), 1.5f);
        // An event in this clip could set off attack or step handling while the figure is merely
        // talking.
        EXPECT_TRUE(speech->Events().empty()) << "the speech figure never fights";
        EXPECT_GE(EventTimes(*walk, "FootstepHeavy").size(), 2u) << "a hero's steps are heavy";
    }
}

// Steps a unit through its parameters the way a unit class would, and checks where it ends up.
TEST_P(UnitArtTest, ParametersReachEveryStateAndDeathHolds) {
    // The steps below build on each other: parameters keep their values from one stage to the
    // next, so the expected state often depends on something set much earlier.
    World world;
    AnimationSystem anim{world};
    GameObject* o = world.CreateObject(GetParam().name);
    auto* rig = o->AddComponent<SkeletonRenderer>();
    ASSERT_TRUE(rig->SetSkeleton(folder));
    auto* animator = o->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(folder));
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            world.Step();
    };
    frames(2);
    EXPECT_EQ(state(), "idle_0");
    if (GetParam().hero) {
        animator->SetTrigger("SpeechMotion");
        frames(2);
        EXPECT_EQ(state(), "speech");
        frames(200);
        EXPECT_EQ(state(), "speech") << "the speech loops until the figure is told otherwise";
        // The attack trigger is the way out of the speech. No attackVariant has been set yet, so
        // attack_0 plays, and with walking still false the figure then returns to idle_0.
        animator->SetTrigger("attack");
        frames(2);
        EXPECT_EQ(state(), "attack_0");
        frames(80);
        EXPECT_EQ(state(), "idle_0");
    }
    animator->SetInteger("idleVariant", 1);
    frames(160);
    EXPECT_EQ(state(), "idle_1") << "the idle variant changes at the end of a loop";
    // Stays true through the attack and the hit that follow, which is why the figure comes back to
    // walk and not to an idle.
    animator->SetBool("walking", true);
    frames(2);
    EXPECT_EQ(state(), "walk");
    // The variant is set before the step that consumes the trigger, so that the transition can
    // choose attack_1. The death below does the same.
    animator->SetInteger("attackVariant", 1);
    animator->SetTrigger("attack");
    frames(2);
    EXPECT_EQ(state(), "attack_1");
    // Fired in the middle of the attack to show that the layers are independent: layer 1 goes to
    // flinch and later back to "none", while layer 0 carries on.
    animator->SetTrigger("hit");
    frames(2);
    EXPECT_EQ(state(), "attack_1") << "a hit does not cut the attack short";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "flinch");
    frames(80);
    EXPECT_EQ(state(), "walk");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "none");
    animator->SetBool("walking", false);
    frames(2);
    // The idle variant set near the start is still 1, so the figure does not fall back to idle_0.
    EXPECT_EQ(state(), "idle_1");
    animator->SetInteger("deathVariant", 1);
    animator->SetTrigger("die");
    frames(2);
    EXPECT_EQ(state(), "death_1");
    // Both the trigger and the flag would leave an idle; a dead unit must ignore them.
    animator->SetTrigger("attack");
    animator->SetBool("walking", true);
    frames(120);
    EXPECT_EQ(state(), "death_1") << "nothing leaves a death";
}

// Lays all poses out on one sheet, one figure per cell, then checks the part positions and counts
// the drawn pixels.
TEST_P(UnitArtTest, EveryPoseDrawsTheWholeRig) {
    const Unit& u = GetParam();
    // The time t is a position in the clip, from 0 to 1. A red pose gets the red skin and is also
    // turned round to face the other way.
    struct Pose {
        const char* state;
        float t;
        bool red = false;
        bool chimera = false; // with the Chimera's attachment swapped in
    };
    const std::vector<Pose> base = {{"idle_0", 0.5f},    {"idle_1", 0.3f},       {"idle_2", 0.3f},
                                    {"walk", 0.0f},      {"walk", 0.25f},        {"walk", 0.5f},
                                    {"walk", 0.75f},     {"attack_0", 0.2f},     {"attack_0", 0.45f},
                                    {"attack_0", 0.62f}, {"attack_1", 0.3f},     {"attack_1", 0.6f},
                                    {"flinch", 0.2f},    {"death_0", 0.5f},      {"death_0", 1.0f},
                                    {"death_1", 1.0f},   {"idle_0", 0.0f, true}, {"walk", 0.3f, true}};
    std::vector<Pose> poses = base;
    if (u.hero)
        poses.insert(poses.end(), {{"speech", 0.2f},
                                   {"speech", 0.45f},
                                   {"speech", 0.55f},
                                   {"speech", 0.75f},
                                   {"attack_0", 0.45f, true},
                                   {"speech", 0.45f, true}});
    // The chimera flag may be set only here, behind this test, because the loop below builds a
    // string from u.chimera without checking for null.
    if (u.chimera) poses.push_back({"speech", 0.3f, true, true});
    // Rounds up to whole rows: 18 poses give 23 / 6 = 3 rows, a hero's 24 give 4, and the extra
    // chimera pose makes 25 and so 5.
    const int cols = 6, rows = static_cast<int>(poses.size() + cols - 1) / cols;
    // At 16 pixels per world unit, a unit with a cell of 12 gets rows 15 high and a sheet of 1152
    // by 720 pixels.
    const float ppu = 16, rowH = u.hero ? (u.cell >= 28 ? 32.0f : 26.0f) : (u.cell < 20 ? 15.0f : 20.0f);
    const int w = static_cast<int>(cols * u.cell * ppu), h = static_cast<int>(rows * rowH * ppu);

    SortingLayers::Set({"Default"});
    World world;
    world.MakeCurrent();
    AnimationSystem anim{world};
    auto device = RenderDevice::CreateOffscreen(w, h);
    RenderSystem renderer{world, *device};
    renderer.Sprites().SetBakedArtDir(std::string(TF_BAKED_DIR) + "/art");
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    // This is half the visible height. Since the image has the same proportions as the sheet, the
    // full width fits too.
    camera->orthographicSize = rows * rowH / 2;
    // In bytes this is 209, 222, 199, the values the pixel count below compares with; change both
    // together.
    camera->backgroundColor = Color{0.82f, 0.87f, 0.78f, 1};
    // The sheet runs right from x = 0 and down from y = 0, so its centre has a negative y: (36,
    // -22.5) for 18 poses in cells of 12.
    cam->transform().SetPosition({cols * u.cell / 2, -rows * rowH / 2, -10});

    std::vector<Animator*> animators;
    std::vector<SkeletonRenderer*> rigs;
    for (size_t i = 0; i < poses.size(); ++i) {
        GameObject* o = world.CreateObject(std::string(u.name) + "_" + std::to_string(i));
        // Each figure stands 2 units above the bottom of its row. With a cell of 12 and rows of
        // 15, pose 7 is in column 1 of row 1, at x = 18 and y = -28.
        const float x = (i % cols + 0.5f) * u.cell, y = -static_cast<float>(i / cols + 1) * rowH + 2.0f;
        o->transform().SetPosition({x, y, 0});
        if (poses[i].red) o->transform().SetEulerAngles({0, 180, 0});
        auto* rig = o->AddComponent<SkeletonRenderer>();
        ASSERT_TRUE(rig->SetSkeleton(folder));
        if (poses[i].red) rig->SetSkin("red");
        if (poses[i].chimera) {
            const std::string path = u.chimera;
            ASSERT_TRUE(rig->SetAttachment(path.substr(0, path.find('/')), path.substr(path.find('/') + 1)));
        }
        o->AddComponent<RigRenderer>();
        auto* a = o->AddComponent<Animator>();
        ASSERT_TRUE(a->SetController(folder));
        animators.push_back(a);
        rigs.push_back(rig);
    }
    world.Step();
    for (size_t i = 0; i < poses.size(); ++i) {
        // The flinch lives on layer 1, so it has to be played there; the base layer keeps its own
        // state under it.
        if (std::string(poses[i].state) == "flinch")
            animators[i]->Play("flinch", 1, poses[i].t);
        else
            animators[i]->Play(poses[i].state, 0, std::min(poses[i].t, 0.999f));
        // The flag must agree with the pose, or the controller could leave the requested state
        // during the next step: a walk with the flag off would turn to idle.
        animators[i]->SetBool("walking", std::string(poses[i].state) == "walk");
    }
    world.Step();
    for (size_t i = 0; i < poses.size(); ++i) {
        std::vector<RigDrawItem> items;
        rigs[i]->CollectDrawItems(items);
        // The items are collected after the second step, so they reflect the poses chosen above.
        EXPECT_GE(items.size(), 6u) << poses[i].state;
        // Every part stays near its unit: a wrong bone offset or a runaway key throws a part across the
        // sheet.
        const Vec3 origin = rigs[i]->transform().position();
        for (const RigDrawItem& item : items) {
            // The origin of the part's own space, taken to world space, is what must stay near the
            // unit. For a cell of 12 and rows of 15 the limits are 12 sideways and 18.75 up or
            // down.
            const Vec3 p = item.world.MultiplyPoint({0, 0, 0});
            EXPECT_LT(std::abs(p.x - origin.x), u.cell) << poses[i].state << " " << item.frame;
            EXPECT_LT(std::abs(p.y - origin.y), rowH * 1.25f) << poses[i].state << " " << item.frame;
        }
    }
    renderer.RenderFrame();
    const PixelBuffer img = device->ReadPixels();
    long drawn = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Color8 c = img.At(x, y);
            // Sums the differences of the three channels, so slight rounding of the background
            // does not count: 10 off in each channel makes 30 and is still background.
            if (std::abs(c.r - 209) + std::abs(c.g - 222) + std::abs(c.b - 199) > 30) ++drawn;
        }
    // For 18 poses this asks for more than 27000 pixels. It is a total over the sheet, so it shows
    // that the atlas drew, not that each figure did.
    EXPECT_GT(drawn, static_cast<long>(poses.size()) * 1500) << "the sprites did not draw (atlas not baked?)";
    // Unset, the test writes nothing. The file is named after the unit alone, so names must differ
    // between the two rosters as well.
    if (const char* dir = std::getenv("TF_UNIT_ART_SHOTS")) {
        std::filesystem::create_directories(dir);
        device->SaveScreenshot(std::string(dir) + "/" + u.name + ".png");
    }
}

// The prefix is just a label in the test names; the list itself runs from age1 to age7.
INSTANTIATE_TEST_SUITE_P(Ages1To3, UnitArtTest, ::testing::ValuesIn(kUnits), UnitName);
// Heroes run through the same tests under their own prefix, which lets them be filtered
// separately.
INSTANTIATE_TEST_SUITE_P(Heroes, UnitArtTest, ::testing::ValuesIn(kHeroes), UnitName);

} // namespace
