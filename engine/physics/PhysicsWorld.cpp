#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// A transform moved by less than this is taken as unmoved (readback error of parented transforms).
constexpr float kPoseEpsilon = 1e-5f;
constexpr float kShapeEpsilon = 1e-5f;
// Smaller pieces would make Box2D's shapes degenerate.
constexpr float kMinPolygonArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;

// Drops points closer to the previous kept point than Box2D can tell apart.
void Weld(std::vector<b2Vec2>& pts, float minDistance) {
    std::vector<b2Vec2> out;
    for (const b2Vec2& p : pts) {
        bool close = false;
        for (const b2Vec2& q : out)
            if (b2DistanceSquared(p, q) < minDistance * minDistance) close = true;
        if (!close) out.push_back(p);
    }
    pts.swap(out);
}

// A world map seen from a body: the body's move and rotation undone.
Affine2 InBodyFrame(const b2Transform& xf, const Affine2& map) {
    auto undo = [&](Vector2 v) { return Vector2{xf.q.c * v.x + xf.q.s * v.y, -xf.q.s * v.x + xf.q.c * v.y}; };
    return {undo(map.ex), undo(map.ey), undo(map.t - FromB2(xf.p))};
}

float SignedArea(const std::vector<b2Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& p = pts[i];
        const b2Vec2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

} // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, kDefaultGravityY)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&contacts_);
    world_.SetDestructionListener(&goodbyes_);
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
    if (Engine* engine = Engine::TryGet())
        hookToken_ = engine->AddStageHook(FrameStage::Physics, [this] { Step(Engine::Get().clocks().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine* engine = Engine::TryGet(); engine && hookToken_) engine->RemoveStageHook(hookToken_);
    contacts_.Clear();
    // Components normally leave before the world goes; unhook any that did not so they never touch freed memory.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->attached_ = nullptr;
        c->body_ = c->ownBody_ = nullptr;
        c->fixtures_.clear();
        c->slot_ = -1;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->slot_ = -1;
    }
    for (HingeJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->slot_ = -1;
    }
    world_.SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().GetService<PhysicsWorld>(); }

b2BodyType PhysicsWorld::BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

Vector2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 g) { world_.SetGravity(ToB2(g)); }

// ---------------------------------------------------------------- layers

void PhysicsWorld::EnsureMatrix() {
    if (matrixLoaded_) return;
    matrixLoaded_ = true;
    Engine* engine = Engine::TryGet();
    if (!engine || engine->dataDir().empty()) return;
    std::string path = (std::filesystem::path(engine->dataDir()) / "physics.json").string();
    matrix_.LoadFile(path);
}

const CollisionMatrix& PhysicsWorld::collisionMatrix() {
    EnsureMatrix();
    return matrix_;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    EnsureMatrix();
    matrix_.SetIgnore(a, b, ignore);
    RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    for (Collider* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<Collider*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    return world_.matrix_.Collides(ca->filterLayer_, cb->filterLayer_);
}

void PhysicsWorld::Goodbyes::SayGoodbye(b2Joint* joint) {
    // A body went and took the joint with it; the component builds it again when it can.
    if (auto* j = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
}

// ---------------------------------------------------------------- bodies

b2Body* PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    Affine2 map = Affine2::OfTransform(rb.transform());
    Pose2 pose = map.IsFinite() ? Pose2::Of(map) : Pose2{};
    b2BodyDef def;
    def.type = BodyTypeOf(rb.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.world_ = this;
    rb.synced_ = pose;
    rb.stepMap_ = map;
    rb.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    rb.ApplyMass();
    return rb.body_;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    EnsureBody(rb);
    // Colliders enabled before this body (static until now, or carried by a parent's body) move onto it.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(false)) {
        if (c->world_ && c->attached_ != &rb && FindCarrier(*c) == &rb) {
            RemoveCollider(*c);
            AddCollider(*c);
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb, bool callbacks) {
    if (!rb.body_) return;
    rb.leaving_ = true;
    std::vector<Collider*> carried = rb.colliders_;
    for (Collider* c : carried)
        if (c->attached_ == &rb) RemoveCollider(*c, callbacks);
    world_.DestroyBody(rb.body_); // its joints go too and hear of it through SayGoodbye
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    rb.colliders_.clear();
    if (rb.slot_ >= 0) {
        auto slot = static_cast<size_t>(rb.slot_);
        bodies_[slot] = bodies_.back();
        bodies_[slot]->slot_ = rb.slot_;
        bodies_.pop_back();
        rb.slot_ = -1;
    }
    // Colliders still running stay in the world: on a body further up, or static.
    if (callbacks)
        for (Collider* c : carried)
            if (c->isActiveAndEnabled() && !c->world_) AddCollider(*c);
    rb.leaving_ = false;
}

Rigidbody2D* PhysicsWorld::FindCarrier(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->enabled() && !rb->leaving_) return rb;
    }
    return nullptr;
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = this;
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    c.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    c.filterLayer_ = c.gameObject().layer();
    if (Rigidbody2D* rb = FindCarrier(c)) {
        c.attached_ = rb;
        c.body_ = EnsureBody(*rb);
        rb->colliders_.push_back(&c);
    } else {
        Affine2 map = Affine2::OfTransform(c.transform());
        Pose2 pose = map.IsFinite() ? Pose2::Of(map) : Pose2{};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        c.ownBody_ = world_.CreateBody(&def);
        c.ownPose_ = pose;
        c.body_ = c.ownBody_;
    }
    c.shapeDirty_ = true;
    SyncCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool callbacks) {
    if (!c.world_) return;
    DestroyFixtures(c);
    if (c.ownBody_) world_.DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
    if (Rigidbody2D* rb = c.attached_) {
        std::erase(rb->colliders_, &c);
        rb->ApplyMass();
    }
    c.attached_ = nullptr;
    c.body_ = nullptr;
    if (c.slot_ >= 0) {
        auto slot = static_cast<size_t>(c.slot_);
        colliders_[slot] = colliders_.back();
        colliders_[slot]->slot_ = c.slot_;
        colliders_.pop_back();
        c.slot_ = -1;
    }
    c.world_ = nullptr;
    contacts_.NoteRemoved(&c);
    contacts_.EndContactsOf(c, callbacks);
}

void PhysicsWorld::RebuildShapes(Collider& c) {
    if (!c.world_) return;
    c.shapeDirty_ = true;
    SyncCollider(c);
}

void PhysicsWorld::ApplyMaterial(Collider& c) {
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(c.friction_);
        f->SetRestitution(c.bounciness_);
    }
    // Box2D mixes the two fixtures' values when a contact begins; running contacts take the new values here.
    if (c.body_)
        for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
}

void PhysicsWorld::SyncCollider(Collider& c) {
    if (!c.world_ || !c.body_) return;
    if (int layer = c.gameObject().layer(); layer != c.filterLayer_) {
        c.filterLayer_ = layer;
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    Rigidbody2D* rb = c.attached_;
    bool onBodyObject = rb && &rb->gameObject() == &c.gameObject();
    // On the body's own object the collider moves with the body: only a change of the object's map by
    // code (a scale, a mirror) can reshape it.
    if (stepping_ && onBodyObject && !rb->mapChanged_ && !c.shapeDirty_) return;
    // Inside a step the body's map was read a moment ago; outside one it may be old.
    Affine2 map = stepping_ && onBodyObject ? rb->stepMap_ : Affine2::OfTransform(c.transform());
    if (!map.IsFinite()) return;
    if (!rb) {
        // A static collider that did not move and did not change needs nothing (the common case).
        if (!c.shapeDirty_ && map.NearlyEquals(c.lastMap_, 0)) return;
        c.lastMap_ = map;
        Pose2 pose = Pose2::Of(map);
        if (!pose.NearlyEquals(c.ownPose_, kPoseEpsilon)) {
            c.ownBody_->SetTransform(ToB2(pose.position), pose.angle);
            c.ownPose_ = pose;
        }
    }
    Affine2 toBody = InBodyFrame(c.body_->GetTransform(), map);
    if (!c.shapeDirty_ && toBody.NearlyEquals(c.builtToBody_, kShapeEpsilon)) return;
    DestroyFixtures(c);
    CreateFixtures(c, toBody);
    if (rb) rb->ApplyMass();
}

void PhysicsWorld::DestroyFixtures(Collider& c) {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
}

void PhysicsWorld::CreateFixtures(Collider& c, const Affine2& toBody) {
    c.builtToBody_ = toBody;
    c.shapeDirty_ = false;
    shapes_.clear();
    c.BuildShapes(toBody, shapes_);

    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.density = c.isTrigger_ ? 0.0f : 1.0f; // triggers do not weigh; the body's mass is set on it anyway
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    };

    std::vector<b2Vec2> pts;
    for (const ShapeDef& s : shapes_) {
        pts.clear();
        for (Vector2 p : s.points) pts.push_back(ToB2(p));
        switch (s.kind) {
        case ShapeDef::Kind::Circle: {
            if (!(s.radius >= kMinRadius) || !std::isfinite(s.center.x) || !std::isfinite(s.center.y)) break;
            b2CircleShape circle;
            circle.m_p = ToB2(s.center);
            circle.m_radius = s.radius;
            add(circle);
            break;
        }
        case ShapeDef::Kind::Polygon: {
            Weld(pts, b2_linearSlop);
            if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || !(std::fabs(SignedArea(pts)) > kMinPolygonArea))
                break;
            b2PolygonShape polygon;
            polygon.Set(pts.data(), static_cast<int32>(pts.size()));
            add(polygon);
            break;
        }
        case ShapeDef::Kind::Chain: {
            // Consecutive points must be apart for Box2D's chains.
            std::vector<b2Vec2> chain;
            for (const b2Vec2& p : pts)
                if (chain.empty() || b2DistanceSquared(chain.back(), p) > 4 * b2_linearSlop * b2_linearSlop)
                    chain.push_back(p);
            if (chain.size() < 2) break;
            // A chain collides on one side only; two chains in opposite directions give a two-sided line
            // that bodies still slide along smoothly.
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1) std::reverse(chain.begin(), chain.end());
                size_t n = chain.size();
                b2Vec2 before = 2.0f * chain[0] - chain[1];
                b2Vec2 after = 2.0f * chain[n - 1] - chain[n - 2];
                b2ChainShape shape;
                shape.CreateChain(chain.data(), static_cast<int32>(n), before, after);
                add(shape);
            }
            break;
        }
        }
    }
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::AddJoint(HingeJoint2D& j) {
    if (j.slot_ >= 0) return;
    j.slot_ = static_cast<int>(joints_.size());
    joints_.push_back(&j);
}

void PhysicsWorld::RemoveJoint(HingeJoint2D& j) {
    DestroyJoint(j);
    if (j.slot_ < 0) return;
    auto slot = static_cast<size_t>(j.slot_);
    joints_[slot] = joints_.back();
    joints_[slot]->slot_ = j.slot_;
    joints_.pop_back();
    j.slot_ = -1;
}

void PhysicsWorld::DestroyJoint(HingeJoint2D& j) {
    if (j.joint_) world_.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
}

void PhysicsWorld::BuildJoint(HingeJoint2D& j) {
    if (j.joint_) return;
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    if (!own || !own->body_ || own->leaving_) return;
    b2Body* other = ground_;
    if (j.connectedSet_) {
        Rigidbody2D* rb = j.connected_.Get();
        if (!rb || !rb->body_ || rb->leaving_) return; // gone for good, or not in the world yet
        other = rb->body_;
    }
    if (other == own->body_) {
        Log::Error("HingeJoint2D on \"{}\" is connected to its own body; not built", j.name());
        return;
    }
    // Anchors are points of each object's own space (its scale included); Box2D wants them in body frames.
    auto objectToBody = [](Rigidbody2D* rb) {
        // Without a body the connected anchor is a world point.
        return rb ? InBodyFrame(rb->body_->GetTransform(), Affine2::OfTransform(rb->transform())) : Affine2{};
    };
    Affine2 ownMap = objectToBody(own);
    Affine2 otherMap = objectToBody(j.connectedSet_ ? j.connected_.Get() : nullptr);
    b2RevoluteJointDef def;
    def.bodyA = other;
    def.bodyB = own->body_;
    def.localAnchorB = ToB2(ownMap.Apply(j.anchor_));
    b2Vec2 pin = own->body_->GetWorldPoint(def.localAnchorB);
    def.localAnchorA = j.autoConfigure_ ? other->GetLocalPoint(pin) : ToB2(otherMap.Apply(j.connectedAnchor_));
    if (j.autoConfigure_) j.connectedAnchor_ = otherMap.Inverse().Apply(FromB2(def.localAnchorA));
    def.referenceAngle = own->body_->GetAngle() - other->GetAngle();
    def.enableLimit = j.useLimits_;
    def.lowerAngle = std::min(j.limits_.min, j.limits_.max) * kDeg2Rad;
    def.upperAngle = std::max(j.limits_.min, j.limits_.max) * kDeg2Rad;
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_.CreateJoint(&def);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::SyncIn(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        Affine2 map = Affine2::OfTransform(rb->transform());
        // Unchanged since the body last wrote it (or since the last step): nothing moved it.
        rb->mapChanged_ = !map.NearlyEquals(rb->stepMap_, 0);
        if (!rb->mapChanged_) continue;
        if (!map.IsFinite()) {
            if (!badPoseLogged_)
                Log::Error("Rigidbody2D on \"{}\": its transform is not a finite pose; the body stays where it was",
                           rb->name());
            badPoseLogged_ = true;
            rb->mapChanged_ = false;
            continue;
        }
        rb->stepMap_ = map;
        Pose2 pose = Pose2::Of(map);
        if (!pose.NearlyEquals(rb->synced_, kPoseEpsilon)) {
            // Moved by code (or carried by a moving parent): teleport.
            rb->body_->SetTransform(ToB2(pose.position), pose.angle);
            if (rb->bodyType_ != RigidbodyType2D::Static) rb->body_->SetAwake(true);
            rb->synced_ = pose;
        }
    }
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (HingeJoint2D* j : joints_)
        if (!j->joint_) BuildJoint(*j);
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->hasMove_ && dt > 0) body->SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(body->GetPosition())) / dt));
        if (rb->hasMoveRotation_ && dt > 0)
            body->SetAngularVelocity(AngleDelta(body->GetAngle(), rb->moveRotationTarget_ * kDeg2Rad) / dt);
        // A moving kinematic body wakes what rests on it, or sleeping riders would be left behind.
        if (rb->bodyType_ == RigidbodyType2D::Kinematic && body->IsAwake() &&
            (body->GetLinearVelocity().LengthSquared() > 0 || body->GetAngularVelocity() != 0))
            for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
                if (e->contact->IsTouching() && !e->other->IsAwake()) e->other->SetAwake(true);
    }
}

void PhysicsWorld::SyncOut() {
    // Parents first, so a child's world pose is written after its parent has moved: the moving bodies
    // depth by depth, each depth in body order (a sort would take a fresh buffer every step).
    int deepest = -1;
    for (Rigidbody2D* rb : bodies_) {
        rb->depth_ = -1; // not moving
        if (rb->bodyType_ == RigidbodyType2D::Static || !rb->body_->IsEnabled() || !rb->body_->IsAwake()) continue;
        rb->depth_ = 0;
        for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++rb->depth_;
        deepest = std::max(deepest, rb->depth_);
    }
    writeOrder_.clear();
    for (int depth = 0; depth <= deepest; ++depth)
        for (Rigidbody2D* rb : bodies_)
            if (rb->depth_ == depth) writeOrder_.push_back(rb);
    for (Rigidbody2D* rb : writeOrder_) {
        b2Vec2 p = rb->body_->GetPosition();
        float angle = rb->body_->GetAngle();
        Pose2 now{FromB2(p), angle};
        if (now.NearlyEquals(rb->synced_, 1e-6f)) continue;
        Transform& t = rb->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        float turn = AngleDelta(rb->synced_.angle, angle);
        if (std::fabs(turn) > 1e-7f)
            t.SetRotation(Quaternion::AngleAxis(turn * kRad2Deg, Vector3::Forward()) * t.rotation());
        rb->stepMap_ = Affine2::OfTransform(t);
        rb->synced_ = Pose2::Of(rb->stepMap_);
    }
}

void PhysicsWorld::Step(float dt) {
    EnsureMatrix();
    if (!(dt > 0)) return;
    struct Move {
        Rigidbody2D* rb;
        b2Vec2 velocity;
        float angular;
        bool linear, angularMove;
    };
    std::vector<Move> moves;
    for (Rigidbody2D* rb : bodies_)
        if (rb->hasMove_ || rb->hasMoveRotation_)
            moves.push_back({rb, rb->body_->GetLinearVelocity(), rb->body_->GetAngularVelocity(), rb->hasMove_,
                             rb->hasMoveRotation_});

    stepping_ = true;
    SyncIn(dt);
    stepping_ = false;
    world_.Step(dt, kVelocityIterations, kPositionIterations);

    // A move lasts one step: afterwards the body has the speed it had before.
    for (Move& m : moves) {
        if (m.linear) m.rb->body_->SetLinearVelocity(m.velocity);
        if (m.angularMove) m.rb->body_->SetAngularVelocity(m.angular);
        m.rb->hasMove_ = m.rb->hasMoveRotation_ = false;
    }
    SyncOut();
    contacts_.Update(world_);
}

} // namespace eng
