/*
 * Shows or hides three gems and their sockets from a level and a level count; the count is kept
 * and also caps the gems.
 */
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
    v("firstSocket", firstSocket);
    v("secondSocket", secondSocket);
    v("lastSocket", lastSocket);
}

// Uses the stored count, so SetLevelCount goes first: with count 1 and level 3 only the first gem
// shows.
void IndicatorRowVC::SetLevel(int level) {
    MenuLinks::Show(firstGem.Get(), level > 0 && levelCount_ > 0);
    MenuLinks::Show(secondGem.Get(), level > 1 && levelCount_ > 1);
    MenuLinks::Show(lastGem.Get(), level > 2 && levelCount_ > 2);
}

void IndicatorRowVC::SetLevelCount(int count) {
    levelCount_ = count;
    MenuLinks::Show(firstSocket.Get(), count > 0);
    MenuLinks::Show(secondSocket.Get(), count > 1);
    MenuLinks::Show(lastSocket.Get(), count > 2);
}

} // namespace tf::game
