/*
 * Drives the banner through a four-state cycle. Start subscribes to the manager's didAskBanner,
 * whose handler only appends to the queue; Step, called from Update, does the rest. The entry
 * being shown stays at the front of the queue until the banner is back at idleY, so the queue's
 * size includes it.
 */
#include "game/presentation/achievements/AchievementDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/persistence/AchievementManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AchievementDisplay)

void AchievementDisplay::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("achievementTitle", achievementTitle);
    v("achievementIcon", achievementIcon);
    v("initalizedSound", initalizedSound);
    v("displayingSound", displayingSound);
    v("recallingSound", recallingSound);
    v("fallingSpeed", fallingSpeed, ranges::kMotion);
    v("displayTime", displayTime, ranges::kSeconds);
    v("internalDisplayTime", internalDisplayTime);
    v("idleY", idleY, ranges::kCoordinate);
    v("displayedY", displayedY, ranges::kCoordinate);
    v("state", state);
    v("quedAchievements", quedAchievements);
    v("achievementManager", achievementManager);
}

void AchievementDisplay::Start() {
    internalDisplayTime = displayTime;
    // Searches the world only when the data has not set a manager; if none is found, nothing is
    // subscribed.
    if (!achievementManager && world()) achievementManager = world()->FindObjectOfType<AchievementManager>();
    if (AchievementManager* m = achievementManager.Get())
        m->didAskBanner.Add(this, [this](const Achievement& a) { CreateAchievementBanner(a); });
}

void AchievementDisplay::CreateAchievementBanner(const Achievement& newAchievement) {
    quedAchievements.push_back(newAchievement);
}

void AchievementDisplay::DisplayAchievement(const std::string& icon, const std::string& title) {
    if (Image* image = achievementIcon.Get()) image->SetSprite(icon);
    if (Label* label = achievementTitle.Get()) label->SetText(title);
}

// An unset clip or a missing SoundEffectsManager just means silence; the cycle goes on.
void AchievementDisplay::PlaySound(const AudioClipRef& sound) {
    if (!sound) return;
    if (SoundEffectsManager* sfx = SoundEffectsManager::Instance()) sfx->PlayUISound(sound);
}

// Y and SetY must pick the same coordinate, the anchored position if there is a RectTransform and
// the local position otherwise, or the limits in Step would be compared with the wrong value.
float AchievementDisplay::Y() const {
    if (const auto* rect = GetComponent<RectTransform>()) return rect->anchoredPosition.y;
    return transform().localPosition().y;
}

void AchievementDisplay::SetY(float y) {
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(Vec2{rect->anchoredPosition.x, y});
        return;
    }
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition(Vec3{p.x, y, p.z});
}

void AchievementDisplay::Update() {
    Step(Time::UnscaledDeltaTime());
}

// Handles one state per call, so time left over when a state ends is not carried into the next.
void AchievementDisplay::Step(float dt) {
    switch (state) {
    case State::Idle:
        if (quedAchievements.empty()) return;
        Log::Info("Achievement Count: " + std::to_string(quedAchievements.size()));
        PlaySound(initalizedSound);
        DisplayAchievement(quedAchievements.front().icon, quedAchievements.front().achievementName);
        // The previous banner left this at or below zero; without the reset the next one would
        // rise on its first Displaying step.
        internalDisplayTime = displayTime;
        state = State::Falling;
        break;
    case State::Falling:
        // Down means a smaller y. With the defaults, going from 310 to 238 at 15 units per second
        // takes 4.8 seconds.
        SetY(Y() - fallingSpeed * dt);
        if (Y() <= displayedY) {
            PlaySound(displayingSound);
            // A step can overshoot, so the banner is put exactly on its resting height.
            SetY(displayedY);
            state = State::Displaying;
        }
        break;
    case State::Displaying:
        internalDisplayTime -= dt;
        // With a displayTime of 2 and steps of 0.5, the fourth step reaches 0 and starts the rise.
        if (internalDisplayTime <= 0) {
            PlaySound(recallingSound);
            state = State::Rising;
        }
        break;
    case State::Rising:
        SetY(Y() + fallingSpeed * dt);
        if (Y() >= idleY) {
            // The queue is a public field and may have been emptied meanwhile; erasing from an
            // empty vector is undefined.
            if (!quedAchievements.empty()) quedAchievements.erase(quedAchievements.begin());
            SetY(idleY);
            state = State::Idle;
        }
        break;
    }
}

} // namespace tf::game
