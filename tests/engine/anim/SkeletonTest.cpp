/*
 * Exercises a small rig built from inline JSON: bone positions, attachments, tint, draw order,
 * mirroring and load errors. The fixture registers the skeleton and three clips under names, and
 * MakeRig joins them to an object with an animator and a renderer. Pose tests call Play, run at
 * least one frame so that the clip reaches the rig, then read bones or draw items. The error test
 * parses broken skeletons directly and needs no rig.
 */
#include "AnimTestUtil.h"

#include <cmath>

using namespace tf;
using namespace tf::animtest;

namespace {

// A two-bone arm: the hand bone 2 units along the arm; the hand slot is drawn first.
const char* kArm = R"({"atlas": "art/test",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "hand", "parent": "arm", "x": 2}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm", "order": 1},
            {"name": "hand", "bone": "hand", "attachment": "fist", "color": [1, 0.5, 0.5, 1], "order": 0}],
  "skins": {"default": {"arm": {"arm": {"size": [2, 1], "pivot": [0, 0.5]}},
                        "hand": {"fist": {}, "open": {"frame": "open_hand", "x": 0.5}}}}})";

class SkeletonTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Registering the parsed skeleton under this name lets MakeRig find it through SetSkeleton
        // without a file.
        AnimationLibrary::Instance().AddSkeleton(
            "test/arm", Skeleton::FromJson(nlohmann::json::parse(kArm), "arm.skeleton.json", "test/arm"));
        Clip("rest", R"({"length": 1})");
        // A single key holds its value for the whole clip, so the arm stands at 90 degrees from
        // the first frame.
        Clip("raise", R"({"length": 1, "bones": {"arm": {"rotation": [{"time": 0, "value": 90}]}}})");
        // The null at 0.5 empties the hand slot, which is different from not keying it.
        Clip(
            "swap",
            R"({"length": 1, "loop": true, "slots": {"hand": {"attachment": [{"time": 0, "value": "open"}, {"time": 0.5, "value": null}],
                        "drawOrder": [{"time": 0, "value": 5}]}}})");
        // "rest" is the default and keys nothing, so a new rig keeps its setup pose until a test
        // calls Play.
        ctrl = Controller("arm",
                          R"({"layers": [{"defaultState": "rest", "states": [{"name": "rest", "clip": "rest"},
                                    {"name": "raise", "clip": "raise"}, {"name": "swap", "clip": "swap"}]}]})");
    }
    // Returns the renderer and leaves its animator in the member for Play; a second call would
    // point that member at the newer rig. The check is an EXPECT because gtest's ASSERT macros
    // work only in functions returning void.
    SkeletonRenderer* MakeRig() {
        Animator* a = MakeAnimated(ctrl, "rig");
        auto* r = a->gameObject().AddComponent<SkeletonRenderer>();
        EXPECT_TRUE(r->SetSkeleton("test/arm"));
        animator = a;
        return r;
    }
    std::vector<RigDrawItem> Items(const SkeletonRenderer& r) {
        std::vector<RigDrawItem> items;
        r.CollectDrawItems(items);
        return items;
    }
    std::shared_ptr<const AnimatorController> ctrl;
    Animator* animator = nullptr;
};

// Turns by 90 or 180 degrees leave small rounding remains, so positions are compared within 1e-4
// on each axis.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(SkeletonTest, RotatingABoneMovesItsChild) {
    SkeletonRenderer* r = MakeRig();
    r->transform().SetPosition({10, 0, 0});
    // Read before any frame has run: the setup pose already gives 10 + 2 = 12.
    ExpectNear(r->BoneWorldPosition("hand"), {12, 0, 0});
    animator->Play("raise");
    Frames(1);
    // Turning the arm by 90 degrees carries the hand's offset (2, 0) to (0, 2), and the object
    // adds its 10 on x.
    ExpectNear(r->BoneWorldPosition("hand"), {10, 2, 0});
    // The draw item of the hand sits on the hand bone.
    for (const RigDrawItem& item : Items(*r))
        if (item.frame == "fist") ExpectNear(item.world.Translation(), {10, 2, 0});
}

TEST_F(SkeletonTest, SetAttachmentByNameLastsUntilAClipKeysTheSlot) {
    SkeletonRenderer* r = MakeRig();
    EXPECT_TRUE(r->SetAttachment("hand", "open"));
    Frames(2); // "rest" keys nothing
    auto items = Items(*r);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].frame, "open_hand");
    EXPECT_EQ(items[0].atlas, "art/test");
    // The hand bone lies at x = 2 and the "open" attachment adds its own 0.5.
    ExpectNear(items[0].world.Translation(), {2.5f, 0, 0}); // the attachment's own offset

    // An unknown attachment or slot makes the call return false and log one warning.
    EXPECT_FALSE(r->SetAttachment("hand", "claw"));
    EXPECT_FALSE(r->SetAttachment("tail", "fist"));
    EXPECT_EQ(WarningsContaining("no attachment 'claw'"), 1);
    EXPECT_EQ(WarningsContaining("no slot 'tail'"), 1);
    // The name may be "slot/attachment" or the attachment alone. "hand/arm" gives null because
    // "arm" belongs to the other slot.
    EXPECT_EQ(r->FindAttachment("hand/fist")->frame, "fist");
    EXPECT_EQ(r->FindAttachment("open")->frame, "open_hand");
    EXPECT_EQ(r->FindAttachment("hand/arm"), nullptr);

    EXPECT_TRUE(r->SetAttachment("hand", "fist"));
    animator->Play("swap"); // keys "open" then nothing at 0.5
    Frames(1);
    EXPECT_EQ(r->CurrentAttachment("hand")->frame, "open_hand");
    // These frames carry the clip past its key at 0.5, so the hand has no attachment and drops out
    // of the draw list.
    Frames(30);
    EXPECT_EQ(r->CurrentAttachment("hand"), nullptr);
    EXPECT_EQ(Items(*r).size(), 1u);
    animator->Play("rest"); // no longer keyed: back to what SetAttachment chose
    Frames(1);
    EXPECT_EQ(r->CurrentAttachment("hand")->frame, "fist");
}

TEST_F(SkeletonTest, TintMultipliesSlotColoursAndDrawOrderFollowsSlots) {
    SkeletonRenderer* r = MakeRig();
    r->SetColor({0.5f, 1, 1, 0.5f});
    auto items = Items(*r);
    ASSERT_EQ(items.size(), 2u);
    // The arm slot is listed first in the JSON, so the fist leading here shows that "order"
    // decides.
    EXPECT_EQ(items[0].frame, "fist"); // order 0
    EXPECT_EQ(items[0].order, 0);
    EXPECT_EQ(items[1].frame, "arm");
    EXPECT_EQ(items[1].order, 1);
    // Channels multiply one by one: the slot's (1, 0.5, 0.5, 1) times the tint (0.5, 1, 1, 0.5)
    // gives 0.5 in all four. The arm slot has no colour of its own and shows the tint unchanged.
    EXPECT_EQ(items[0].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(items[1].color, (Color{0.5f, 1, 1, 0.5f}));

    animator->Play("swap"); // the clip moves the hand to order 5, in front of the arm
    Frames(1);
    items = Items(*r);
    EXPECT_EQ(items[0].frame, "arm");
    EXPECT_EQ(items[1].frame, "open_hand");
}

TEST_F(SkeletonTest, MirroredObjectMirrorsDrawItemsAndOutline) {
    SkeletonRenderer* r = MakeRig();
    std::vector<Vec3> outline;
    r->CollectOutline(outline);
    ASSERT_EQ(outline.size(), 4u); // only the arm has a size
    // Size 2 x 1 with pivot (0, 0.5) spans x from 0 to 2 and y from -0.5 to 0.5; points 0 and 2
    // are opposite corners.
    ExpectNear(outline[0], {0, -0.5f, 0});
    ExpectNear(outline[2], {2, 0.5f, 0});

    r->transform().SetEulerAngles({0, 180, 0});
    ExpectNear(r->BoneWorldPosition("hand"), {-2, 0, 0});
    for (const RigDrawItem& item : Items(*r)) {
        // The determinant of the matrix's x-y part is negative when the picture is mirrored; a
        // plain turn in the plane keeps it positive.
        const float det2d = item.world.m[0] * item.world.m[5] - item.world.m[1] * item.world.m[4];
        EXPECT_LT(det2d, 0) << item.frame; // x flipped
    }
    outline.clear();
    r->CollectOutline(outline);
    ExpectNear(outline[2], {-2, 0.5f, 0});
}

TEST_F(SkeletonTest, FlipXMirrorsTheRigInsideTheObjectTransform) {
    SkeletonRenderer* r = MakeRig();
    r->transform().SetPosition({10, 0, 0});
    r->flipX = true;
    // The flip happens before the object's position is added, so the hand lands at 10 - 2 = 8.
    ExpectNear(r->BoneWorldPosition("hand"), {8, 0, 0}); // the hand 2 units the other way from the root
    for (const RigDrawItem& item : Items(*r)) {
        const float det2d = item.world.m[0] * item.world.m[5] - item.world.m[1] * item.world.m[4];
        EXPECT_LT(det2d, 0) << item.frame;
    }
    // A flipped rig on an object turned half round faces +x again.
    r->transform().SetEulerAngles({0, 180, 0});
    // The flip and the half turn each negate x, so they cancel: 10 + 2 = 12.
    ExpectNear(r->BoneWorldPosition("hand"), {12, 0, 0});
}

TEST_F(SkeletonTest, SkeletonErrorsNameFileAndField) {
    struct Bad {
        const char* text;
        const char* path;
    };
    // In turn: a parent listed after its child, a slot naming an attachment that the skin lacks, a
    // skin entry for an unknown slot, and no default skin. Each path is the JSON pointer the error
    // must carry.
    const std::vector<Bad> cases = {
        {R"({"atlas": "a", "bones": [{"name": "b", "parent": "later"}, {"name": "later"}], "skins": {"default": {}}})",
         "/bones/0/parent"},
        {R"({"atlas": "a", "bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "attachment": "x"}], "skins": {"default": {}}})",
         "/slots/0/attachment"},
        {R"({"atlas": "a", "bones": [{"name": "b"}], "skins": {"default": {"nope": {}}}})",
         "/skins/default/nope"},
        {R"({"atlas": "a", "bones": [{"name": "b"}], "skins": {}})", "/skins/default"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Skeleton::FromJson(nlohmann::json::parse(c.text), "bad.skeleton.json", "bad");
            // Reached only if FromJson returns normally, which would mean the broken skeleton was
            // accepted.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "bad.skeleton.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

} // namespace
