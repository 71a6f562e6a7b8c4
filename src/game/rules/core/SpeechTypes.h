#pragma once
// The vocabulary a general's speech and the match camera share between the rules that ask for them and the
// interface that shows them: the bubble's display styles and layouts, and the camera moves a script may ask
// for.
#include "engine/core/Enum.h"

namespace tf::game {

// How the speech text appears: all at once, letter by letter, or word by word fading in.
enum class DisplayType : int { AllAtOnce = 0, LetterByLetter = 1, WordFade = 2 };
// Where the bubble sits; SLPR adapts to the screen's aspect ratio.
enum class SBLayout : int { Default = 0, SLPR = 1, LeftUpPointCenter = 2, Down = 3 };

// A camera move the rules ask for (a general's opening scene, a hero's death).
enum class CameraRequestKind : int {
    ScrollToEnemyBase = 0,       // speed
    ScrollToPlayerStartBase = 1, // speed
    ScrollToSetPoint = 2,        // speed, x
    LockCamera = 3,
    UnlockCamera = 4,
};
struct CameraRequest {
    CameraRequestKind kind = CameraRequestKind::UnlockCamera;
    float speed = 0;
    float x = 0; // world x of the set point
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::DisplayType, {"AllAtOnce", 0}, {"LetterByLetter", 1}, {"WordFade", 2})
TF_ENUM_NAMES(tf::game::SBLayout, {"Default", 0}, {"SLPR", 1}, {"LeftUpPointCenter", 2}, {"Down", 3})
TF_ENUM_NAMES(tf::game::CameraRequestKind, {"ScrollToEnemyBase", 0}, {"ScrollToPlayerStartBase", 1},
              {"ScrollToSetPoint", 2}, {"LockCamera", 3}, {"UnlockCamera", 4})
