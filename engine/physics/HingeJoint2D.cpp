/*
 * Holds a hinge's settings and passes them to the physics world, which builds the Box2D joint.
 * Enabling registers the component, and disabling or destroying it removes it. Changes to the
 * body, the anchors or the collision flag drop the built joint so that it is made anew, while
 * limits are applied to the live joint.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PropertyField.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
// Null when there is no engine or no physics world, so cleanup during shutdown simply does
// nothing.
PhysicsWorld* FindWorld() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->FindService<PhysicsWorld>() : nullptr;
}
} // namespace

ENG_REGISTER_COMPONENT(HingeJoint2D, [](Fields<HingeJoint2D>& f) {
    f.Custom("connectedBody", [](HingeJoint2D& j, const Json& v, LoadContext& ctx, std::string& e) {
        return FieldCodec<Handle<Rigidbody2D>>::ReadInto(
            v, [target = &j](Handle<Rigidbody2D> h) { target->SetConnectedBody(h.Get()); }, ctx, e);
    });
    PropertyField(f, "anchor", &HingeJoint2D::SetAnchor);
    PropertyField(f, "connectedAnchor", &HingeJoint2D::SetConnectedAnchor);
    PropertyField(f, "autoConfigureConnectedAnchor", &HingeJoint2D::SetAutoConfigureConnectedAnchor);
    PropertyField(f, "useLimits", &HingeJoint2D::SetUseLimits);
    PropertyField(f, "limits", &HingeJoint2D::SetLimits);
    PropertyField(f, "enableCollision", &HingeJoint2D::SetEnableCollision);
});

HingeJoint2D::~HingeJoint2D() {
    // A negative slot_ means there is nothing to take out of the world.
    if (slot_ >= 0)
        if (PhysicsWorld* w = FindWorld()) w->RemoveJoint(*this);
}

void HingeJoint2D::OnEnable() { PhysicsWorld::Get().AddJoint(*this); }

void HingeJoint2D::OnDisable() {
    if (PhysicsWorld* w = FindWorld()) w->RemoveJoint(*this);
}

// The joint is made again at the next step, from the bodies' poses then.
void HingeJoint2D::Rebuild() {
    if (!joint_) return;
    if (PhysicsWorld* w = FindWorld()) w->DestroyJoint(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = Handle<Rigidbody2D>(body);
    // Tells a hinge that never had a body, pinned to the world, from one whose body is gone;
    // connected_ gives null in both cases.
    connectedSet_ = body != nullptr;
    Rebuild();
}

void HingeJoint2D::SetAnchor(Vector2 value) {
    anchor_ = value;
    Rebuild();
}
void HingeJoint2D::SetConnectedAnchor(Vector2 value) {
    connectedAnchor_ = value;
    Rebuild();
}
void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Rebuild();
}
void HingeJoint2D::SetEnableCollision(bool value) {
    enableCollision_ = value;
    Rebuild();
}
// No rebuild here, as a new joint would start counting its angle from zero again.
void HingeJoint2D::SetUseLimits(bool value) {
    useLimits_ = value;
    ApplyLimits();
}
void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
    limits_ = value;
    ApplyLimits();
}

void HingeJoint2D::ApplyLimits() {
    if (!joint_) return;
    auto* revolute = static_cast<b2RevoluteJoint*>(joint_);
    revolute->EnableLimit(useLimits_);
    // Box2D requires lower <= upper, so reversed limits are put in order: min 30 and max -45
    // become -45 to 30 degrees, about -0.785 to 0.524 radians.
    revolute->SetLimits(std::min(limits_.min, limits_.max) * kDeg2Rad, std::max(limits_.min, limits_.max) * kDeg2Rad);
}

float HingeJoint2D::jointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRad2Deg : 0.0f;
}

} // namespace eng
