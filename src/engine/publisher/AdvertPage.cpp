/*
 * Runs an advert page from opening to closing: Begin fills in the text and picture and resets the
 * timer, Update feeds elapsed time to Advance, and Advance shows the close button, pays the reward
 * and refreshes the countdown. The owner given to Begin is kept as a plain pointer, so it must
 * outlive its use by the page; it receives both the reward and the request to close. The page's
 * link is resolved separately, into either a web address or a local page with the version and save
 * folder attached.
 */
#include "engine/publisher/AdvertPage.h"

#include "engine/text/StringTable.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/FieldRanges.h"
#include "engine/core/World.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tf {

TF_DEFINE_COMPONENT(AdvertPage)

namespace {

// Percent-encodes everything but the unreserved characters (and '/' when `keepSlash`).
std::string AdvertPageEncode(const std::string& text, bool keepSlash) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would be invalid for isalnum and would index
    // kHex out of range.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlash && c == '/')) {
            out += static_cast<char>(c);
        } else {
            // A space, 0x20, becomes "%20": the high four bits pick '2' and the low four pick '0'.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace

void AdvertPage::HouseAd::VisitFields(FieldVisitor& v) {
    v("title", title);
    v("body", body);
    v("sprite", sprite);
}

void AdvertPage::RewardPicture::VisitFields(FieldVisitor& v) {
    v("id", id);
    v("sprite", sprite);
}

void AdvertPage::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("closeButton", closeButton);
    v("titleLabel", titleLabel);
    v("bodyLabel", bodyLabel);
    v("picture", picture);
    v("countdownLabel", countdownLabel);
    v("linkButton", linkButton);
    v("closeDelay", closeDelay, ranges::kSeconds);
    v("videoSeconds", videoSeconds, ranges::kSeconds);
    v("countdownText", countdownText);
    v("rewardedText", rewardedText);
    v("link", link);
    v("houseAds", houseAds);
    v("rewardPictures", rewardPictures);
    v("pausesGame", pausesGame);
}

void AdvertPage::DeclareOperations(OpTable<AdvertPage>& t) {
    t.Add("Close", &AdvertPage::Close);
    t.Add("OpenLink", &AdvertPage::OpenLink);
}

void AdvertPage::Begin(LocalPublisher& owner, const std::string& rewardId, int houseAdTurn) {
    owner_ = &owner;
    rewardId_ = rewardId;
    elapsed_ = 0.f;
    completed_ = false;
    if (!houseAds.empty()) {
        // The turn wraps around the list, so with three adverts turn 5 shows index 2.
        const HouseAd& ad = houseAds[static_cast<size_t>(houseAdTurn) % houseAds.size()];
        if (Label* l = titleLabel.Get()) l->SetText(ad.title);
        if (Label* l = bodyLabel.Get()) l->SetText(ad.body);
        if (Image* i = picture.Get(); i && !ad.sprite.empty()) i->SetSprite(ad.sprite);
    }
    // Runs after the house advert so that a picture meant for this reward replaces the advert's
    // own.
    for (const RewardPicture& r : rewardPictures)
        if (r.id == rewardId)
            if (Image* i = picture.Get(); i && !r.sprite.empty()) i->SetSprite(r.sprite);
    if (GameObject* close = closeButton.Get()) close->SetActive(closeDelay <= 0.f);
    if (GameObject* button = linkButton.Get()) button->SetActive(!StringTable::Resolve(link).empty());
    RefreshCountdown();
}

void AdvertPage::Update() {
    // Unscaled time keeps the countdown running while game time is slowed or stopped.
    Advance(Time::UnscaledDeltaTime());
}

void AdvertPage::Advance(float seconds) {
    elapsed_ += seconds;
    if (GameObject* close = closeButton.Get(); close && !close->activeSelf() && elapsed_ >= closeDelay)
        close->SetActive(true);
    // completed_ is set before the payment, so later calls cannot pay again. Closing the page
    // earlier pays nothing, as this is the only place that does.
    if (IsVideo() && !completed_ && elapsed_ >= videoSeconds) {
        completed_ = true;
        // The end of the video shows the close button even if closeDelay is longer than the video.
        if (GameObject* close = closeButton.Get()) close->SetActive(true);
        if (owner_) owner_->PayReward(rewardId_);
    }
    RefreshCountdown();
}

void AdvertPage::RefreshCountdown() {
    Label* label = countdownLabel.Get();
    if (!label || !IsVideo()) return;
    if (completed_) {
        label->SetText(StringTable::Resolve(rewardedText));
        return;
    }
    // Rounds up, so with 15 seconds in all and 14.2 gone the label still shows 1 and not 0.
    const int left = static_cast<int>(std::ceil(videoSeconds - elapsed_));
    std::string text = StringTable::Resolve(countdownText);
    // A text without the placeholder is shown as it stands.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(left));
    label->SetText(text);
}

// Goes through Advance with the time that is left, 11 seconds if 4 of 15 have passed, so reward,
// button and label take the same path as when really watched.
void AdvertPage::WatchToEnd() {
    if (IsVideo() && !completed_) Advance(videoSeconds - elapsed_);
}

void AdvertPage::Close() {
    // A page that was never begun has no owner and removes its own object.
    if (owner_)
        owner_->ClosePage(*this);
    else if (World* w = world())
        w->Destroy(&gameObject());
}

std::string AdvertPage::LinkAddress() const {
    const std::string target = StringTable::Resolve(link);
    // An empty link or one with a scheme is returned unchanged; anything else is taken as a path
    // below the data folder.
    if (target.empty() || target.find("://") != std::string::npos) return target;
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overloads report a bad path through `ec` instead of throwing, so a broken
    // link ends in the warning below.
    const fs::path page = fs::absolute(fs::path(Paths::DataDir()) / target, ec).lexically_normal();
    if (ec || !fs::is_regular_file(page, ec)) {
        Log::Warning("[AdvertPage] " + gameObject().name + ": link \"" + target + "\" names no page in " +
                     Paths::DataDir());
        return "";
    }
    // Slashes stay in the path but are encoded in the query values: a save folder "/a b" is sent
    // as "%2Fa%20b".
    return "file://" + AdvertPageEncode(page.generic_string(), true) +
           "?version=" + AdvertPageEncode(Application::Version(), false) +
           "&saves=" + AdvertPageEncode(Paths::SaveDir(), false);
}

void AdvertPage::OpenLink() {
    const std::string address = LinkAddress();
    if (!address.empty()) Application::OpenURL(address);
}

} // namespace tf
