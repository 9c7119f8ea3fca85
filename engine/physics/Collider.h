#pragma once
// Base of the 2D collider components: a shape on the object's body (or a static one of its own),
// solid or trigger, with friction and bounciness. Shape changes take effect at once.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/PropertyField.h"
#include "engine/physics/ShapeDef.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    float friction() const { return friction_; }
    void SetFriction(float value);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);

    // The body carrying this collider: the first enabled one on the object or its parents.
    Rigidbody2D* attachedRigidbody() const;
    // The world box around the collider; an empty box at the object when it is not simulated.
    Rect bounds() const;
    // The point of the collider nearest to `point` (the point itself when it lies inside).
    Vector2 ClosestPoint(Vector2 point) const;
    // True when the point lies inside the collider.
    bool OverlapPoint(Vector2 point) const;
    // The separation from another collider.
    ColliderDistance2D Distance(const Collider& other) const;
    // True while the collider takes part in the simulation (enabled on an active object).
    bool simulated() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // Internal, for the physics module: the Box2D fixtures and body, and the creation order.
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    b2Body* box2dBody() const { return body_; }
    uint32_t serial() const { return serial_; }

    // Registers the fields every collider has: "isTrigger", "offset", "friction", "bounciness".
    template <class T> static void ReflectCollider(Fields<T>& f) {
        PropertyField(f, "isTrigger", &Collider::SetIsTrigger);
        PropertyField(f, "offset", &Collider::SetOffset);
        PropertyField(f, "friction", &Collider::SetFriction);
        PropertyField(f, "bounciness", &Collider::SetBounciness);
    }

protected:
    // Appends the collider's outline, mapped into the body's frame by `toBody`.
    virtual void BuildShapes(const Affine2& toBody, std::vector<ShapeDef>& out) const = 0;
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    PhysicsWorld* world_ = nullptr;   // set while in the simulation
    Rigidbody2D* attached_ = nullptr; // the body carrying it, null when static
    b2Body* body_ = nullptr;          // the Box2D body its fixtures hang on
    b2Body* ownBody_ = nullptr;       // its own static body when no rigid body carries it
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtToBody_; // the map its fixtures were built with
    Pose2 ownPose_;       // the pose last given to ownBody_
    Affine2 lastMap_;     // the world map a static collider last had
    bool shapeDirty_ = true;
    int filterLayer_ = 0; // the layer its contacts were filtered with
    uint32_t serial_ = 0; // creation order, for deterministic contact order
    int slot_ = -1;       // index in the world's collider list
};

} // namespace eng
