#pragma once
// PhysicsWorld: the 2D physics of one World (Box2D underneath), hooked into the frame as a WorldSystem.
//
// Each frame (see World.h): PhysicsStep syncs every body from its transform, steps the simulation and writes
// the dynamic bodies back to their transforms; DeliverContacts then hands the contacts that began in the step
// to the components of both sides. Nothing touches the simulation while it steps, so contact handlers may
// create, destroy, disable and reparent freely. A contact whose collider was disabled or destroyed earlier in
// the same delivery is dropped.
//
// Layers: 32 object layers and a symmetric collision matrix (everything collides by default). The filter
// reads the objects' layers when a pair first meets; changing an object's layer re-filters its colliders.
// Colliders of one compound never meet: two colliders on the same rigidbody, or, without rigidbodies, on the
// same object or on an object and its descendant.
//
// Queries sync bodies from transforms first, include triggers, skip disabled colliders and return colliders
// in creation order.
//
// Destroy the PhysicsWorld before its World (declare it after the World).
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace tf {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public WorldSystem {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of World::Current(), or of a given World; null if it has none.
    static PhysicsWorld* Current();
    static PhysicsWorld* Of(const World& world);
    World& world() const { return world_; }

    // World units per second squared; default (0, -9.81).
    void SetGravity(Vec2 gravity);
    Vec2 gravity() const;

    // --- Layer collision matrix ---------------------------------------------------------------------
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;
    // Bit b set: `layer` collides with layer b.
    uint32_t LayerCollisionMask(int layer) const;
    // Replaces the matrix from a JSON file:
    //   {"layers": {"Units": 8, "Projectiles": 9},    optional names for the entries below
    //    "default": true,                             optional: the value of every unlisted pair
    //    "ignore":  [["Units", "Units"], [9, 10]],     pairs that do not collide
    //    "collide": [["Units", "Projectiles"]]}        pairs that do (applied after "ignore")
    // Throws DataError naming the file and the field; a file that fails changes nothing.
    void LoadLayerMatrix(const std::string& path);
    void LoadLayerMatrixJson(const nlohmann::json& doc, const std::string& fileName);

    // --- Queries (sync from transforms first) -------------------------------------------------------
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    // Nearest hit along `direction` within `distance` (triggers included).
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        uint32_t layerMask = kAllLayers);

    // Places every body from its transform and applies changed fields. Steps and queries call it.
    void SyncTransforms();

    // --- WorldSystem ---------------------------------------------------------------------------------
    void PhysicsStep(float dt) override;
    void DeliverContacts() override;
    void OnLayerChanged(GameObject& o) override;
    void OnSceneUnloaded() override;

    // Introspection for tests and benchmarks.
    size_t BodyCount() const;
    size_t PendingContactCount() const { return pending_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

    // --- Used by the components --------------------------------------------------------------------
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    // The nearest registered rigidbody on the collider's object or its parents.
    Rigidbody2D* FindCarrier(const Collider2D& c) const;
    // A rigidbody came or went: the colliders that may ride on it (those in its tree: a body carries only the
    // colliders under it) look for their carrier again at the next sync, the others keep theirs.
    void ForgetCarriersBeside(const Rigidbody2D& rb);
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

private:
    class Hooks; // Box2D filter and listener
    friend class Hooks;
    struct PendingContact {
        RefBase a, b; // Collider2D
        uint32_t generationA, generationB;
        bool sensor;
        Vec2 point, normal; // normal from a towards b
        Vec2 velocityA, velocityB;
    };

    void BeginContact(b2Fixture* fa, b2Fixture* fb, bool sensor, Vec2 point, Vec2 normal);
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void BuildFixture(Collider2D& c, Rigidbody2D* carrier);
    void RemoveFixture(Collider2D& c);
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);
    void WriteBack(Rigidbody2D& rb, float dt);
    void RefilterAll();
    bool ContactStillValid(const PendingContact& p) const;
    void DeliverToSide(Collider2D& self, Collider2D& other, const PendingContact& p, bool selfIsA);
    std::vector<Collider2D*> Sorted(std::vector<Collider2D*> hits) const;

    World& world_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<Hooks> hooks_;
    std::array<uint32_t, kLayerCount> matrix_;
    std::vector<Collider2D*> colliders_;       // registered, by InstanceId
    std::vector<Rigidbody2D*> bodies_;         // registered, by InstanceId
    std::vector<PendingContact> pending_;      // began during the last step
    std::vector<PendingContact> deliverBatch_; // DeliverContacts' scratch, kept for its buffers
    std::vector<Component*> deliverComps_;
    std::vector<RefBase> deliverRefs_;
    bool stepping_ = false;
    bool delivering_ = false;
};

} // namespace tf
