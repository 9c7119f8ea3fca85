/*
 * The weight adds its own hinge at run time and ties it to the link it is given, so each call adds
 * another joint.
 */
#include "gameplay/world/Weight.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENG_REGISTER_COMPONENT(Weight, [](eng::Fields<Weight>& f) {
    f("distanceFromChainEnd", &Weight::distanceFromChainEnd);
    f("connectPoint", &Weight::connectPoint);
});

void Weight::ConnectRopeEnd(eng::Rigidbody2D& endRB, const eng::Transform& _connectPoint) {
    auto* joint = gameObject().AddComponent<eng::HingeJoint2D>();
    // Turned off so that the connected anchor set below holds instead of one worked out by the
    // engine.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(&endRB);
    const eng::Vector3 local = _connectPoint.localPosition();
    joint->SetAnchor({local.x, local.y});
    joint->SetConnectedAnchor({0, -distanceFromChainEnd});
}

} // namespace game
