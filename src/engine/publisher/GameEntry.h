#pragma once
// GameEntry: where the game reaches the publisher's SDK.
//   GameEntry::Ad().ShowRewardedVideoAd("1001");
//   GameEntry::Antiaddiction().PrivacyPolicy();
// Unless a platform installs its own services, the local stand-in (LocalPublisher) of the current World
// answers; without a World the calls log one line and do nothing.
#include "engine/publisher/AdService.h"

namespace tf {

class GameEntry {
public:
    GameEntry() = delete;
    static AdService& Ad();
    static AntiaddictionService& Antiaddiction();
    // A platform's own services (null: back to the local stand-in). Not owned.
    static void Install(AdService* ad, AntiaddictionService* antiaddiction);
    // Off: every call only logs (harness runs written for a game without adverts). On again: as before.
    static void SetEnabled(bool enabled);
    static bool Enabled();
};

} // namespace tf
