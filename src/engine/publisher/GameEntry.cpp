#include "engine/publisher/GameEntry.h"

#include "engine/core/Log.h"
#include "engine/publisher/LocalPublisher.h"

namespace tf {

namespace {

AdService* gGameEntryAd = nullptr;
AntiaddictionService* gGameEntryAntiaddiction = nullptr;
bool gGameEntryEnabled = true;

// Answers when there is no World to show anything in (shutdown).
class GameEntryNoService final : public AdService, public AntiaddictionService {
public:
    void ShowInterstitialAd() override { Say("ShowInterstitialAd"); }
    void ShowRewardedVideoAd(const std::string& id) override { Say("ShowRewardedVideoAd " + id); }
    void ShowLoadingPanel(bool) override {}
    void CanvasLogEnable(bool) override {}
    void PrivacyPolicy() override { Say("PrivacyPolicy"); }
    void ContactCustomerService() override { Say("ContactCustomerService"); }

private:
    static void Say(const std::string& what) { Log::Info("[GameEntry] no publisher service for " + what); }
};

GameEntryNoService& GameEntryNone() {
    static GameEntryNoService none;
    return none;
}

} // namespace

AdService& GameEntry::Ad() {
    if (!gGameEntryEnabled) return GameEntryNone();
    if (gGameEntryAd) return *gGameEntryAd;
    if (LocalPublisher* local = LocalPublisher::Instance()) return *local;
    return GameEntryNone();
}

AntiaddictionService& GameEntry::Antiaddiction() {
    if (!gGameEntryEnabled) return GameEntryNone();
    if (gGameEntryAntiaddiction) return *gGameEntryAntiaddiction;
    if (LocalPublisher* local = LocalPublisher::Instance()) return *local;
    return GameEntryNone();
}

// Both pointers are replaced together, so a null argument also drops a service installed earlier.
// Installed objects must outlive their use here.
void GameEntry::Install(AdService* ad, AntiaddictionService* antiaddiction) {
    gGameEntryAd = ad;
    gGameEntryAntiaddiction = antiaddiction;
}

void GameEntry::SetEnabled(bool enabled) {
    gGameEntryEnabled = enabled;
}

bool GameEntry::Enabled() {
    return gGameEntryEnabled;
}

} // namespace tf
