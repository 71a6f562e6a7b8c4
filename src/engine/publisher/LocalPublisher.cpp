/*
 * Shows publisher pages by copying templates into the World, and keeps the state that ties them
 * together: the shown page, its kind and the pause. The four page requests go through ShowPage,
 * which hands the copy to its AdvertPage with Begin; the page reports back through PayReward and
 * ClosePage. The loading panel and on-screen log take the simpler ShowOverlay path, which neither
 * pauses the game nor occupies the page slot. Outcomes are reported through Say, which feeds the
 * log file and the on-screen panel.
 */
#include "engine/publisher/LocalPublisher.h"

#include "engine/core/FieldRanges.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/publisher/AdvertPage.h"
#include "engine/ui/Label.h"

namespace tf {

TF_DEFINE_COMPONENT(LocalPublisher)

namespace {
constexpr size_t kLocalPublisherLogLines = 6;
}

void LocalPublisher::RewardRoute::VisitFields(FieldVisitor& v) {
    v("id", id);
    v("component", component);
    v("op", op);
}

void LocalPublisher::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("interstitialCapSeconds", interstitialCapSeconds, ranges::kSeconds);
    v("interstitialPage", interstitialPage);
    v("rewardedPage", rewardedPage);
    v("privacyPage", privacyPage);
    v("servicePage", servicePage);
    v("loadingPanel", loadingPanel);
    v("logPanel", logPanel);
    v("rewardRoutes", rewardRoutes);
}

// Looks for a live component before making one, so repeated calls in a World share one state.
// Without the template a bare object is made: its page references are unset, and requests then end
// in "not available".
LocalPublisher* LocalPublisher::Instance() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (LocalPublisher* found = world->FindObjectOfType<LocalPublisher>(true)) return found;
    GameObject* holder = nullptr;
    if (const GameObject* t = world->FindTemplate(kTemplateName)) {
        holder = world->Instantiate(*t);
    } else {
        Log::Warning("[LocalPublisher] no template \"PublisherStandIn\": adverts and pages will not show");
        holder = world->CreateObject(kTemplateName);
    }
    LocalPublisher* publisher = holder->GetComponent<LocalPublisher>();
    if (!publisher) publisher = holder->AddComponent<LocalPublisher>();
    world->DontDestroyOnLoad(holder);
    return publisher;
}

// Keeps the newest six lines, so a seventh pushes out the first. The label is rebuilt from the
// whole list, which lets a panel opened late show earlier lines too.
void LocalPublisher::Say(const std::string& line) {
    Log::Info("[LocalPublisher] " + line);
    logLines_.push_back(line);
    if (logLines_.size() > kLocalPublisherLogLines) logLines_.erase(logLines_.begin());
    if (GameObject* log = log_.Get())
        if (Label* label = log->GetComponentInChildren<Label>(true)) {
            std::string text;
            for (const std::string& l : logLines_)
                text += (text.empty() ? "" : "\n") + l;
            label->SetText(text);
        }
}

AdvertPage* LocalPublisher::ShownPage() const {
    return shown_.Get();
}

// Returns true only when a page really came up; ShowInterstitialAd relies on this to start its
// cap.
bool LocalPublisher::ShowPage(const Ref<GameObject>& page, const std::string& kind,
                              const std::string& rewardId) {
    if (shown_.Get()) {
        Say(kind + " dropped: " + shownKind_ + " is showing");
        return false;
    }
    const GameObject* t = page.Get();
    if (!t) {
        Say(kind + " not available");
        return false;
    }
    GameObject* copy = world()->Instantiate(*t);
    world()->DontDestroyOnLoad(copy);
    AdvertPage* p = copy->GetComponent<AdvertPage>();
    // The copy is destroyed before shown_ is set, so a template without an AdvertPage does not
    // block later requests.
    if (!p) {
        Say(kind + " page has no AdvertPage");
        world()->Destroy(copy);
        return false;
    }
    shown_ = p;
    shownKind_ = kind;
    p->Begin(*this, rewardId, houseAdTurn_);
    // The scale is saved only when no pause is held. Saving it again during one could record the 0
    // set here, and ClosePage would then restore 0.
    if (p->pausesGame && !paused_) {
        scaleBeforePause_ = Time::TimeScale();
        Time::SetTimeScale(0.f);
        paused_ = true;
    }
    Say(kind + (rewardId.empty() ? "" : " " + rewardId) + " shown");
    return true;
}

void LocalPublisher::ShowInterstitialAd() {
    const double now = Time::UnscaledTime();
    // A negative time means none has been shown yet. With a cap of 180, one shown at 10 s drops a
    // request at 100 s (90 < 180) and lets one through at 190 s.
    if (lastInterstitialAt_ >= 0 && now - lastInterstitialAt_ < interstitialCapSeconds) {
        Say("interstitial capped");
        return;
    }
    if (ShowPage(interstitialPage, "interstitial", "")) {
        lastInterstitialAt_ = now;
        ++houseAdTurn_;
    }
}

void LocalPublisher::ShowRewardedVideoAd(const std::string& rewardId) {
    ShowPage(rewardedPage, "rewarded", rewardId);
}

void LocalPublisher::PrivacyPolicy() {
    ShowPage(privacyPage, "privacy", "");
}

void LocalPublisher::ContactCustomerService() {
    ShowPage(servicePage, "service", "");
}

GameObject* LocalPublisher::ShowOverlay(const Ref<GameObject>& page, const char* what) {
    const GameObject* t = page.Get();
    if (!t) {
        Say(std::string(what) + " not available");
        return nullptr;
    }
    GameObject* copy = world()->Instantiate(*t);
    world()->DontDestroyOnLoad(copy);
    return copy;
}

void LocalPublisher::ShowLoadingPanel(bool shown) {
    if (GameObject* panel = loading_.Get(); panel && !shown) {
        world()->Destroy(panel);
        loading_ = nullptr;
    } else if (!panel && shown) {
        loading_ = ShowOverlay(loadingPanel, "loading panel");
    }
}

void LocalPublisher::CanvasLogEnable(bool enabled) {
    if (GameObject* panel = log_.Get(); panel && !enabled) {
        world()->Destroy(panel);
        log_ = nullptr;
    } else if (!panel && enabled) {
        // The reference is set before Say, so the new panel is filled at once with the kept lines.
        log_ = ShowOverlay(logPanel, "on-screen log");
        Say("on-screen log on");
    }
}

// A reward may match several routes and several components; each match gets its operation, but the
// payment counts once in rewardsPaid_.
void LocalPublisher::PayReward(const std::string& rewardId) {
    // The receivers first: a reward may create objects (a floating "+5000").
    std::vector<std::pair<Ref<Component>, std::string>> receivers;
    for (const RewardRoute& route : rewardRoutes) {
        if (route.id != rewardId) continue;
        for (const auto& object : world()->Objects()) {
            if (!object->activeInHierarchy()) continue;
            for (const auto& c : object->Components())
                if (c->enabled() && c->Type().Name() == route.component && c->HasOperation(route.op))
                    receivers.emplace_back(Ref<Component>(c.get()), route.op);
        }
    }
    int delivered = 0;
    // Each reference is looked up again because an earlier operation may have destroyed a later
    // receiver.
    for (auto& [receiver, op] : receivers)
        if (Component* c = receiver.Get()) {
            c->CallOperation(op);
            ++delivered;
        }
    if (delivered == 0) {
        Say("reward " + rewardId + " reached no one");
        return;
    }
    ++rewardsPaid_;
    Say("reward " + rewardId + " paid");
}

// The slot is freed and the scale restored only if this is the page on show; the page object is
// destroyed either way.
void LocalPublisher::ClosePage(AdvertPage& page) {
    if (shown_.Get() == &page) {
        shown_ = nullptr;
        Say(shownKind_ + (page.IsVideo() && !page.Completed() ? " closed early, no reward" : " closed"));
        shownKind_.clear();
        if (paused_) {
            // A scale other than 0 was set by something else during the pause and is left alone.
            if (Time::TimeScale() == 0.f) Time::SetTimeScale(scaleBeforePause_);
            paused_ = false;
        }
    }
    world()->Destroy(&page.gameObject());
}

} // namespace tf
