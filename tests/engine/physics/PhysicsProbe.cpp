/*
 * Appends a record for each contact callback and then runs the test's hook, so the hook already
 * finds the current contact in hits.
 */
#include "PhysicsProbe.h"

#include "engine/physics/Collider2D.h"

namespace tf::test {

TF_DEFINE_COMPONENT(ContactProbe)

void ContactProbe::OnTriggerEnter2D(Collider2D& other) {
    hits.push_back({other.gameObject().name, true, Time::FrameCount(), world()->CurrentPhase(), {}});
    if (onTrigger) onTrigger(*this, other);
}

void ContactProbe::OnCollisionEnter2D(Collision2D& c) {
    hits.push_back({c.gameObject->name, false, Time::FrameCount(), world()->CurrentPhase(), c});
    if (onCollision) onCollision(*this, c);
}

// Counts trigger and collision records alike, matching by object name.
int ContactProbe::CountFrom(const std::string& name) const {
    int n = 0;
    for (const Hit& h : hits)
        n += h.other == name;
    return n;
}

} // namespace tf::test
