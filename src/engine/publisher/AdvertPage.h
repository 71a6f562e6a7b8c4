#pragma once
// AdvertPage: one page of the local publisher stand-in, the root of a screen canvas drawn above everything
// and blocking the pointer below it (data/publisher/stand_in.json):
//  - an interstitial shows one of its house adverts (title, text, picture) in turn; its close button appears
//    after `closeDelay` seconds;
//  - a rewarded video counts `videoSeconds` down and pays its reward only when the count reaches zero; its
//    close button appears after `closeDelay` seconds too, and closing before the end pays nothing;
//  - the privacy and customer-service pages show their text at once with the close button, and the service
//    page's link button (shown only when `link` is set) opens `link` in the browser. A link without "://" is
//    a page shipped in the data folder ("publisher/service/zh.html"); it opens as a file address carrying the
//    game's version and save folder (the page shows them, for a problem report).
// Its times run on the unscaled clock: the game stands still while an advert is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {

class Image;
class Label;
class LocalPublisher;

class AdvertPage : public Component {
    TF_COMPONENT(AdvertPage, Component)
public:
    struct HouseAd {
        std::string title;
        std::string body;
        std::string sprite; // "atlas/frame"; empty keeps the page's picture
        void VisitFields(FieldVisitor& v);
    };

    // A rewarded video's picture for one reward (the box keys show a key, not the gold coin).
    struct RewardPicture {
        std::string id;
        std::string sprite; // "atlas/frame"
        void VisitFields(FieldVisitor& v);
    };

    Ref<GameObject> closeButton;
    Ref<Label> titleLabel;
    Ref<Label> bodyLabel;
    Ref<Image> picture;
    Ref<Label> countdownLabel;
    Ref<GameObject> linkButton; // shown when `link` is set
    float closeDelay = 3.f;
    float videoSeconds = 0.f;      // above 0: a rewarded video of this length
    std::string countdownText;     // "{0}" becomes the seconds left
    std::string rewardedText;      // after the video has run to the end
    std::string link;              // opened by OpenLink: an address, or a page below the data folder
    std::vector<HouseAd> houseAds; // interstitials: shown in turn
    std::vector<RewardPicture> rewardPictures;
    bool pausesGame = true;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AdvertPage>& t);
    void Update() override;

    // Set by the stand-in when it shows the page: who to tell, the reward (rewarded videos) and which house
    // advert to show.
    void Begin(LocalPublisher& owner, const std::string& rewardId, int houseAdTurn);
    // Bound to the close button.
    void Close();
    // Bound to the service page's link button.
    void OpenLink();
    // Harness and tests: the video's clock jumps to its end (the reward follows in the same call).
    void WatchToEnd();

    // The address OpenLink opens: `link` itself, or for a page of the data folder its file address with
    // "?version=...&saves=..." (empty, with a warning, when that page does not exist).
    std::string LinkAddress() const;

    bool IsVideo() const { return videoSeconds > 0; }
    bool Completed() const { return completed_; }
    float Elapsed() const { return elapsed_; }
    const std::string& RewardId() const { return rewardId_; }

private:
    void Advance(float seconds);
    void RefreshCountdown();
    LocalPublisher* owner_ = nullptr;
    std::string rewardId_;
    float elapsed_ = 0.f;
    bool completed_ = false;
};

} // namespace tf
