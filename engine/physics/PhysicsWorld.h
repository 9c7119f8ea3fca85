#pragma once
// The engine's 2D physics world (one per engine, engine.GetService<PhysicsWorld>()): a Box2D world
// stepped once per fixed step in the Physics stage. Each step: transforms moved by code teleport their
// bodies, changed shapes and layers are rebuilt, the world steps, bodies write their transforms, and the
// contacts of the step are delivered.
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeDef.h"

namespace eng {

class Collider;
class HingeJoint2D;
class Rigidbody2D;
enum class RigidbodyType2D;

class PhysicsWorld : public Engine::Service {
public:
    static constexpr float kDefaultGravityY = -9.81f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;
    // The running engine's world.
    static PhysicsWorld& Get();
    static b2BodyType BodyTypeOf(RigidbodyType2D type);

    // One simulation step, then the contacts' callbacks.
    void Step(float dt);

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    // Read from data/physics.json on first use.
    const CollisionMatrix& collisionMatrix();
    void IgnoreLayerCollision(int a, int b, bool ignore);

    b2World& box2d() { return world_; }
    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t contactPairCount() const { return contacts_.pairCount(); }

    // ---- used by the components
    b2Body* EnsureBody(Rigidbody2D& rb);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb, bool callbacks = true);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool callbacks = true);
    void RebuildShapes(Collider& c);
    void ApplyMaterial(Collider& c);
    void AddJoint(HingeJoint2D& j);
    void RemoveJoint(HingeJoint2D& j);
    void DestroyJoint(HingeJoint2D& j);
    void BuildJoint(HingeJoint2D& j);
    b2Body* groundBody() { return ground_; }
    // Re-reads every collider's layer against the matrix.
    void RefilterAll();
    // Buffers the queries reuse, so a query allocates nothing once warm (queries never nest).
    struct QueryScratch {
        std::vector<b2Fixture*> fixtures;
        std::vector<RaycastHit2D> hits;
        std::vector<Collider*> colliders;
    };
    QueryScratch& queryScratch() { return scratch_; }

private:
    class Filter : public b2ContactFilter {
    public:
        explicit Filter(PhysicsWorld& w) : world_(w) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        PhysicsWorld& world_;
    };
    class Goodbyes : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };

    void EnsureMatrix();
    void SyncIn(float dt);
    void SyncOut();
    void SyncCollider(Collider& c);
    void DestroyFixtures(Collider& c);
    void CreateFixtures(Collider& c, const Affine2& toBody);
    Rigidbody2D* FindCarrier(const Collider& c) const;

    b2World world_;
    b2Body* ground_ = nullptr;
    Filter filter_{*this};
    Goodbyes goodbyes_;
    ContactTracker contacts_;
    CollisionMatrix matrix_;
    bool matrixLoaded_ = false;
    int hookToken_ = 0;
    uint32_t nextSerial_ = 1;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<Rigidbody2D*> writeOrder_; // scratch
    std::vector<ShapeDef> shapes_;         // scratch
    QueryScratch scratch_;
    bool badPoseLogged_ = false;
    bool stepping_ = false;
};

} // namespace eng
