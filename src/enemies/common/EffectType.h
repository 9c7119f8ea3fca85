#pragma once
// The debuffs a boss skill or projectile puts on the hero; the hero's debuff controller matches each of
// its effects against this kind.

namespace game {

enum class EffectType { None = 0, Burn = 1, Stun = 2, Poison = 3, Electric = 4, Scary = 5, Push = 6 };

} // namespace game
