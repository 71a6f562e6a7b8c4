#pragma once
// OpenUrl: opens an address in the system browser (the credits' links).
#include <string>

#include "engine/core/Component.h"

namespace tf::game {

class OpenUrl : public Component {
    TF_COMPONENT(OpenUrl, Component)
public:
    static void DeclareOperations(OpTable<OpenUrl>& t);
    void OpenURL(const std::string& url);
};

} // namespace tf::game
