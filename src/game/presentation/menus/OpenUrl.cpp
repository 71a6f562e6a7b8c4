/*
 * Offers Application::OpenURL as the named operation "OpenURL", handing the address on unchanged.
 */
#include "game/presentation/menus/OpenUrl.h"

#include "engine/core/Application.h"

namespace tf::game {

TF_DEFINE_COMPONENT(OpenUrl)

void OpenUrl::DeclareOperations(OpTable<OpenUrl>& t) {
    t.Add("OpenURL", &OpenUrl::OpenURL);
}

void OpenUrl::OpenURL(const std::string& url) {
    Application::OpenURL(url);
}

} // namespace tf::game
