#pragma once
// AdRequest: advert requests that scene data binds to buttons ("op": "ShowRewardedVideoAd", "arg": "1001").
#include <string>

#include "engine/core/Component.h"

namespace tf {

class AdRequest : public Component {
    TF_COMPONENT(AdRequest, Component)
public:
    static void DeclareOperations(OpTable<AdRequest>& t);
    void ShowInterstitialAd();
    void ShowRewardedVideoAd(const std::string& rewardId);
};

} // namespace tf
