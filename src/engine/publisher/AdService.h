#pragma once
// The two parts of the publisher's SDK the game talks to. The game only ever sees these interfaces through
// GameEntry; which implementation answers (the local stand-in, a platform SDK) is decided at start-up.
#include <string>

namespace tf {

// Adverts: interstitials, the rewarded video, the SDK's loading panel and its on-screen log. A reward is
// delivered by the SDK calling back into the game (see LocalPublisher's reward routes).
class AdService {
public:
    virtual ~AdService() = default;
    virtual void ShowInterstitialAd() = 0;
    // `rewardId` names the reward the game gets when the video has been watched to the end ("1001": gold).
    virtual void ShowRewardedVideoAd(const std::string& rewardId) = 0;
    virtual void ShowLoadingPanel(bool shown) = 0;
    virtual void CanvasLogEnable(bool enabled) = 0;
};

// Play-time compliance: the privacy policy and the customer-service page.
class AntiaddictionService {
public:
    virtual ~AntiaddictionService() = default;
    virtual void PrivacyPolicy() = 0;
    virtual void ContactCustomerService() = 0;
};

} // namespace tf
