#pragma once
// What the hero's guns ask of the enemies they aim at, in one place: whether a boss can be hit yet, and
// the stun of the electric gun's skill.
namespace eng {
class GameObject;
}

namespace game {

// True when the target belongs to a boss that cannot be hit yet (still in its entrance).
bool TargetShielded(const eng::GameObject& target);
// Stuns the enemy or boss that owns the target for `seconds`; false when no enemy owns it.
bool StunTarget(const eng::GameObject& target, float seconds);

} // namespace game
