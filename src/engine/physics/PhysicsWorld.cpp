/*
 * Keeps a Box2D world in step with the game's transforms and reports its contacts to components. A
 * step pulls changes from the game objects into bodies, then fixtures, then masses, lets Box2D
 * advance, and writes the results back to the transforms. The contact callback only queues what it
 * saw; DeliverContacts is a separate call that runs the component handlers from that queue.
 * Queries run the same sync first, so they see transforms moved since the last step. Bodies and
 * colliders are held as raw pointers ordered by instance id, and they have to leave through
 * Unregister before they die.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tf {

namespace {

// Solver passes per step: more of them make stacks and joints stiffer and cost time in each step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Mass of kinematic bodies: large enough that contacts do not move them noticeably before the next teleport.
constexpr float kKinematicMass = 1.0e6f;
// Floor for a dynamic body's mass, because Box2D's SetMassData replaces a mass of 0 or less with
// 1.
constexpr float kMinMass = 1.0e-4f;
// Shape changes below this (world units) are not worth rewriting a fixture for.
constexpr float kShapeTolerance = 1.0e-5f;

bool IsDestroyPending(World&, const Component& c) {
    return c.IsDestroyPending();
}

// BuildFixture stores the address of a Collider2D reference, so the cast back must name exactly
// that type and not a derived one. The pointer stays good because unregistering a collider, which
// its destructor also does, destroys the fixture first.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Exact comparison is enough, since the stored value is a copy of what the transform returned
// earlier. A quaternion and its negation are the same rotation but count as different here, which
// costs only a needless teleport to the same angle.
bool SameRotation(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Writes a polygon into a Box2D shape. Box2D cannot hold slivers or points closer than its weld distance;
// a degenerate outline (for example a collider scaled to 0) becomes a tiny box at its centre.
void SetPolygon(b2PolygonShape& shape, const ColliderGeometry& g) {
    std::array<b2Vec2, ColliderGeometry::kMaxPoints> kept;
    int n = 0;
    Vec2 centre{};
    // Keeps the first of any points closer together than the slop, while the centre averages all
    // of them, dropped ones included.
    for (int i = 0; i < g.count; ++i) {
        Vec2 p = g.points[static_cast<size_t>(i)];
        centre += p;
        bool weld = false;
        for (int j = 0; j < n; ++j)
            if (b2DistanceSquared(kept[static_cast<size_t>(j)], ToB2(p)) < b2_linearSlop * b2_linearSlop)
                weld = true;
        if (!weld) kept[static_cast<size_t>(n++)] = ToB2(p);
    }
    if (g.count > 0) centre = centre / static_cast<float>(g.count);
    // The sum is twice the signed area, hence the 0.5 below. A mirrored object lists its corners
    // clockwise and gives a negative sum, so the absolute value is tested; b2PolygonShape::Set
    // builds its own hull and accepts either order. A 2 by 3 box sums to 12 or -12, an area of 6.
    float area = 0;
    for (int i = 0; i < n; ++i) {
        b2Vec2 a = kept[static_cast<size_t>(i)], b = kept[static_cast<size_t>((i + 1) % n)];
        area += a.x * b.y - a.y * b.x;
    }
    if (n >= 3 && std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop) {
        shape.Set(kept.data(), n);
    } else {
        shape.SetAsBox(b2_linearSlop, b2_linearSlop, ToB2(centre), 0);
    }
}

void SetCircle(b2CircleShape& shape, const ColliderGeometry& g) {
    shape.m_p = ToB2(g.centre);
    // A circle scaled to nothing keeps a tiny radius, as a collapsed polygon keeps a tiny box, so
    // the fixture still exists and can grow again in place.
    shape.m_radius = std::max(g.radius, b2_linearSlop);
}

// Box2D does not wake the neighbours of a static body that is teleported. Without this, a sleeping
// body that rested on it would stay hanging in the air.
void WakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

// Keeps the list sorted by instance id, so syncing and write-back run in an order that does not
// depend on when components were enabled.
template <class T> void InsertById(std::vector<T*>& v, T* item) {
    auto it = std::lower_bound(v.begin(), v.end(), item,
                               [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    v.insert(it, item);
}

} // namespace

// ----------------------------------------------------------------------------------------------- hooks

class PhysicsWorld::Hooks final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Hooks(PhysicsWorld& w) : w_(w) {}

    // Box2D asks this when it considers a new pair and again after a Refilter, so the answer must
    // depend only on state whose changes are followed by a refilter or a rebuild of the fixture.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        return a && b && w_.ShouldCollide(*a, *b);
    }

    // Runs inside b2World::Step: only records the contact.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        bool sensor = fa->IsSensor() || fb->IsSensor();
        Vec2 point{}, normal{};
        // Box2D's world normal points from fixture A to fixture B; DeliverToSide relies on that
        // when it flips the normal for side B.
        if (!sensor && contact->GetManifold()->pointCount > 0) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            int n = contact->GetManifold()->pointCount;
            for (int i = 0; i < n; ++i)
                point += FromB2(wm.points[i]);
            point = point / static_cast<float>(n);
            normal = FromB2(wm.normal);
        } else {
            // Triggers have no manifold: the middle of the overlap of the two boxes.
            const b2AABB& a = fa->GetAABB(0);
            const b2AABB& b = fb->GetAABB(0);
            // The overlap runs from the larger lower bound to the smaller upper bound: boxes
            // spanning x 0..2 and 1..5 overlap in 1..2, so the point gets x = 1.5. The normal is
            // only the direction from body A to body B, not a surface normal.
            b2Vec2 lo = b2Max(a.lowerBound, b.lowerBound), hi = b2Min(a.upperBound, b.upperBound);
            point = FromB2(0.5f * (lo + hi));
            normal = FromB2(fb->GetBody()->GetPosition() - fa->GetBody()->GetPosition());
            normal = normal.Normalized();
        }
        w_.BeginContact(fa, fb, sensor, point, normal);
    }

private:
    PhysicsWorld& w_;
};

// ---------------------------------------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))),
      hooks_(std::make_unique<Hooks>(*this)) {
    // Until a matrix is loaded or a pair is switched off, each layer collides with each other
    // layer and with itself.
    matrix_.fill(kAllLayers);
    b2_->SetContactFilter(hooks_.get());
    b2_->SetContactListener(hooks_.get());
    // Of finds the physics by walking the world's systems, so a collider's OnEnable can reach
    // Register only once this has run.
    world_.AddSystem(this);
    // Components that were enabled before the physics existed join now.
    for (Rigidbody2D* rb : world_.FindObjectsOfType<Rigidbody2D>())
        if (rb->IsActiveAndEnabled()) Register(*rb);
    for (Collider2D* c : world_.FindObjectsOfType<Collider2D>())
        if (c->IsActiveAndEnabled()) Register(*c);
}

// Clearing physics_ matters most: a component's later OnDisable or destructor calls Unregister
// through it and would otherwise reach a dead object. The generation goes up as it does for any
// removed shape.
PhysicsWorld::~PhysicsWorld() {
    world_.RemoveSystem(this);
    // The components outlive us: forget every Box2D pointer they hold; b2World frees the bodies.
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->carrier_ = nullptr;
        ++c->generation_;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

// Returns the first PhysicsWorld among the world's systems, or null. It is a linear search with a
// dynamic_cast per system, so keep the result when you need it repeatedly.
PhysicsWorld* PhysicsWorld::Of(const World& world) {
    for (WorldSystem* s : world.Systems())
        if (auto* p = dynamic_cast<PhysicsWorld*>(s)) return p;
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    World* w = World::Current();
    return w ? Of(*w) : nullptr;
}

// Box2D skips sleeping bodies, so without the wake-up a resting body would ignore the new gravity
// until something touched it.
void PhysicsWorld::SetGravity(Vec2 g) {
    b2_->SetGravity(ToB2(g));
    for (b2Body* b = b2_->GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(b2_->GetGravity());
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(b2_->GetBodyCount());
}

// --------------------------------------------------------------------------------------------- layers

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Warning("SetLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                     std::to_string(b));
        return;
    }
    // Both rows are written to keep the matrix symmetric: switching off layers 2 and 5 clears bit
    // 5 of row 2 and bit 2 of row 5. Because of that symmetry, comparing row a alone shows whether
    // anything changed, and an unchanged pair skips the refilter.
    uint32_t before = matrix_[static_cast<size_t>(a)];
    if (collide) {
        matrix_[static_cast<size_t>(a)] |= 1u << b;
        matrix_[static_cast<size_t>(b)] |= 1u << a;
    } else {
        matrix_[static_cast<size_t>(a)] &= ~(1u << b);
        matrix_[static_cast<size_t>(b)] &= ~(1u << a);
    }
    if (matrix_[static_cast<size_t>(a)] != before) RefilterAll();
}

// Layers outside 0..31 collide with nothing, which also keeps the shift within the width of the
// mask.
bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return (layer < 0 || layer >= kLayerCount) ? 0u : matrix_[static_cast<size_t>(layer)];
}

void PhysicsWorld::LoadLayerMatrix(const std::string& path) {
    LoadLayerMatrixJson(ReadJsonFile(path), path);
}

// Builds the whole matrix in a local array and assigns it at the end, so a DataError thrown
// anywhere on the way leaves the current matrix as it was. A successful load replaces the old
// matrix entirely; pairs that the document does not mention get the default, which is to collide
// when absent.
void PhysicsWorld::LoadLayerMatrixJson(const nlohmann::json& doc, const std::string& file) {
    using nlohmann::json;
    if (!doc.is_object()) throw DataError(file, "", "an object", DescribeJson(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k != "layers" && k != "default" && k != "ignore" && k != "collide")
            throw DataError(file, "/" + k, "one of layers, default, ignore, collide",
                            "unknown field \"" + k + "\"");
    }
    // Names have to be collected before the pairs are read, because layerOf looks them up. Two
    // names may share a number.
    std::unordered_map<std::string, int> names;
    if (doc.contains("layers")) {
        const json& l = doc["layers"];
        if (!l.is_object())
            throw DataError(file, "/layers", "an object of layer names to numbers", DescribeJson(l));
        for (auto it = l.begin(); it != l.end(); ++it) {
            const json& v = it.value();
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() >= kLayerCount)
                throw DataError(file, "/layers/" + it.key(), "a layer number 0..31", DescribeJson(v));
            names[it.key()] = v.get<int>();
        }
    }
    bool all = true;
    if (doc.contains("default")) {
        if (!doc["default"].is_boolean())
            throw DataError(file, "/default", "true or false", DescribeJson(doc["default"]));
        all = doc["default"].get<bool>();
    }
    std::array<uint32_t, kLayerCount> m;
    m.fill(all ? kAllLayers : 0u);
    // Accepts a number or a declared name, and throws with the path of the exact element, such as
    // /ignore/0/1 for the second layer of the first pair.
    auto layerOf = [&](const json& v, const std::string& path) {
        if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() < kLayerCount)
            return v.get<int>();
        if (v.is_string()) {
            auto it = names.find(v.get<std::string>());
            if (it != names.end()) return it->second;
        }
        throw DataError(file, path, "a layer number 0..31 or a name from \"layers\"", DescribeJson(v));
    };
    auto applyPairs = [&](const char* key, bool collide) {
        if (!doc.contains(key)) return;
        const json& pairs = doc[key];
        std::string base = std::string("/") + key;
        if (!pairs.is_array()) throw DataError(file, base, "an array of layer pairs", DescribeJson(pairs));
        for (size_t i = 0; i < pairs.size(); ++i) {
            const json& pr = pairs[i];
            std::string p = base + "/" + std::to_string(i);
            if (!pr.is_array() || pr.size() != 2)
                throw DataError(file, p, "a pair [layerA, layerB]", DescribeJson(pr));
            int a = layerOf(pr[0], p + "/0"), b = layerOf(pr[1], p + "/1");
            auto& ra = m[static_cast<size_t>(a)];
            auto& rb = m[static_cast<size_t>(b)];
            // Both directions are written, as in SetLayerCollision. With a and b equal, the two
            // writes hit the same bit, so [4, 4] controls whether layer 4 collides with itself.
            if (collide) {
                ra |= 1u << b;
                rb |= 1u << a;
            } else {
                ra &= ~(1u << b);
                rb &= ~(1u << a);
            }
        }
    };
    // The order decides conflicts: a pair listed under both keys ends up colliding, because
    // "collide" is applied last.
    applyPairs("ignore", false);
    applyPairs("collide", true);
    matrix_ = m;
    RefilterAll();
}

// Rejects in three steps: the layer matrix, then two colliders carried by the same rigidbody, then
// two colliders without any rigidbody where one object is below the other in the hierarchy. The
// last rule keeps a parent's and a child's own bodies from reporting each other. Siblings without
// a rigidbody are still allowed to meet.
bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    const GameObject& oa = a.gameObject();
    const GameObject& ob = b.gameObject();
    if (!GetLayerCollision(oa.layer(), ob.layer())) return false;
    if (a.carrier_ && a.carrier_ == b.carrier_) return false;
    if (!a.carrier_ && !b.carrier_ &&
        (oa.transform().IsChildOf(ob.transform()) || ob.transform().IsChildOf(oa.transform())))
        return false;
    return true;
}

// Refilter makes Box2D ask ShouldCollide again for existing contacts and look for new pairs. The
// effect shows in the next step, and waking the bodies makes sure that sleeping ones take part in
// it.
void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        if (c->fixture_) {
            c->fixture_->Refilter();
            if (c->fixture_->GetBody()->GetType() != b2_staticBody) c->fixture_->GetBody()->SetAwake(true);
        }
}

void PhysicsWorld::OnLayerChanged(GameObject& o) {
    std::vector<Collider2D*> cs;
    o.GetComponents<Collider2D>(cs);
    for (Collider2D* c : cs)
        if (c->physics_ == this && c->fixture_) {
            c->fixture_->Refilter();
            if (c->fixture_->GetBody()->GetType() != b2_staticBody) c->fixture_->GetBody()->SetAwake(true);
        }
}

// Only queued contacts are dropped. A batch that DeliverContacts is already working through sits
// in another buffer, where ContactStillValid filters each entry.
void PhysicsWorld::OnSceneUnloaded() {
    pending_.clear();
}

// ------------------------------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider2D& c) {
    if (c.physics_ == this) return;
    if (b2_->IsLocked()) {
        Log::Error("A collider was enabled while the physics world was stepping; it is ignored");
        return;
    }
    c.physics_ = this;
    c.carrier_ = nullptr;
    c.needsBuild_ = true;
    c.carrierResolved_ = false;
    c.invalidLogged_ = false;
    InsertById(colliders_, &c);
}

// Removes the shape at once, unlike Register, which defers building it. The generation is raised
// even if no fixture was built, so contacts queued before a disable and re-enable are not mistaken
// for current ones.
void PhysicsWorld::Unregister(Collider2D& c) {
    if (c.physics_ != this) return;
    RemoveFixture(c);
    ++c.generation_;
    c.physics_ = nullptr;
    c.carrier_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

// Unlike a collider's shape, the body is created at once. Colliders in the same hierarchy then
// forget their cached carrier, since this body may now be nearer than the one they use.
void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb.physics_ == this) return;
    if (b2_->IsLocked()) {
        Log::Error("A rigidbody was enabled while the physics world was stepping; it is ignored");
        return;
    }
    rb.physics_ = this;
    InsertById(bodies_, &rb);
    CreateBody(rb);
    ForgetCarriersBeside(rb);
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    // The fixtures have to go before the body: Box2D frees a body's fixtures along with it, which
    // would leave fixture_ dangling in each collider carried here. The colliders stay registered
    // and look for another carrier, or get a body of their own, at the next sync.
    for (Collider2D* c : colliders_)
        if (c->carrier_ == &rb) {
            RemoveFixture(*c);
            c->carrier_ = nullptr;
            c->needsBuild_ = true;
        }
    DestroyBody(rb);
    // DestroyBody has just saved the velocity for a rebuild. Clearing it afterwards makes a
    // rigidbody that is disabled and enabled again start at rest.
    rb.velocity_ = {};
    rb.angularVelocity_ = 0;
    rb.physics_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    ForgetCarriersBeside(rb);
}

// A new or departing body can change the carrier only of colliders in its own hierarchy, so
// matching the cached root is enough. Clearing the flag makes SyncCollider search again; if the
// search finds the same carrier, an existing fixture is kept.
void PhysicsWorld::ForgetCarriersBeside(const Rigidbody2D& rb) {
    const Transform* root = &rb.transform();
    while (root->parent())
        root = root->parent();
    for (Collider2D* c : colliders_)
        if (c->resolvedRoot_ == root) c->carrierResolved_ = false;
}

// Starts at the collider's own object and climbs to the root, so the nearest body wins. Only
// rigidbodies registered here count, which leaves out disabled ones because they unregister.
Rigidbody2D* PhysicsWorld::FindCarrier(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().FindComponent<Rigidbody2D>(
                [this](const Rigidbody2D& r) { return r.physics_ == this; }))
            return rb;
    return nullptr;
}

// ------------------------------------------------------------------------------------------- bodies

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    Affine2 w = Affine2::FromMat4(rb.transform().LocalToWorld());
    b2BodyDef def;
    // Kinematic rigidbodies are Box2D dynamic bodies as well, because Box2D's own kinematic type
    // makes no contacts with static or other kinematic bodies. Zero gravity and damping, fixed
    // rotation and a very large mass then keep them from being driven by the simulation.
    def.type = rb.bodyType == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    def.position = ToB2(w.t);
    def.angle = w.Angle();
    bool kinematic = rb.bodyType == RigidbodyType2D::Kinematic;
    def.gravityScale = kinematic ? 0.f : rb.gravityScale;
    def.linearDamping = kinematic ? 0.f : rb.linearDrag;
    def.angularDamping = kinematic ? 0.f : rb.angularDrag;
    def.fixedRotation = kinematic || rb.fixedRotation;
    def.enabled = rb.simulated;
    if (rb.bodyType != RigidbodyType2D::Static) {
        def.linearVelocity = ToB2(rb.velocity_);
        // Rigidbody2D holds angular velocity in degrees per second and Box2D in radians, so each
        // crossing between them converts: 90 becomes about 1.571.
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = b2_->CreateBody(&def);
    // The built values record what Box2D was told, so SyncBody can spot plain field writes by
    // comparison. The synced values do the same for the transform; without them the first sync
    // would take the body's starting place for a move.
    rb.builtType_ = rb.bodyType;
    rb.builtGravityScale_ = rb.gravityScale;
    rb.builtMass_ = rb.mass;
    rb.builtLinearDrag_ = rb.linearDrag;
    rb.builtAngularDrag_ = rb.angularDrag;
    rb.builtFixedRotation_ = rb.fixedRotation;
    rb.builtSimulated_ = rb.simulated;
    rb.massDirty_ = true;
    rb.syncedPosition_ = rb.transform().position();
    rb.syncedRotation_ = rb.transform().rotation();
    rb.syncedAngle_ = def.angle;
    ApplyMass(rb);
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // For a dynamic body Box2D holds the current velocity, so it is copied back for CreateBody to
    // use. For the other types velocity_ is kept as it is.
    if (rb.builtType_ == RigidbodyType2D::Dynamic) {
        rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
    }
    b2_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

// Scales the mass that Box2D derives from the shapes to the one the rigidbody asks for. All
// fixtures have density 1, so a 2 by 3 box starts at mass 6; with a target of 3, k is 0.5 and the
// rotational inertia is halved too. The centre of mass stays where the shapes put it. It has to
// run after fixtures change, because Box2D recomputes the mass itself then.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    float target = rb.builtType_ == RigidbodyType2D::Kinematic ? kKinematicMass : std::max(rb.mass, kMinMass);
    if (md.mass > 0) {
        float k = target / md.mass;
        md.mass = target;
        md.I *= k;
    } else {
        md.mass = target;
        md.center = b2Vec2_zero;
        md.I = target; // no shapes yet: a radius of gyration of one unit
    }
    body->SetMassData(&md);
}

// Brings the body up to date with the rigidbody's fields and then with its transform. A changed
// body type needs a new body, so the carried fixtures are removed first and marked for rebuilding;
// they keep their carrier_, and SyncCollider puts them on the new body later in the same sync.
void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    if (rb.bodyType != rb.builtType_) {
        for (Collider2D* c : colliders_)
            if (c->carrier_ == &rb) {
                RemoveFixture(*c);
                c->needsBuild_ = true;
            }
        DestroyBody(rb);
        CreateBody(rb);
    }
    b2Body* body = rb.body_;
    if (!body) return;
    bool kinematic = rb.builtType_ == RigidbodyType2D::Kinematic;
    if (!kinematic) {
        if (rb.gravityScale != rb.builtGravityScale_) {
            body->SetGravityScale(rb.gravityScale);
            body->SetAwake(true);
            rb.builtGravityScale_ = rb.gravityScale;
        }
        if (rb.linearDrag != rb.builtLinearDrag_) {
            body->SetLinearDamping(rb.linearDrag);
            rb.builtLinearDrag_ = rb.linearDrag;
        }
        if (rb.angularDrag != rb.builtAngularDrag_) {
            body->SetAngularDamping(rb.angularDrag);
            rb.builtAngularDrag_ = rb.angularDrag;
        }
        if (rb.fixedRotation != rb.builtFixedRotation_) {
            body->SetFixedRotation(rb.fixedRotation);
            rb.builtFixedRotation_ = rb.fixedRotation;
            // SetFixedRotation makes Box2D recompute the mass from the shapes, so the target mass
            // has to be applied again.
            rb.massDirty_ = true;
        }
    }
    if (rb.mass != rb.builtMass_) {
        rb.builtMass_ = rb.mass;
        rb.massDirty_ = true;
    }
    if (rb.simulated != rb.builtSimulated_) {
        body->SetEnabled(rb.simulated);
        rb.builtSimulated_ = rb.simulated;
    }

    Transform& t = rb.transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    // WriteBack stores the transform's own values after moving a dynamic body, so a difference
    // here means that something else has moved it since.
    bool moved = !(pos == rb.syncedPosition_) || !SameRotation(rot, rb.syncedRotation_);
    if (kinematic) {
        // Placed from the transform before every step; its own velocity only feeds contacts and the
        // write-back.
        float angle = moved ? Affine2::FromMat4(t.LocalToWorld()).Angle() : rb.syncedAngle_;
        // Done before each step even when nothing moved, which cancels any push that the last step
        // gave the body. The velocity goes in as well, so that contacts see a moving surface and
        // not one that jumps.
        body->SetTransform({pos.x, pos.y}, angle);
        body->SetLinearVelocity(ToB2(rb.velocity_));
        body->SetAngularVelocity(rb.angularVelocity_ * kDeg2Rad);
        body->SetAwake(true);
        rb.syncedPosition_ = pos;
        rb.syncedRotation_ = rot;
        rb.syncedAngle_ = angle;
        return;
    }
    if (!moved) return;
    // Game code moved the transform: teleport the body (its velocity is kept).
    float angle = Affine2::FromMat4(t.LocalToWorld()).Angle();
    body->SetTransform({pos.x, pos.y}, angle);
    // A static body cannot be woken, so the bodies in contact with it are woken instead.
    if (body->GetType() == b2_dynamicBody)
        body->SetAwake(true);
    else
        WakeTouching(body);
    rb.syncedPosition_ = pos;
    rb.syncedRotation_ = rot;
    rb.syncedAngle_ = angle;
}

// Copies the outcome of a step to the transform. A kinematic body is moved by its own velocity and
// not by what Box2D computed: at velocity (2, 0) and a dt of 0.02 it advances 0.04 along x. The
// synced values are left alone there, so the next SyncBody sees the move and places the body.
void PhysicsWorld::WriteBack(Rigidbody2D& rb, float dt) {
    b2Body* body = rb.body_;
    if (!body || !rb.builtSimulated_) return;
    Transform& t = rb.transform();
    if (rb.builtType_ == RigidbodyType2D::Kinematic) {
        if (rb.velocity_ == Vec2{} && rb.angularVelocity_ == 0) return;
        Vec3 p = t.position();
        t.SetPosition({p.x + rb.velocity_.x * dt, p.y + rb.velocity_.y * dt, p.z});
        if (rb.angularVelocity_ != 0)
            t.SetRotation(Quat::AngleAxis(rb.angularVelocity_ * dt, {0, 0, 1}) * t.rotation());
        return;
    }
    // Sleeping bodies have not moved, so their transforms are left untouched. Static bodies never
    // write back.
    if (rb.builtType_ != RigidbodyType2D::Dynamic || !body->IsAwake()) return;
    // Solver noise of a body at rest reads as exactly zero.
    b2Vec2 v = body->GetLinearVelocity();
    b2Vec2 snapped{Rigidbody2D::SnapToRest(v.x, Rigidbody2D::kRestSpeed),
                   Rigidbody2D::SnapToRest(v.y, Rigidbody2D::kRestSpeed)};
    if (snapped.x != v.x || snapped.y != v.y) body->SetLinearVelocity(snapped);
    float w = body->GetAngularVelocity();
    float ws = Rigidbody2D::SnapToRest(w, Rigidbody2D::kRestAngularSpeed);
    if (ws != w) body->SetAngularVelocity(ws);

    b2Vec2 p = body->GetPosition();
    float angle = body->GetAngle();
    Vec3 cur = t.position();
    // The z coordinate is kept, and the transform is written only when the position differs. The
    // angle goes in as a turn about the world z axis: from 0.5 to 0.6 radians turns the object by
    // about 5.73 degrees. Turning the existing rotation, not replacing it, preserves a tilt or a
    // mirroring half turn about y.
    if (p.x != cur.x || p.y != cur.y) t.SetPosition({p.x, p.y, cur.z});
    if (angle != rb.syncedAngle_)
        t.SetRotation(Quat::AngleAxis((angle - rb.syncedAngle_) * kRad2Deg, {0, 0, 1}) * t.rotation());
    rb.syncedAngle_ = angle;
    // Read back from the transform, because its stored value may differ by rounding from what was
    // set; comparing against the Box2D value could then look like a move in each sync.
    rb.syncedPosition_ = t.position();
    rb.syncedRotation_ = t.rotation();
}

// ----------------------------------------------------------------------------------------- colliders

void PhysicsWorld::RemoveFixture(Collider2D& c) {
    if (c.ownBody_) {
        b2_->DestroyBody(c.ownBody_); // frees its fixture too
    } else if (c.fixture_) {
        c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        if (c.carrier_) c.carrier_->massDirty_ = true;
    }
    if (c.fixture_ || c.ownBody_) ++c.generation_;
    c.fixture_ = nullptr;
    c.ownBody_ = nullptr;
    c.hasLastWorld_ = false;
}

void PhysicsWorld::BuildFixture(Collider2D& c, Rigidbody2D* carrier) {
    c.needsBuild_ = false;
    Affine2 world = c.ObjectToWorld();
    b2Body* body = nullptr;
    if (carrier) {
        body = carrier->body_;
        if (!body) return;
    } else {
        b2BodyDef def;
        // A solid without a rigidbody is static. A trigger is dynamic because Box2D makes no
        // contact between two static bodies, so a static trigger would miss static walls and other
        // static triggers.
        def.type = c.isTrigger ? b2_dynamicBody : b2_staticBody;
        def.position = ToB2(world.t);
        def.angle = world.Angle();
        def.gravityScale = 0;
        def.fixedRotation = true;
        body = b2_->CreateBody(&def);
    }
    // Maps the object's space to the world and from there into the body's frame. With the body at
    // (10, 0) unrotated and the object at (12, 1), the object's origin lands at (2, 1). The
    // inverse removes only the rotation and position, so scale and mirroring stay in the result
    // and shape the geometry.
    Affine2 toBody = Affine2::Pose(FromB2(body->GetPosition()), body->GetAngle()).InversePose() * world;
    ColliderGeometry g;
    if (!c.ComputeGeometry(toBody, g)) {
        // The new body is not yet stored in ownBody_, so RemoveFixture could not find it later; it
        // has to be destroyed here.
        if (!carrier) b2_->DestroyBody(body);
        if (!c.invalidLogged_) {
            Log::Error(c.Type().Name() + " on '" + c.gameObject().name +
                       "' has no valid shape; it collides with nothing");
            c.invalidLogged_ = true;
        }
        c.needsBuild_ = true; // try again once the fields change
        return;
    }
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fd;
    if (g.kind == ColliderGeometry::Kind::Circle) {
        SetCircle(circle, g);
        fd.shape = &circle;
    } else {
        SetPolygon(polygon, g);
        fd.shape = &polygon;
    }
    fd.isSensor = c.isTrigger;
    // The value cancels out, since ApplyMass rescales the total. What matters is that it is equal
    // for all fixtures, so each one weighs in by its area, triggers included.
    fd.density = 1;
    fd.friction = c.friction;
    fd.restitution = c.bounciness;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&fd);
    c.ownBody_ = carrier ? nullptr : body;
    c.carrier_ = carrier;
    c.applied_ = g;
    c.builtTrigger_ = c.isTrigger;
    c.builtFriction_ = c.friction;
    c.builtBounciness_ = c.bounciness;
    c.lastWorld_ = world;
    c.hasLastWorld_ = true;
    // Once a valid shape has been built, a later invalid one is logged again.
    c.invalidLogged_ = false;
    if (carrier) {
        carrier->massDirty_ = true;
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
    }
}

// Works from the largest change to the smallest: a new carrier, a switch between trigger and
// solid, a pending build, surface values, placement, and last the shape itself. The early steps
// only mark the collider for building, so that several changes in one frame lead to a single
// rebuild.
void PhysicsWorld::SyncCollider(Collider2D& c) {
    const Transform& tr = c.transform();
    const void* parent = tr.parent();
    const Transform* root = &tr;
    while (root->parent())
        root = root->parent();
    // The search up the hierarchy is repeated only when the parent or the root changes, or when a
    // rigidbody in the hierarchy comes or goes. The stored addresses are compared and never
    // dereferenced.
    if (!c.carrierResolved_ || parent != c.resolvedParent_ || root != c.resolvedRoot_) {
        c.carrierResolved_ = true;
        c.resolvedParent_ = parent;
        c.resolvedRoot_ = root;
        Rigidbody2D* want = FindCarrier(c);
        if (want != c.carrier_ || (!c.fixture_ && !c.needsBuild_)) {
            RemoveFixture(c);
            c.carrier_ = want;
            c.needsBuild_ = true;
        }
    }
    if (c.fixture_ && c.isTrigger != c.builtTrigger_) {
        // A body of its own changes kind (dynamic for triggers, static for solids): rebuild.
        RemoveFixture(c);
        c.needsBuild_ = true;
    }
    if (c.needsBuild_) {
        // Any older fixture has to go first, since BuildFixture overwrites the pointers without
        // freeing what they refer to.
        RemoveFixture(c);
        BuildFixture(c, c.carrier_);
        return;
    }
    if (!c.fixture_) return;
    if (c.friction != c.builtFriction_ || c.bounciness != c.builtBounciness_) {
        // Box2D mixes friction and restitution when a contact is created, so the new values count
        // for contacts that begin after this.
        c.fixture_->SetFriction(c.friction);
        c.fixture_->SetRestitution(c.bounciness);
        c.builtFriction_ = c.friction;
        c.builtBounciness_ = c.bounciness;
    }

    b2Body* body = c.fixture_->GetBody();
    Affine2 world = c.ObjectToWorld();
    bool moved = !c.hasLastWorld_ || !(world == c.lastWorld_);
    // Only a body of the collider's own follows the transform here; a carried collider moves with
    // its rigidbody, which SyncBody has already placed. The velocities are zeroed because the
    // transform alone is meant to move this body.
    if (c.ownBody_ && moved) {
        body->SetTransform(ToB2(world.t), world.Angle());
        if (body->GetType() == b2_dynamicBody) {
            body->SetLinearVelocity(b2Vec2_zero);
            body->SetAngularVelocity(0);
            body->SetAwake(true);
        } else {
            WakeTouching(body);
        }
    }
    c.lastWorld_ = world;
    c.hasLastWorld_ = true;

    // Moving or turning an own body cancels out here and leaves the geometry the same up to
    // rounding, which the tolerance below absorbs. For a carried collider, the result also changes
    // when the object moves relative to its rigidbody.
    Affine2 toBody = Affine2::Pose(FromB2(body->GetPosition()), body->GetAngle()).InversePose() * world;
    ColliderGeometry g;
    if (!c.ComputeGeometry(toBody, g)) {
        RemoveFixture(c);
        BuildFixture(c, c.carrier_); // logs the problem once
        return;
    }
    if (g.Near(c.applied_, kShapeTolerance)) return;
    // Scale, offset, size or placement on the rigidbody changed: rewrite the shape in place, so contacts that
    // already touch stay (no second enter).
    b2Shape* s = c.fixture_->GetShape();
    if (g.kind == ColliderGeometry::Kind::Circle && s->GetType() == b2Shape::e_circle) {
        SetCircle(*static_cast<b2CircleShape*>(s), g);
    } else if (g.kind == ColliderGeometry::Kind::Polygon && s->GetType() == b2Shape::e_polygon) {
        SetPolygon(*static_cast<b2PolygonShape*>(s), g);
    } else {
        // The collider now reports a different kind of shape, and a Box2D shape cannot change its
        // type in place.
        RemoveFixture(c);
        BuildFixture(c, c.carrier_);
        return;
    }
    c.applied_ = g;
    body->SetTransform(body->GetPosition(), body->GetAngle()); // refreshes the broad-phase box
    if (c.carrier_) c.carrier_->massDirty_ = true;
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

// The three passes depend on each other: fixtures are computed in the frame of their body, so the
// bodies must be placed first, and the masses come last because they are derived from the finished
// fixtures. It does nothing during a step, when Box2D forbids such changes.
void PhysicsWorld::SyncTransforms() {
    if (b2_->IsLocked()) return;
    for (Rigidbody2D* rb : bodies_)
        SyncBody(*rb);
    for (Collider2D* c : colliders_)
        SyncCollider(*c);
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_) ApplyMass(*rb);
}

// ------------------------------------------------------------------------------------------ stepping

void PhysicsWorld::PhysicsStep(float dt) {
    if (dt <= 0) return;
    SyncTransforms();
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_)
        WriteBack(*rb, dt);
}

void PhysicsWorld::BeginContact(b2Fixture* fa, b2Fixture* fb, bool sensor, Vec2 point, Vec2 normal) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    // Copies everything that may be gone or changed by delivery. The velocities are read now
    // because the solver may alter them during the step, and the generations let ContactStillValid
    // notice that a shape was removed in between.
    PendingContact p{RefBase(a),
                     RefBase(b),
                     a->generation_,
                     b->generation_,
                     sensor,
                     point,
                     normal,
                     FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(point))),
                     FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(point)))};
    pending_.push_back(std::move(p));
}

// Both colliders must still exist, belong to this world, have the shape they had when they
// touched, be active and not be waiting for destruction. The generation catches a collider that
// was disabled and enabled again, which would pass the other tests.
bool PhysicsWorld::ContactStillValid(const PendingContact& p) const {
    auto* a = static_cast<Collider2D*>(p.a.GetObject());
    auto* b = static_cast<Collider2D*>(p.b.GetObject());
    if (!a || !b) return false;
    if (a->physics_ != this || b->physics_ != this) return false;
    if (a->generation_ != p.generationA || b->generation_ != p.generationB) return false;
    if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return false;
    return !IsDestroyPending(world_, *a) && !IsDestroyPending(world_, *b);
}

void PhysicsWorld::DeliverToSide(Collider2D& self, Collider2D& other, const PendingContact& p, bool selfIsA) {
    // The collider's own object hears about the contact first, then the object of the rigidbody
    // that carries it, if that is a different one. Objects between the two in the hierarchy get no
    // call.
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (self.carrier_ && &self.carrier_->gameObject() != receivers[0])
        receivers[1] = &self.carrier_->gameObject();
    RefBase selfRef(&self), otherRef(&other);

    Collision2D col;
    if (!p.sensor) {
        col.collider = &other;
        col.ownCollider = &self;
        col.rigidbody = other.carrier_;
        col.gameObject = &other.gameObject();
        col.transform = &other.transform();
        col.root = &other.transform().root();
        col.layer = other.gameObject().layer();
        // Always the other side minus this one: with A at (3, 0) and B at (1, 0), A receives (-2,
        // 0) and B receives (2, 0).
        col.relativeVelocity = selfIsA ? p.velocityB - p.velocityA : p.velocityA - p.velocityB;
        col.point = p.point;
        col.normal = selfIsA ? p.normal : -p.normal;
    }
    // Reused between contacts (DeliverContacts never runs inside itself): no allocation per contact.
    std::vector<Component*>& comps = deliverComps_;
    std::vector<RefBase>& refs = deliverRefs_;
    for (GameObject* o : receivers) {
        if (!o || !o->activeInHierarchy()) continue;
        comps.clear();
        refs.clear();
        o->GetComponents<Component>(comps);
        // Handlers may add, remove or destroy components, so the list is fixed as references
        // before the first call. Each is resolved and checked again just before its turn, and
        // components added by a handler do not get this contact.
        for (Component* c : comps)
            refs.emplace_back(c);
        for (RefBase& r : refs) {
            // The colliders themselves must still exist (a handler may destroy them outright).
            if (!selfRef.GetObject() || !otherRef.GetObject()) return;
            auto* c = static_cast<Component*>(r.GetObject());
            if (!c || !c->enabled() || !c->HasGameObject() || !c->gameObject().activeInHierarchy()) continue;
            if (p.sensor)
                c->OnTriggerEnter2D(other);
            else
                c->OnCollisionEnter2D(col);
        }
    }
}

void PhysicsWorld::DeliverContacts() {
    // A handler that ends up calling this again returns at once, because the shared buffers are in
    // use. Contacts queued while handlers run go to the fresh pending_ list and wait for the next
    // call.
    if (pending_.empty() || delivering_) return;
    delivering_ = true;
    // The batch and the pending list trade buffers each frame, so neither is allocated again.
    std::vector<PendingContact>& batch = deliverBatch_;
    batch.clear();
    batch.swap(pending_);
    for (const PendingContact& p : batch) {
        // Checked once per contact: a collider disabled or destroyed by an earlier contact's handler drops
        // it.
        if (!ContactStillValid(p)) continue;
        auto* a = static_cast<Collider2D*>(p.a.GetObject());
        auto* b = static_cast<Collider2D*>(p.b.GetObject());
        DeliverToSide(*a, *b, p, true);
        // Looked up again because the first side's handlers may have destroyed either collider.
        // Only existence is tested here, so merely disabling a collider in a handler does not
        // cancel the call to the other side.
        a = static_cast<Collider2D*>(p.a.GetObject());
        b = static_cast<Collider2D*>(p.b.GetObject());
        if (!a || !b) continue;
        DeliverToSide(*b, *a, p, false);
    }
    // Empties the buffers but keeps their capacity, so no references to components are held
    // between calls.
    batch.clear();
    deliverComps_.clear();
    deliverRefs_.clear();
    delivering_ = false;
}

// -------------------------------------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsWorld::Sorted(std::vector<Collider2D*> hits) const {
    // Box2D reports fixtures in the order of its internal tree. Sorting by instance id makes the
    // results repeatable, and makes the single-result queries return the lowest id.
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    return hits;
}

namespace {
template <class Fn> class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(Fn fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* f) override { return fn_(f); }

private:
    Fn fn_;
};
} // namespace

// Returns colliders on the layers in the mask, triggers included; a mask of 5 selects layers 0 and
// 2. The box query is only a coarse filter, as Box2D enlarges its stored boxes, so each candidate
// gets an exact overlap test. The callback returns true in each case, because false would end the
// search early.
std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t mask) {
    SyncTransforms();
    std::vector<Collider2D*> hits;
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = std::max(radius, 0.f);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    box.lowerBound = ToB2(centre - Vec2{radius, radius});
    box.upperBound = ToB2(centre + Vec2{radius, radius});
    QueryCallback cb([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || !((mask >> c->gameObject().layer()) & 1u)) return true;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
        if (IsDestroyPending(world_, *c)) return true;
        hits.push_back(c);
        return true;
    });
    b2_->QueryAABB(&cb, box);
    return Sorted(std::move(hits));
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, uint32_t mask) {
    auto all = OverlapCircleAll(centre, radius, mask);
    return all.empty() ? nullptr : all.front();
}

// Follows the same pattern as OverlapCircleAll, with a tiny box around the point for the coarse
// search and TestPoint for the exact answer.
std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t mask) {
    SyncTransforms();
    std::vector<Collider2D*> hits;
    b2AABB box;
    box.lowerBound = ToB2(point - Vec2{b2_epsilon, b2_epsilon});
    box.upperBound = ToB2(point + Vec2{b2_epsilon, b2_epsilon});
    QueryCallback cb([&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || !((mask >> c->gameObject().layer()) & 1u)) return true;
        if (!f->TestPoint(ToB2(point)) || IsDestroyPending(world_, *c)) return true;
        hits.push_back(c);
        return true;
    });
    b2_->QueryAABB(&cb, box);
    return Sorted(std::move(hits));
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  uint32_t mask) {
    Vec2 dir = direction.Normalized();
    // Also refuses a NaN distance. Box2D requires a ray of positive length.
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    SyncTransforms();
    class Callback final : public b2RayCastCallback {
    public:
        Callback(PhysicsWorld& w, uint32_t m) : w_(w), mask_(m) {}
        // The return value steers Box2D: -1 ignores this fixture and leaves the ray as it is,
        // while a fraction shortens the ray to that point, so later reports can only be as near or
        // nearer. That is why the last accepted hit is the closest one.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !((mask_ >> c->gameObject().layer()) & 1u) || IsDestroyPending(w_.world(), *c))
                return -1;
            // Equal fractions: the older collider wins, so results do not depend on tree order.
            if (hit.collider && fraction == hit.fraction && hit.collider->InstanceId() < c->InstanceId())
                return fraction;
            hit.collider = c;
            hit.point = FromB2(point);
            hit.normal = FromB2(normal);
            hit.fraction = fraction;
            return fraction;
        }
        RaycastHit2D hit;

    private:
        PhysicsWorld& w_;
        uint32_t mask_;
    };
    Callback cb(*this, mask);
    b2_->RayCast(&cb, ToB2(origin), ToB2(origin + dir * distance));
    if (!cb.hit.collider) return std::nullopt;
    // The fraction is relative to the full ray, whose direction has unit length: 0.25 of a
    // distance of 8 is 2 world units.
    cb.hit.distance = cb.hit.fraction * distance;
    return cb.hit;
}

} // namespace tf

// Box2D times every step for its profile (b2World::GetProfile), two clock reads per phase, which nothing
// here reads: about a tenth of a headless frame. The library calls its timer through the dynamic linker, so
// these definitions in the program take the place of the library's own and the step reads no clock. (A
// Box2D built into the program with these would do the same, as the web build's static one does; there the
// timer has no members.)
#if defined(__linux__) || defined(__APPLE__)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
#else
b2Timer::b2Timer() {}
#endif
void b2Timer::Reset() {}
// With this, all durations that Box2D measures through b2Timer read as 0, including those in its
// profile.
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
