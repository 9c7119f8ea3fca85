#pragma once
// Small direction helpers shared by the hero's guns, grenade and projectiles.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Object;
class ParticleSystem;
class Transform;
} // namespace eng

namespace game::shot {

// The 3-D direction of `v`, or zero when it is too short to have one.
eng::Vector3 DirectionOf(eng::Vector3 v);
// `v` turned by `degrees` about the world z axis (counter-clockwise from +x toward +y).
eng::Vector3 RotateAboutZ(eng::Vector3 v, float degrees);
// The x and y of `v` as a unit vector of the x-y plane (zero when there is no such direction).
eng::Vector2 PlanarDirection(eng::Vector3 v);
// Distance in the x-y plane.
float PlanarDistance(eng::Vector3 a, eng::Vector3 b);
// Turns an object so that its right axis points along `dir` in the x-y plane.
void PointRightAxis(eng::Transform& t, eng::Vector3 dir);
// Shows an effect's object and plays it.
void ShowAndPlay(eng::ParticleSystem* fx);
// Hides a skill's effect object once the skill has run its seconds, on the unscaled clock; the call ends
// with its owner.
void HideAfter(eng::GameObject* fx, float seconds, const eng::Object* owner);

} // namespace game::shot
