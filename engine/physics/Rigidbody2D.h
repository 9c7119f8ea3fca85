#pragma once
// A 2D rigid body: moves its object by the simulation and carries the colliders on it and its children.
// Moving the object's transform by code teleports the body at the next step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"

class b2Body;

namespace eng {

class Collider;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    ENG_COMPONENT(Rigidbody2D)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    void SetMass(float value);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);
    // A body out of the simulation neither moves nor touches anything, and queries miss its colliders.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    void SetVelocityX(float x) { SetVelocity({x, velocity().y}); }
    void SetVelocityY(float y) { SetVelocity({velocity().x, y}); }
    float angularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // A force acts over the next step; an impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    Vector2 position() const; // the body's position (the object's while not simulated)
    float rotation() const;   // degrees
    // Moves the body to a point over the next step, pushing what is in the way (kinematic platforms).
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool leaving_ = false;             // its body is being taken down
    std::vector<Collider*> colliders_; // colliders whose fixtures hang on it
    Pose2 synced_;                     // the transform pose the body last matched
    Affine2 stepMap_;                  // the object's world map as last read or written
    bool mapChanged_ = true;           // this step found the map changed by something else than the body
    int depth_ = 0;                    // parents above it, so parents are written before children
    bool hasMove_ = false;
    Vector2 moveTarget_;
    bool hasMoveRotation_ = false;
    float moveRotationTarget_ = 0;
    int slot_ = -1;
};

} // namespace eng
