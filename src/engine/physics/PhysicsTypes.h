#pragma once
// Registers the physics component types under their data names (BoxCollider2D, Rigidbody2D, ...).

namespace tf {

void RegisterPhysicsTypes();

} // namespace tf
