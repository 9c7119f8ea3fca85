/*
 * Keeps a body's settings and mirrors them into a Box2D body while one exists. Setters for
 * settings store the value first and pass it on only when body_ is set, whereas velocities and
 * forces live in the Box2D body alone and are dropped without one. OnEnable and OnDisable register
 * with and leave PhysicsWorld, a friend that shares the private state. Changes of type, mass or
 * rotation lock end in ApplyMass, which puts the chosen mass back over Box2D's own.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PropertyField.h"

namespace eng {

namespace {

// The order must follow RigidbodyType2D, because the index of the matching name is cast to the
// enum: "Kinematic" gives 1.
const char* const kBodyTypes[] = {"Dynamic", "Kinematic", "Static"};
constexpr float kMinMass = 1e-4f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

ENG_REGISTER_COMPONENT(Rigidbody2D, [](Fields<Rigidbody2D>& f) {
    EnumPropertyField(f, "bodyType", &Rigidbody2D::SetBodyType, kBodyTypes);
    PropertyField(f, "mass", &Rigidbody2D::SetMass);
    PropertyField(f, "gravityScale", &Rigidbody2D::SetGravityScale);
    PropertyField(f, "drag", &Rigidbody2D::SetDrag);
    PropertyField(f, "angularDrag", &Rigidbody2D::SetAngularDrag);
    PropertyField(f, "freezeRotation", &Rigidbody2D::SetFreezeRotation);
    PropertyField(f, "simulated", &Rigidbody2D::SetSimulated);
});

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    // Box2D recomputes the mass from the shapes when the type changes, so ApplyMass has to come
    // after.
    body_->SetType(PhysicsWorld::BodyTypeOf(type));
    ApplyMass();
}

void Rigidbody2D::SetMass(float value) {
    // Zero and negative masses rise to 0.0001, while NaN or infinity becomes 1; Box2D would
    // replace a mass of zero or less by its own default.
    mass_ = std::isfinite(value) ? std::max(value, kMinMass) : 1.0f;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale_ = value;
    if (body_) {
        body_->SetGravityScale(value);
        // A sleeping body is not integrated, so the new gravity would have no effect until
        // something woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float value) {
    drag_ = std::max(0.0f, value);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation_ = value;
    if (!body_) return;
    body_->SetFixedRotation(value); // resets the mass data
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value) return;
    simulated_ = value;
    if (!body_) return;
    if (value) {
        // It comes back where the object is now, wherever code moved it meanwhile.
        Affine2 map = Affine2::OfTransform(transform());
        if (map.IsFinite()) {
            Pose2 pose = Pose2::Of(map);
            body_->SetTransform(ToB2(pose.position), pose.angle);
            synced_ = pose;
        }
    }
    // Enabling comes after the teleport, so the fixtures enter the broad phase at the new pose and
    // not at the old one.
    body_->SetEnabled(value);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (body_ && Finite(v)) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_ && std::isfinite(degreesPerSecond)) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Acts at the centre of mass, so it adds no spin, and wakes the body. Box2D ignores forces and
// impulses on bodies that are not dynamic.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || !Finite(force)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().eulerAngles().z; }

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!Finite(target)) return;
    if (!body_) {
        transform().SetPosition({target.x, target.y, transform().position().z});
        return;
    }
    hasMove_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    hasMoveRotation_ = true;
    moveRotationTarget_ = degrees;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Box2D weighs the shapes; the body is then scaled to its own mass, keeping the shapes' balance.
void Rigidbody2D::ApplyMass() {
    if (!body_ || leaving_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    // Starts again from the shapes' own weight; otherwise the data read below would be the mass
    // set by the last call.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float m = mass_;
    if (md.mass > 0) {
        float scale = m / md.mass;
        float c2 = b2Dot(md.center, md.center);
        float inertia = (md.I - md.mass * c2) * scale; // about the centre of mass
        // With rotation frozen the reset leaves no inertia, and SetMassData needs a positive one
        // for a body that can turn.
        if (!(inertia > 0)) inertia = m * 1e-3f;
        md.I = inertia + m * c2;
    } else {
        // No solid shape: turn like a small disc about the body's origin.
        md.center.SetZero();
        // A disc has I = m * r * r / 2, so this matches a radius of about 0.32.
        md.I = m * 0.05f;
    }
    md.mass = m;
    body_->SetMassData(&md);
}

} // namespace eng
