/*
 * Requests an interstitial each time the component is enabled, applying no limit itself.
 */
#include "game/presentation/publisher/ShowAdSrc.h"

#include "engine/publisher/GameEntry.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ShowAdSrc)

void ShowAdSrc::OnEnable() {
    GameEntry::Ad().ShowInterstitialAd();
}

} // namespace tf::game
