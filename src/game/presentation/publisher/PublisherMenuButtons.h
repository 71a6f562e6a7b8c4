#pragma once
// PublisherMenuButtons: the main menu's privacy and customer-service buttons call these by name.
#include "engine/core/Component.h"

namespace tf::game {

class PublisherMenuButtons : public Component {
    TF_COMPONENT(PublisherMenuButtons, Component)
public:
    static void DeclareOperations(OpTable<PublisherMenuButtons>& t);
    // The privacy policy page.
    void OnClickYinsi();
    // The customer-service page.
    void OnClickKefu();
};

} // namespace tf::game
