#pragma once
// AnimatedSplash: the logo splash. Its two logo pieces slide towards each other until one has arrived, the
// logo rests for `delayTime` seconds, then the main menu loads.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf::game {

class AnimatedSplash : public Component {
    TF_COMPONENT(AnimatedSplash, Component)
public:
    enum class State : int { Moving = 0, Idling = 1, Loading = 2 };
    static constexpr const char* kMainMenuScene = "_Scenes/MainMenu";

    Ref<GameObject> max;   // the first logo piece
    Ref<GameObject> games; // the second
    Vec3 maxEndPosition;
    Vec3 gamesEndPosition;
    Vec3 speed; // per second
    bool swapToMain = false;
    State state = State::Moving;
    float delayTime = 2;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
    void Step(float dt);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::AnimatedSplash::State, {"Moving", 0}, {"Idling", 1}, {"Loading", 2})
