// The achievement banner's queue and timing, and the main menu's achievement rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/achievements/AchievementDisplay.h"
#include "game/presentation/achievements/AchievementMainMenuBar.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {
namespace {

namespace fs = std::filesystem;
using State = AchievementDisplay::State;

// Gives each test its own store file and World. The singletons are reset on both sides of the
// test, so none carries state over from a neighbouring test.
class AchievementUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test name and process id together keep test processes that run at the same time out of
        // each other's store.
        dir_ = fs::temp_directory_path() /
               ("tf_achui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The path and the singleton resets come before the World, so whatever the test's
        // components look up is already bound to the fresh store.
        SaveManager::SetStorePath((dir_ / "store.db").string());
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
        world_ = std::make_unique<World>(2);
        world_->MakeCurrent();
    }
    void TearDown() override {
        // Objects go first, then the store is closed, and only then is its folder deleted, so the
        // file is not removed while still open.
        world_.reset();
        SaveManager::CloseStore();
        fs::remove_all(dir_);
        Singleton<GameSettings>::ResetForNewWorld();
        Singleton<SaveManager>::ResetForNewWorld();
    }
    // Builds a banner with round numbers: the way from 300 down to 200 at 100 units a second takes
    // one second, and the stay takes two.
    AchievementDisplay* MakeBanner() {
        GameObject* o = world_->CreateObject("Banner");
        o->AddComponent<RectTransform>();
        auto* d = o->AddComponent<AchievementDisplay>();
        d->achievementTitle = world_->CreateObject("Title")->AddComponent<Label>();
        d->fallingSpeed = 100;
        d->idleY = 300;
        d->displayedY = 200;
        d->displayTime = 2;
        // The banner must start at idleY, or the first fall would cover another distance than the
        // later ones.
        o->GetComponent<RectTransform>()->SetAnchoredPosition(Vec2{0, 300});
        return d;
    }
    static Achievements::Achievement Named(const std::string& title) {
        Achievements::Achievement a;
        a.achievementName = title;
        a.achievementID = title;
        return a;
    }
    fs::path dir_;
    std::unique_ptr<World> world_;
};

// Calls Step directly with a fixed dt, so the timing depends on neither the World's frames nor the
// clock.
TEST_F(AchievementUiTest, QueuedBannersShowOneAfterAnotherFallingStayingAndRising) {
    AchievementDisplay* d = MakeBanner();
    for (const char* t : {"甲", "乙", "丙"})
        d->CreateAchievementBanner(Named(t));
    auto* title = d->achievementTitle.Get();
    // Each banner: 1 s falling (100 units at 100/s), 2 s shown, 1 s rising; the next starts the frame after.
    const float dt = 0.05f;
    std::vector<std::string> shown;
    State last = d->state;
    // Three banners of 4 s need about 240 steps of 0.05 s. 400 steps cover 20 s, which leaves time
    // to see that the display comes to rest after the last one.
    for (int i = 0; i < 400; ++i) {
        d->Step(dt);
        // A title is recorded only on the step that goes from Idle to Falling, so each banner
        // counts once and its text must be set by the time it begins to fall.
        if (d->state == State::Falling && last == State::Idle) shown.push_back(title->Text());
        last = d->state;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_TRUE(d->quedAchievements.empty());
    EXPECT_EQ(d->state, State::Idle);
    EXPECT_FLOAT_EQ(d->GetComponent<RectTransform>()->anchoredPosition.y, 300);
}

TEST_F(AchievementUiTest, TheBannerKeepsItsTimesAndRunsWhileTheGameIsPaused) {
    AchievementDisplay* d = MakeBanner();
    world_->Step(); // Start
    d->CreateAchievementBanner(Named("暂停中"));
    // The time scale is zeroed after the banner is queued, so the whole fall and stay run under
    // the pause.
    Time::SetTimeScale(0);
    int framesToShown = 0;
    // The frame limit ends the loop if the banner stands still, so a broken pause shows up as a
    // failed count instead of a hang.
    while (d->state != State::Displaying && framesToShown < 1000) {
        world_->Step();
        ++framesToShown;
    }
    // 100 units at 100 units a second of real time: about 60 frames, paused or not.
    EXPECT_NEAR(framesToShown, 62, 3);
    EXPECT_FLOAT_EQ(d->GetComponent<RectTransform>()->anchoredPosition.y, 200);
    int framesShown = 0;
    while (d->state == State::Displaying && framesShown < 1000) {
        world_->Step();
        ++framesShown;
    }
    // Two seconds at about 60 frames a second.
    EXPECT_NEAR(framesShown, 120, 2);
    // The time scale outlives the World, so it is put back for later tests. The checks above are
    // EXPECTs, which do not return early, so this line is reached.
    Time::SetTimeScale(1);
}

TEST_F(AchievementUiTest, MenuRowsShowEarnedLockedAndHiddenAchievements) {
    // Earned state is looked up in the store by id. "NotYet" is not written, so it stands for an
    // achievement that has not been earned.
    SaveManager::TheStore().SetInt("Earned", 1);
    struct Case {
        const char* id;
        bool hidden;
        const char* title;
        const char* desc;
        bool grey, locked, blackIcon;
    } cases[] = {
        {"Earned", false, "标题", "说明", false, false, false},
        {"Earned", true, "标题", "说明", false, false, false}, // a hidden one, once earned, shows itself
        {"NotYet", false, "标题", "说明", true, true, false},
        {"NotYet", true, "????????", "秘密", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.hidden ? " hidden" : ""));
        GameObject* row = world_->CreateObject("Row");
        auto* bar = row->AddComponent<AchievementMainMenuBar>();
        bar->achievementName = world_->CreateObject("Name")->AddComponent<Label>();
        bar->description = world_->CreateObject("Desc")->AddComponent<Label>();
        bar->achievementIcon = world_->CreateObject("Icon")->AddComponent<Image>();
        bar->barImage = world_->CreateObject("Bar")->AddComponent<Image>();
        bar->lockedImage = world_->CreateObject("Lock")->AddComponent<Image>();
        bar->lockedSprite = "icons/lock";
        bar->SetUpBar("标题", "说明", c.id, "icons/achievements/x", c.hidden);
        EXPECT_EQ(bar->achievementName->Text(), c.title);
        EXPECT_EQ(bar->description->Text(), c.desc);
        // Comparing two booleans checks both directions: a locked row must be dark and an earned
        // one must not be.
        EXPECT_EQ(bar->barImage->color.r < 0.5f, c.grey);
        EXPECT_EQ(bar->lockedImage->gameObject().activeSelf(), c.locked);
        EXPECT_EQ(bar->achievementIcon->color.r == 0.f, c.blackIcon);
    }
    // A row names its texts by id, so a language switch rewrites the open list.
    GameObject* row = world_->CreateObject("Row");
    // The image fields stay unset here, and the secret row has no name label either, so SetUpBar
    // also has to work with a partly filled row.
    auto* bar = row->AddComponent<AchievementMainMenuBar>();
    bar->achievementName = world_->CreateObject("Name")->AddComponent<Label>();
    bar->description = world_->CreateObject("Desc")->AddComponent<Label>();
    bar->SetUpBar("@str:achievement.Victory.title", "@str:achievement.Victory.description", "Earned", "",
                  false);
    auto* secret = world_->CreateObject("Secret")->AddComponent<AchievementMainMenuBar>();
    secret->description = world_->CreateObject("SecretDesc")->AddComponent<Label>();
    secret->SetUpBar("@str:achievement.Victory.title", "@str:achievement.Victory.description", "NotYet", "",
                     true);
    EXPECT_EQ(bar->achievementName->Text(), "胜利");
    EXPECT_EQ(secret->description->Text(), "秘密");
    // SetUpBar is not called again, so the new texts below can only come from labels that follow
    // the language. The "秘密" text of the hidden row must follow it too.
    ASSERT_TRUE(StringTable::SetLanguage("en"));
    EXPECT_EQ(bar->achievementName->Text(), "Victory");
    EXPECT_EQ(bar->description->Text(), "Win a standard battle on any difficulty.");
    EXPECT_EQ(secret->description->Text(), "Secret");
    // The language is process-wide and this fixture does not reset it, so later tests would
    // otherwise read English.
    StringTable::SetLanguage("zh");
}

} // namespace
} // namespace tf::game
