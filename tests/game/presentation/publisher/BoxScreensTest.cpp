// The reward-box screens from data/publisher/boxes.json: the date gate, the 45-second ShowAds, the keys,
// opening boxes and the tap-to-open fill.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/ui/Image.h"
#include "game/GameTestState.h"
#include "game/presentation/publisher/BoxUiManager.h"
#include "game/presentation/publisher/ChooseBoxFormSrc.h"
#include "game/presentation/publisher/OpenBoxFormSrc.h"
#include "game/presentation/publisher/PublisherTypes.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

LocalDateTime At(int y, int mo, int d, int h, int mi, int s) {
    return LocalDateTime{y, mo, d, h, mi, s, 0};
}

// Loads the shipped box screens into a world of its own, with a clock the cases can set. The
// screens follow one another: the manager's ShowBox opens the tap screen, and filling its bar
// hides it and shows the choose screen, where keys open boxes and gold goes into the store.
class BoxScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = "tf_boxes_";
        // The process id keeps test processes that run side by side from sharing a store file.
        name += std::to_string(::getpid());
        name += ".db";
        const std::string store = (std::filesystem::temp_directory_path() / name).string();
        // A file left by an earlier process with the same id would bring its saved gold into this
        // run.
        std::filesystem::remove(store);
        testing::ResetGameState(store);
        // Types are registered before loading, because the loader creates the components the data
        // file names.
        RegisterEngineTypes();
        RegisterPublisherTypes();
        world.MakeCurrent();
        ObjectLoader loader(world);
        loader.LoadFile(std::string(TF_DATA_DIR) + "/publisher/boxes.json");
        loader.Finish();
        // A moment past the gate, so ShowBox opens the screen unless a case sets an earlier time.
        SetNow(At(2025, 1, 1, 12, 0, 0));
        manager = BoxUiManager::Ensure();
        ASSERT_NE(manager, nullptr);
        choose = world.FindObjectOfType<ChooseBoxFormSrc>(true);
        open = world.FindObjectOfType<OpenBoxFormSrc>(true);
        ASSERT_NE(choose, nullptr);
        ASSERT_NE(open, nullptr);
        world.Step();
    }
    void TearDown() override {
        // The clock is process-wide; without this reset later tests would go on reading the fixed
        // time.
        Application::SetClockForTesting(nullptr);
        // The world is a member and outlives TearDown, so the scene is unloaded explicitly while
        // the store is still open.
        world.UnloadScene();
        SaveManager::CloseStore();
    }
    // The time is captured by value and stands still: stepping the world moves frames and timers
    // but not the date.
    static void SetNow(LocalDateTime t) {
        Application::SetClockForTesting([t] { return t; });
    }
    // Runs whole frames at 60 a second and drops any fraction of a frame.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            world.Step();
    }
    bool OpenShown() const { return manager->OpenboxForm->activeSelf(); }

    World world{7};
    // These three are borrowed from the world and must not be used once the scene is unloaded.
    BoxUiManager* manager = nullptr;
    ChooseBoxFormSrc* choose = nullptr;
    OpenBoxFormSrc* open = nullptr;
};

TEST_F(BoxScreensTest, ShowBoxOpensTheTapScreenOnlyAfterTheGateMoment) {
    EXPECT_FALSE(OpenShown()); // hidden at start-up
    struct Case {
        LocalDateTime now;
        bool shown;
    };
    // The rows also catch a comparison made field by field. The last second of an earlier year has
    // a larger month, day and hour than the gate yet is too early, while midnight on the following
    // day has a smaller hour yet is late enough.
    const Case cases[] = {{At(2024, 9, 6, 19, 0, 0), false}, // the moment itself is not later
                          {At(2024, 9, 6, 18, 59, 59), false}, {At(2023, 12, 31, 23, 59, 59), false},
                          {At(2024, 9, 6, 19, 0, 1), true},    {At(2024, 9, 7, 0, 0, 0), true},
                          {At(2030, 1, 1, 0, 0, 0), true}};
    for (const Case& c : cases) {
        // A row that opened the screen would otherwise leave it open for the next one.
        manager->OpenboxForm->SetActive(false);
        SetNow(c.now);
        manager->ShowBox();
        EXPECT_EQ(OpenShown(), c.shown) << c.now.year << "-" << c.now.month << "-" << c.now.day << " "
                                        << c.now.hour << ":" << c.now.minute << ":" << c.now.second;
    }
}

TEST_F(BoxScreensTest, OnlyRunAddOneShowsAnything) {
    // The clock is already past the gate, so it is the id that keeps the screen closed here. Id 1
    // comes last because it leaves the screen open.
    for (int id : {0, 2, 3, 4}) {
        manager->RunAdd(id);
        EXPECT_FALSE(OpenShown()) << id;
    }
    manager->ShowAddNative("any");
    EXPECT_FALSE(OpenShown());
    manager->RunAdd(1);
    EXPECT_TRUE(OpenShown());
}

TEST_F(BoxScreensTest, TheFortyFiveSecondShowAdsShowsNothing) {
    EXPECT_TRUE(manager->IsInvoking("ShowAds"));
    Seconds(44.f);
    Log::Clear();
    Seconds(100.f); // ShowAds runs at 45, 90 and 135 seconds
    // Still scheduled after three runs, so the call repeats.
    EXPECT_TRUE(manager->IsInvoking("ShowAds"));
    EXPECT_FALSE(OpenShown());
    EXPECT_FALSE(choose->gameObject().activeSelf());
}

TEST_F(BoxScreensTest, TheKeyDisplayFollowsTheKeyCount) {
    choose->Show();
    struct Case {
        int keys;
        bool key1, key2, key3, root, getKey;
    };
    // Keys disappear from key1 onwards, so the last one left is key3. At 0 the whole root is
    // hidden and the button for getting keys takes its place.
    const Case cases[] = {{3, true, true, true, true, false},
                          {2, false, true, true, true, false},
                          {1, false, false, true, true, false},
                          {0, false, false, false, false, true}};
    for (const Case& c : cases) {
        choose->keyCount = c.keys;
        // The count is written directly; the display picks it up on the next frame.
        world.Step();
        EXPECT_EQ(choose->key1->activeSelf(), c.key1) << c.keys;
        EXPECT_EQ(choose->key2->activeSelf(), c.key2) << c.keys;
        EXPECT_EQ(choose->key3->activeSelf(), c.key3) << c.keys;
        EXPECT_EQ(choose->KeyRoot->activeSelf(), c.root) << c.keys;
        EXPECT_EQ(choose->btnGetKey->activeSelf(), c.getKey) << c.keys;
    }
    // Starts from the last row's 0 keys, so the 3 found below come from this call.
    choose->VideoGetKey();
    world.Step();
    EXPECT_EQ(choose->keyCount, 3);
    EXPECT_TRUE(choose->key1->activeSelf());
    EXPECT_FALSE(choose->btnGetKey->activeSelf());
}

TEST_F(BoxScreensTest, TheChooseScreenStartsWithThreeKeysAndShowsCloseAfterFiveSeconds) {
    // A wrong count beforehand shows that Show itself refills the keys.
    choose->keyCount = 0;
    choose->Show();
    EXPECT_EQ(choose->keyCount, 3);
    EXPECT_FALSE(choose->btnClose->activeSelf());
    EXPECT_FALSE(choose->btnGetKey->activeSelf());
    // 294 frames, just short of the 300 in five seconds; the 12 that follow pass it.
    Seconds(4.9f);
    EXPECT_FALSE(choose->btnClose->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(choose->btnClose->activeSelf());
}

// Takes the 1-based id used by OnClickBox, while Boxes counts from 0. Nothing is checked here, so
// the id must name an existing box that still has its lid.
GameObject& LidOf(ChooseBoxFormSrc& form, int id) {
    return form.Boxes[static_cast<size_t>(id - 1)]
        ->transform()
        .Children()[ChooseBoxFormSrc::kLidChild]
        ->gameObject();
}

TEST_F(BoxScreensTest, AKeyOpensABoxAndItsGoldWaitsInTheStore) {
    choose->Show();
    const int prize = choose->PrizeOf(2);
    EXPECT_GT(prize, 0);
    choose->OnClickBox(2);
    // An open box is one whose lid object is inactive.
    EXPECT_FALSE(LidOf(*choose, 2).activeSelf());
    EXPECT_EQ(choose->index, 2);
    EXPECT_EQ(choose->keyCount, 2);
    EXPECT_EQ(choose->StoredGold(), prize);
    // These two use up the remaining keys, and their prizes are added to the stored gold rather
    // than replacing it.
    choose->OnClickBox(5);
    choose->OnClickBox(6);
    EXPECT_EQ(choose->keyCount, 0);
    EXPECT_EQ(choose->StoredGold(), prize + choose->PrizeOf(5) + choose->PrizeOf(6));
    // Without keys nothing opens.
    choose->OnClickBox(1);
    EXPECT_TRUE(LidOf(*choose, 1).activeSelf());
    // The power reward opens the last box's lid (already open here) and pays nothing more.
    const int stored = choose->StoredGold();
    choose->VideoGetPower();
    EXPECT_EQ(choose->StoredGold(), stored);
}

TEST_F(BoxScreensTest, ABoxOutsideTheBoxesOrWithoutALidChangesNothingAndLogsOneLine) {
    choose->Show();
    // Box 3 loses its lid (the third child).
    GameObject* box3 = choose->Boxes[2].Get();
    // Destroyed at once, since the child count is checked on the next line and the clicks follow
    // without a frame between.
    world.DestroyImmediate(&LidOf(*choose, 3));
    ASSERT_EQ(box3->transform().Children().size(), 2u);
    // 0 and -1 lie below the ids, 7 lies just past the six boxes, and 3 is a valid id whose lid is
    // gone.
    for (int id : {0, 7, -1, 3}) {
        const size_t lines = Log::Lines().size();
        choose->OnClickBox(id);
        EXPECT_EQ(Log::Lines().size(), lines + 1) << id;
        // A refused click costs no key, so the box and its lid have to be checked before anything
        // is spent.
        EXPECT_EQ(choose->keyCount, 3) << id;
        EXPECT_EQ(choose->index, 0) << id;
        EXPECT_EQ(choose->StoredGold(), 0) << id;
    }
}

TEST_F(BoxScreensTest, TapsFillTheBarAndItDrainsWhileTheFingerIsUp) {
    manager->ShowBox();
    ASSERT_TRUE(open->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(open->Fill(), 0.f);
    // The two values vary between showings, so only their ranges are checked: value1 is the fill
    // that opens the box, value2 the amount one tap adds.
    EXPECT_GE(open->value1, 0.f);
    EXPECT_LE(open->value1, 1.f);
    EXPECT_GE(open->value2, 0.05f);
    EXPECT_LE(open->value2, 0.3f);
    // Fixed values make the rest exact. They are set after ShowBox, once the ranges have been
    // read.
    open->value1 = 0.9f;
    open->value2 = 0.25f;
    open->OnClickOpenBox();
    EXPECT_FLOAT_EQ(open->Fill(), 0.25f);
    EXPECT_FALSE(open->isUp);
    EXPECT_NEAR(open->btnOpen->transform().localScale().x, 1.06f, 1e-5f);
    EXPECT_NEAR(open->boxImg->transform().localScale().x, 1.1f, 1e-5f);
    open->Drain(1.f); // held down: no drain
    EXPECT_FLOAT_EQ(open->Fill(), 0.25f);
    open->OnUpOpenBox();
    EXPECT_TRUE(open->isUp);
    EXPECT_NEAR(open->btnOpen->transform().localScale().x, 1.048f, 1e-5f);
    open->Drain(1.f);
    // One second drains 0.15, so 0.25 falls to 0.10.
    EXPECT_NEAR(open->Fill(), 0.10f, 1e-5f);
    open->Drain(10.f); // never below empty
    EXPECT_FLOAT_EQ(open->Fill(), 0.f);
    // Four quick taps reach 0.9: the screen hides itself and the choose-a-box screen follows.
    for (int i = 0; i < 3; ++i)
        open->OnClickOpenBox();
    EXPECT_TRUE(open->gameObject().activeSelf());
    EXPECT_FALSE(choose->gameObject().activeSelf());
    open->OnClickOpenBox();
    EXPECT_FALSE(open->gameObject().activeSelf());
    EXPECT_TRUE(choose->gameObject().activeSelf());
}

TEST_F(BoxScreensTest, TheFillDrainsByFifteenHundredthsASecondOfFrames) {
    manager->ShowBox();
    // With the goal at 1, the single tap of 0.3 cannot open the box and hide the screen before the
    // drain is measured.
    open->value1 = 1.f;
    open->value2 = 0.3f;
    open->OnClickOpenBox();
    open->OnUpOpenBox();
    // Here the drain comes from the world's own frames, not from a direct call: 60 small steps
    // take 0.3 down to 0.15, with a tolerance for their rounding.
    Seconds(1.f);
    EXPECT_NEAR(open->Fill(), 0.15f, 1e-3f);
}

} // namespace
} // namespace tf::game
