#include "game/presentation/hud/IndicatorRowVC.h"

#include "engine/ui/Image.h"
#include "game/presentation/hud/MenuLinks.h"

namespace tf::game {

TF_DEFINE_COMPONENT(IndicatorRowVC)

void IndicatorRowVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("firstGem", firstGem);
    v("secondGem", secondGem);
    v("lastGem", lastGem);
}

void IndicatorRowVC::SetLevel(int level) {
    MenuLinks::Show(firstGem.Get(), level > 0);
    MenuLinks::Show(secondGem.Get(), level > 1);
    MenuLinks::Show(lastGem.Get(), level > 2);
}

} // namespace tf::game
