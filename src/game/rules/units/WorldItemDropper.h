#pragma once
// WorldItemDropper: drops pick-ups from the sky in generals matches, at random times between minTime and
// maxTime seconds and random places between leftPoint and rightPoint: 40% XP, 60% gold. Developer keys 1
// and 2 drop an XP or a gold item at once, without touching the timer. medicDrop is carried, never dropped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class WorldItemDropper : public Component {
    TF_COMPONENT(WorldItemDropper, Component)
public:
    Ref<GameObject> leftPoint;  // left end of the drop zone, at the height items appear
    Ref<GameObject> rightPoint; // right end of the drop zone
    Ref<GameObject> goldDrop;   // pick-up templates
    Ref<GameObject> xpDrop;
    Ref<GameObject> medicDrop;
    float minTime = 0; // seconds between two drops
    float maxTime = 0;
    float fallSpeed = 1;    // downward impulse given to a dropped item
    float nextDropTime = 0; // seconds until the next drop

    void VisitFields(FieldVisitor& v) override;

    void Awake() override;
    void Update() override;
    // A drop of either kind, then the next waiting time.
    void Drop();
    // Creates one item from `item` at a random place of the zone and pushes it down.
    GameObject* DropItem(const GameObject& item);

private:
    float NextWait() const;
};

} // namespace tf::game
