/*
 * Reads post heights from scene markers by an index from 0, while the warning counts posts from 1.
 */
#include "game/rules/turrets/TurretOnTowerPositions.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretOnTowerPositions)

void TurretOnTowerPositions::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("posts", posts);
}

float TurretOnTowerPositions::PostY(size_t index) const {
    const GameObject* post = index < posts.size() ? posts[index].Get() : nullptr;
    if (!post) {
        Log::Warning("TurretOnTowerPositions: post " + std::to_string(index + 1) + " is not set on '" +
                     gameObject().name + "'");
        // A real post can also stand at 0, so only the warning tells the two apart.
        return 0;
    }
    return post->transform().position().y;
}

} // namespace tf::game
