/*
 * Registers two advert operations under the names scene data uses and forwards each to the service
 * from GameEntry::Ad(), passing the reward id through unchanged and keeping no state.
 */
#include "engine/publisher/AdRequest.h"

#include "engine/publisher/GameEntry.h"

namespace tf {

TF_DEFINE_COMPONENT(AdRequest)

void AdRequest::DeclareOperations(OpTable<AdRequest>& t) {
    t.Add("ShowInterstitialAd", &AdRequest::ShowInterstitialAd);
    t.Add("ShowRewardedVideoAd", &AdRequest::ShowRewardedVideoAd);
}

void AdRequest::ShowInterstitialAd() {
    GameEntry::Ad().ShowInterstitialAd();
}

void AdRequest::ShowRewardedVideoAd(const std::string& rewardId) {
    GameEntry::Ad().ShowRewardedVideoAd(rewardId);
}

} // namespace tf
