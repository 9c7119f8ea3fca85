/*
 * Resolves the object and transform behind a collision's other side, preferring its body's object
 * over the collider's own.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

GameObject& Collision::gameObject() const { return rigidbody ? rigidbody->gameObject() : collider->gameObject(); }
Transform& Collision::transform() const { return gameObject().transform(); }

} // namespace eng
