// The publisher stand-in: rewarded videos pay only when run to the end, interstitials keep to their cap, one
// page at a time, the game stands still while an advert is shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/publisher/GameEntry.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/ui/Image.h"

namespace tf {
namespace {

// Stands for the game's reward receivers (GoldDisplayVC.VideoGetGold).
class RewardProbe : public Component {
    TF_COMPONENT(RewardProbe, Component)
public:
    int paid = 0;
    // Registers Pay under the text "Pay". The reward route in SetUp names the receiver by the
    // strings "RewardProbe" and "Pay", so both must stay in step with this class.
    static void DeclareOperations(OpTable<RewardProbe>& t) { t.Add("Pay", &RewardProbe::Pay); }
    void Pay() { ++paid; }
};
TF_DEFINE_COMPONENT(RewardProbe)

class LocalPublisherTest : public ::testing::Test {
protected:
    // Sets up the publisher and its pages as templates only; the tests reach the running one
    // through GameEntry or Instance(). The service page is left unset, which one test below
    // depends on.
    void SetUp() override {
        world.MakeCurrent();
        Log::Clear();
        GameObject* t = world.CreateTemplate(LocalPublisher::kTemplateName);
        LocalPublisher* p = t->AddComponent<LocalPublisher>();
        // The interstitial cases at 179 and 181 seconds sit on either side of this value.
        p->interstitialCapSeconds = 180.f;
        p->interstitialPage = Page("Interstitial", 0.f, 3.f);
        // A 15 second video whose close button appears after 3 seconds; the waits in the rewarded
        // tests are chosen around these two numbers.
        p->rewardedPage = Page("Rewarded", 15.f, 3.f);
        p->privacyPage = Page("Privacy", 0.f, 0.f);
        // The one reward id with a receiver. "9999" and "box_key" have no route.
        p->rewardRoutes = {{"1001", "RewardProbe", "Pay"}};
        probe = world.CreateObject("Gold")->AddComponent<RewardProbe>();
        world.Step();
    }
    void TearDown() override { world.UnloadScene(); }

    GameObject* Page(const std::string& name, float video, float closeDelay) {
        GameObject* t = world.CreateTemplate(name);
        AdvertPage* page = t->AddComponent<AdvertPage>();
        page->videoSeconds = video;
        page->closeDelay = closeDelay;
        GameObject* close = world.CreateTemplateChild("Close", &t->transform());
        page->closeButton = close;
        return t;
    }
    // Runs s seconds as frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product just under a whole number doesn't lose one: 1.1 gives 66 steps, 2.5 gives 150.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            world.Step();
    }
    LocalPublisher& Publisher() { return *LocalPublisher::Instance(); }
    // Null while no page is up, so tests check it or rely on a page they have just opened.
    AdvertPage* Shown() { return Publisher().ShownPage(); }

    World world{3};
    RewardProbe* probe = nullptr;
};

TEST_F(LocalPublisherTest, GameEntryReachesTheStandInMadeFromItsTemplate) {
    GameEntry::Ad().ShowRewardedVideoAd("1001");
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Publisher().ShownKind(), "rewarded");
    EXPECT_EQ(world.CountObjectsOfType<LocalPublisher>(true), 1);
}

TEST_F(LocalPublisherTest, ARewardedVideoPaysOnceWhenItRunsToTheEnd) {
    GameEntry::Ad().ShowRewardedVideoAd("1001");
    // 840 frames, one second short of the end.
    Seconds(14.f);
    EXPECT_EQ(probe->paid, 0);
    // 15.1 seconds in all, just past the end of the video.
    Seconds(1.1f);
    EXPECT_EQ(probe->paid, 1);
    EXPECT_EQ(Publisher().RewardsPaid(), 1);
    // The page stays open after the end; the reward must not be paid again on later frames, nor by
    // the Close that follows.
    Seconds(20.f);
    EXPECT_EQ(probe->paid, 1);
    Shown()->Close();
    world.Step();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(probe->paid, 1);
}

// A reward with a picture of its own shows it; any other reward keeps the page's picture.
TEST_F(LocalPublisherTest, ARewardedVideoShowsThePictureOfItsReward) {
    // Changes the page template itself before anything is shown, so that each page opened below
    // starts from it.
    GameObject* t = Publisher().rewardedPage.Get();
    AdvertPage* tp = t->GetComponent<AdvertPage>();
    GameObject* pic = world.CreateTemplateChild("Picture", &t->transform());
    tp->picture = pic->AddComponent<Image>();
    tp->picture->SetSprite("hud/hud/coin");
    tp->rewardPictures = {{"box_key", "hud/menus/gem"}};
    // The reward with its own picture goes first: had it altered the template, "1001" would then
    // show the gem instead of the coin.
    for (const auto& [reward, sprite] :
         {std::pair<const char*, const char*>{"box_key", "hud/menus/gem"}, {"1001", "hud/hud/coin"}}) {
        SCOPED_TRACE(reward);
        GameEntry::Ad().ShowRewardedVideoAd(reward);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->picture->sprite, sprite);
        Shown()->Close();
        world.Step();
    }
}

TEST_F(LocalPublisherTest, ClosingARewardedVideoEarlyPaysNothing) {
    GameEntry::Ad().ShowRewardedVideoAd("1001");
    Seconds(1.f);
    EXPECT_FALSE(Shown()->closeButton->activeSelf()); // the close button comes after a few seconds
    // 3.5 seconds in all, past the close delay of 3 but far from the end at 15.
    Seconds(2.5f);
    EXPECT_TRUE(Shown()->closeButton->activeSelf());
    Shown()->Close();
    // Long enough to pass the 15 second mark, so a countdown that outlived its page would show up
    // as a payment.
    Seconds(20.f);
    EXPECT_EQ(probe->paid, 0);
    EXPECT_EQ(Publisher().RewardsPaid(), 0);
    EXPECT_EQ(Publisher().ShownKind(), "");
}

TEST_F(LocalPublisherTest, AnUnknownRewardReachesNoOne) {
    GameEntry::Ad().ShowRewardedVideoAd("9999");
    // The video does reach its end here, so the missing payment comes from the id having no route
    // and not from closing early.
    Shown()->WatchToEnd();
    EXPECT_EQ(probe->paid, 0);
    EXPECT_EQ(Publisher().RewardsPaid(), 0);
}

TEST_F(LocalPublisherTest, InterstitialsKeepToTheirCap) {
    GameEntry::Ad().ShowInterstitialAd();
    ASSERT_NE(Shown(), nullptr);
    Seconds(3.f);
    Shown()->Close();
    world.Step();
    struct Case {
        float after; // seconds since the first one was shown
        bool shown;
    };
    // Times are absolute, and the loop waits only the difference: 7, 169, then 2 seconds. The
    // refused requests must not restart the cap, or the one at 181 would be refused too.
    const Case cases[] = {{10.f, false}, {179.f, false}, {181.f, true}};
    float now = 3.f;
    for (const Case& c : cases) {
        Seconds(c.after - now);
        now = c.after;
        GameEntry::Ad().ShowInterstitialAd();
        EXPECT_EQ(Shown() != nullptr, c.shown) << c.after;
        if (AdvertPage* page = Shown()) page->Close();
        world.Step();
    }
}

TEST_F(LocalPublisherTest, OnePageAtATimeAndTheGameStandsStillMeanwhile) {
    // A scale other than 1 shows that closing brings back the earlier value and not just the
    // default.
    Time::SetTimeScale(1.5f);
    GameEntry::Ad().ShowRewardedVideoAd("1001");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.f);
    const double gameTime = Time::GameTime();
    GameEntry::Antiaddiction().PrivacyPolicy(); // dropped: the video is showing
    EXPECT_EQ(Publisher().ShownKind(), "rewarded");
    Seconds(16.f);
    EXPECT_DOUBLE_EQ(Time::GameTime(), gameTime); // the countdown ran on the unscaled clock
    EXPECT_EQ(probe->paid, 1);
    Shown()->Close();
    // Checked before the next step: the scale returns within Close itself.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.5f);
    world.Step();
    GameEntry::Antiaddiction().PrivacyPolicy();
    EXPECT_EQ(Publisher().ShownKind(), "privacy");
    EXPECT_TRUE(Shown()->closeButton->activeSelf());
    // The time scale is static and outlives this fixture's world, so it is put back for the tests
    // that follow.
    Time::SetTimeScale(1.f);
}

TEST_F(LocalPublisherTest, APageWithoutItsTemplateShowsNothing) {
    GameEntry::Antiaddiction().ContactCustomerService(); // no service page in this set-up
    EXPECT_EQ(Shown(), nullptr);
    // A request that shows no page must not leave the game paused.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
}

// The service page's link: an address opens as it is; a page of the data folder opens as its file address
// with the version and the save folder; a page that is not there opens nothing and says so; no link, no
// button.
TEST_F(LocalPublisherTest, TheServicePageLinkOpensAnAddressOrAPageOfTheDataFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path data = fs::temp_directory_path() / ("tf_service_link_" + std::to_string(::getpid()));
    fs::create_directories(data / "publisher" / "service");
    std::ofstream(data / "publisher" / "service" / "zh.html") << "<p>联系客服</p>";
    ::setenv("TIMEFRONT_DATA_DIR", data.c_str(), 1);
    // The space in the name is there to make the query need escaping.
    const std::string saves = (data / "my saves").generic_string();
    ::setenv("TIMEFRONT_SAVE_DIR", saves.c_str(), 1);
    // Must come after both variables are set, so that the paths are worked out from them.
    Paths::Reset();
    const std::string version = Application::Version();
    struct Case {
        const char* link;
        std::string opened; // "" when nothing opens
        bool buttonShown;
        bool warns;
    };
    const std::string page = "file://" + (data / "publisher" / "service" / "zh.html").generic_string();
    std::string savesQuery; // the save folder as the query carries it
    // Escapes just slash and space: "/tmp/my saves" becomes "%2Ftmp%2Fmy%20saves". This holds as
    // long as the temp path has no other character that a query must escape.
    for (char ch : saves)
        savesQuery += ch == '/' ? std::string("%2F") : ch == ' ' ? std::string("%20") : std::string(1, ch);
    const Case cases[] = {
        {"https://example.org/issues", "https://example.org/issues", true, false},
        {"publisher/service/zh.html", page + "?version=" + version + "&saves=" + savesQuery, true, false},
        {"publisher/service/missing.html", "", true, true},
        {"", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        GameObject* t = Page("Service", 0.f, 0.f);
        AdvertPage* tp = t->GetComponent<AdvertPage>();
        tp->link = c.link;
        tp->linkButton = world.CreateTemplateChild("Link", &t->transform());
        // Hidden in the template, so a visible button can only come from the page having a link.
        tp->linkButton->SetActive(false);
        Publisher().servicePage = t;
        GameEntry::Antiaddiction().ContactCustomerService();
        AdvertPage* shown = Shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->linkButton->activeSelf(), c.buttonShown);
        // Opened addresses and warnings pile up over the cases, so each case compares against its
        // own starting counts.
        const size_t urlsBefore = Application::OpenedURLs().size();
        const int warningsBefore = Log::CountLevel(LogLevel::Warning);
        // Called even when the button is hidden: an empty link must open nothing and log no
        // warning.
        shown->OpenLink();
        if (c.opened.empty()) {
            EXPECT_EQ(Application::OpenedURLs().size(), urlsBefore);
        } else {
            ASSERT_EQ(Application::OpenedURLs().size(), urlsBefore + 1);
            EXPECT_EQ(Application::OpenedURLs().back(), c.opened);
        }
        EXPECT_EQ(Log::CountLevel(LogLevel::Warning) > warningsBefore, c.warns);
        shown->Close();
        world.Step();
    }
    ::unsetenv("TIMEFRONT_DATA_DIR");
    ::unsetenv("TIMEFRONT_SAVE_DIR");
    // Again after the variables change, so that later tests don't keep paths into the folder
    // removed next.
    Paths::Reset();
    fs::remove_all(data);
}

} // namespace
} // namespace tf
