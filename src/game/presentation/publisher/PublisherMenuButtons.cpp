/*
 * Forwards two operations, callable by name, to the service behind GameEntry::Antiaddiction. It
 * holds no state, so a component on any object will serve, as the harness's menuButton action
 * relies on.
 */
#include "game/presentation/publisher/PublisherMenuButtons.h"

#include "engine/publisher/GameEntry.h"

namespace tf::game {

TF_DEFINE_COMPONENT(PublisherMenuButtons)

void PublisherMenuButtons::DeclareOperations(OpTable<PublisherMenuButtons>& t) {
    t.Add("OnClickYinsi", &PublisherMenuButtons::OnClickYinsi);
    t.Add("OnClickKefu", &PublisherMenuButtons::OnClickKefu);
}

void PublisherMenuButtons::OnClickYinsi() {
    GameEntry::Antiaddiction().PrivacyPolicy();
}

void PublisherMenuButtons::OnClickKefu() {
    GameEntry::Antiaddiction().ContactCustomerService();
}

} // namespace tf::game
