/*
 * Shows one of seven sky sprites according to the age passed to NewAge. The renderer is looked up
 * both in Start and on demand, so NewAge also works when it is called before Start.
 */
#include "game/presentation/scenery/AgeSkyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace tf::game {

TF_DEFINE_COMPONENT(AgeSkyHandler)

void AgeSkyHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourRenderer", ourRenderer);
    v("Age1", Age1);
    v("Age2", Age2);
    v("Age3", Age3);
    v("Age4", Age4);
    v("Age5", Age5);
    v("Age6", Age6);
    v("Age7", Age7);
}

void AgeSkyHandler::DeclareOperations(OpTable<AgeSkyHandler>& t) {
    t.Add("NewAge", &AgeSkyHandler::NewAge);
}

void AgeSkyHandler::Start() {
    // Replaces a renderer set in the data with the one on this object.
    ourRenderer = GetComponent<SpriteRenderer>();
}

SpriteRenderer* AgeSkyHandler::OurRenderer() {
    if (!ourRenderer) ourRenderer = GetComponent<SpriteRenderer>();
    return ourRenderer.Get();
}

void AgeSkyHandler::NewAge(int age) {
    const std::string* skies[] = {&Age1, &Age2, &Age3, &Age4, &Age5, &Age6, &Age7};
    // Age 4 reads index 3, which is Age4, while 0, 1 and 9 all fall back to Age1.
    const std::string& sky = age >= 2 && age <= 7 ? *skies[age - 1] : Age1;
    if (SpriteRenderer* r = OurRenderer()) r->SetSprite(sky);
}

} // namespace tf::game
