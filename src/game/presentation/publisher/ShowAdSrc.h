#pragma once
// ShowAdSrc: asks for an interstitial advert whenever its object becomes active (the stand-in's cap keeps
// this from showing one every time).
#include "engine/core/Component.h"

namespace tf::game {

class ShowAdSrc : public Component {
    TF_COMPONENT(ShowAdSrc, Component)
public:
    void OnEnable() override;
};

} // namespace tf::game
