#pragma once
// LocalPublisher: the stand-in for the publisher's SDK, from the player's side a real one. It lives on an
// object that survives scene loads, made from the template "PublisherStandIn" (data/publisher/) the first
// time GameEntry is asked for it in a World.
//  - ShowInterstitialAd shows the interstitial page, at most once per `interstitialCapSeconds` of play
//    (unscaled time, so a paused game counts too); a request inside the cap is logged and dropped.
//  - ShowRewardedVideoAd(id) shows the rewarded page; when its video has run to the end the reward is routed
//    by `rewardRoutes`: every active component of the named type gets the named operation (the id "1001" is
//    GoldDisplayVC.VideoGetGold).
//  - PrivacyPolicy and ContactCustomerService show their pages; ShowLoadingPanel and CanvasLogEnable show or
//    hide the loading panel and the SDK's on-screen log.
// One advert page at a time: a request while one is shown is logged and dropped. While a page that pauses
// the game is shown the time scale is 0; closing it puts back the scale it found, unless something else has
// changed the scale meanwhile (a scene change).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/publisher/AdService.h"

namespace tf {

class AdvertPage;

class LocalPublisher : public Component, public AdService, public AntiaddictionService {
    TF_COMPONENT(LocalPublisher, Component)
public:
    static constexpr const char* kTemplateName = "PublisherStandIn";

    struct RewardRoute {
        std::string id;
        std::string component; // type name
        std::string op;        // operation name
        void VisitFields(FieldVisitor& v);
    };

    float interstitialCapSeconds = 180.f;
    Ref<GameObject> interstitialPage; // templates of the pages
    Ref<GameObject> rewardedPage;
    Ref<GameObject> privacyPage;
    Ref<GameObject> servicePage;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> logPanel;
    std::vector<RewardRoute> rewardRoutes;

    void VisitFields(FieldVisitor& v) override;

    // The stand-in of the current World (made on first use), or null without a World.
    static LocalPublisher* Instance();

    void ShowInterstitialAd() override;
    void ShowRewardedVideoAd(const std::string& rewardId) override;
    void ShowLoadingPanel(bool shown) override;
    void CanvasLogEnable(bool enabled) override;
    void PrivacyPolicy() override;
    void ContactCustomerService() override;

    // Called by the pages.
    void PayReward(const std::string& rewardId);
    void ClosePage(AdvertPage& page);

    // What is shown: "interstitial", "rewarded", "privacy", "service" or "" (nothing).
    const std::string& ShownKind() const { return shownKind_; }
    AdvertPage* ShownPage() const;
    int RewardsPaid() const { return rewardsPaid_; }
    bool LoadingPanelShown() const { return loading_.Get() != nullptr; }
    bool LogShown() const { return log_.Get() != nullptr; }
    // The last lines of the stand-in's own log (what its on-screen log shows).
    const std::vector<std::string>& LogLines() const { return logLines_; }

private:
    bool ShowPage(const Ref<GameObject>& page, const std::string& kind, const std::string& rewardId);
    GameObject* ShowOverlay(const Ref<GameObject>& page, const char* what);
    void Say(const std::string& line);
    Ref<AdvertPage> shown_;
    std::string shownKind_;
    Ref<GameObject> loading_;
    Ref<GameObject> log_;
    double lastInterstitialAt_ = -1;
    int houseAdTurn_ = 0;
    int rewardsPaid_ = 0;
    bool paused_ = false;
    float scaleBeforePause_ = 1.f;
    std::vector<std::string> logLines_;
};

} // namespace tf
