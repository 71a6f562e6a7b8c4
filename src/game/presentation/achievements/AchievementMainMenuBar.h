#pragma once
// AchievementMainMenuBar: one row of the main menu's achievement list: title, description and icon; a row not
// yet earned is greyed with a lock, and a hidden one not yet earned shows "????????", "秘密" and a black icon.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
class Label;
} // namespace tf

namespace tf::game {

class AchievementMainMenuBar : public Component {
    TF_COMPONENT(AchievementMainMenuBar, Component)
public:
    Ref<Label> achievementName;
    Ref<Label> description;
    Ref<Image> achievementIcon;
    std::string lockedSprite; // shown over the row while locked
    Ref<Image> lockedImage;   // where the lock is shown
    Ref<Image> barImage;      // the row's own picture

    void VisitFields(FieldVisitor& v) override;
    void SetUpBar(const std::string& title, const std::string& desc, const std::string& id, const std::string& icon,
                  bool isHidden);
};

} // namespace tf::game
