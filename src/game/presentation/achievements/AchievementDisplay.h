#pragma once
// AchievementDisplay: the banner that drops in from the top edge to show an earned achievement, stays for
// `displayTime` seconds and rises again, one queued achievement after another. It runs on real (unscaled) time,
// so it also plays while the game is paused and during the end-of-match slow-down. It listens to the match's
// AchievementManager (found in the scene when none is set).
#include <string>
#include <vector>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/rules/persistence/Achievements.h"

namespace tf {
class Image;
class Label;
} // namespace tf

namespace tf::game {

class AchievementManager;

class AchievementDisplay : public Component {
    TF_COMPONENT(AchievementDisplay, Component)
public:
    enum class State : int { Idle = 0, Falling = 1, Displaying = 2, Rising = 3 };
    using Achievement = Achievements::Achievement;

    Ref<Label> achievementTitle;
    Ref<Image> achievementIcon;
    AudioClipRef initalizedSound;
    AudioClipRef displayingSound;
    AudioClipRef recallingSound;
    float fallingSpeed = 15;
    float displayTime = 2;
    float internalDisplayTime = 0;
    float idleY = 310;
    float displayedY = 238;
    State state = State::Idle;
    std::vector<Achievement> quedAchievements;
    Ref<AchievementManager> achievementManager; // whose banners this shows

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void CreateAchievementBanner(const Achievement& newAchievement);
    void DisplayAchievement(const std::string& icon, const std::string& title);
    void PlaySound(const AudioClipRef& sound);
    // The one frame step (tests drive it with their own time step).
    void Step(float dt);

private:
    float Y() const;
    void SetY(float y);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::AchievementDisplay::State, {"Idle", 0}, {"Falling", 1}, {"Displaying", 2}, {"Rising", 3})
