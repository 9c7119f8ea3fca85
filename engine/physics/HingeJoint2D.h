#pragma once
// Pins the object's body to another body (or to the world) at an anchor, free to turn within limits.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

class b2Joint;

namespace eng {

class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0; // degrees
    float max = 0;
    static void Reflect(Fields<JointAngleLimits2D>& f) {
        f("min", &JointAngleLimits2D::min)("max", &JointAngleLimits2D::max);
    }
};

class HingeJoint2D : public Component {
    ENG_COMPONENT(HingeJoint2D)
public:
    ~HingeJoint2D() override;

    // The body it hangs from; none pins it to the world at the connected anchor.
    Rigidbody2D* connectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // The pin in the object's own space (its scale included).
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 value);
    // The pin in the connected object's space (world coordinates without a connected body).
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 value);
    // When on, the connected anchor is worked out so the pin sits where the object's anchor is now.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D value);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    // The angle turned since the joint was made, in degrees; 0 while it is not built.
    float jointAngle() const;
    bool isBuilt() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Rebuild();
    void ApplyLimits();

    Handle<Rigidbody2D> connected_;
    bool connectedSet_ = false; // a body was named: once it is gone the joint is not remade
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigure_ = true;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool enableCollision_ = false;

    b2Joint* joint_ = nullptr;
    int slot_ = -1;
};

} // namespace eng
