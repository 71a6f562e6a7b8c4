/*
 * Start hands over to Adjust, which checks the opponent and then writes one configured colour into
 * each linked renderer. The colours are assigned outright rather than blended, so running Adjust
 * again gives the same result.
 */
#include "game/presentation/scenery/HadesWorldAdjust.h"

#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(HadesWorldAdjust)

void HadesWorldAdjust::VisitFields(FieldVisitor& v) {
    v("frontCliffs", frontCliffs);
    v("frontColor", frontColor);
    v("midCliffs", midCliffs);
    v("midColor", midColor);
    v("ground", ground);
    v("groundColor", groundColor);
    v("sky", sky);
    v("skyColor", skyColor);
    v("backCliffs", backCliffs);
    v("backColor", backColor);
}

void HadesWorldAdjust::Start() {
    Adjust();
}

bool HadesWorldAdjust::Adjust() {
    if (GlobalVariables::opponent != GlobalVariables::AIOpponent::Hades) return false;
    // Each entry points at the Ref member itself, and the renderer behind it is looked up only in
    // the loop, where an unset piece is skipped.
    const std::pair<Ref<SpriteRenderer>*, Color> pieces[] = {{&frontCliffs, frontColor},
                                                             {&midCliffs, midColor},
                                                             {&ground, groundColor},
                                                             {&sky, skyColor},
                                                             {&backCliffs, backColor}};
    for (auto& [renderer, colour] : pieces)
        if (SpriteRenderer* r = renderer->Get()) r->color = colour;
    // True means the opponent matched, even if no renderer was set.
    return true;
}

} // namespace tf::game
