#pragma once
// Pieces the regular enemy kinds share: the view they size their ranges by, and the shot from their own
// pool of projectiles.
#include "engine/core/Engine.h"

namespace game {

class EnemyBase;
class ObjectPooler;

namespace regular {

// Beyond this (three-dimensional) distance from the hero the shooters do nothing.
constexpr float kActivityCap = 30;
// Ranges measured in view widths.
constexpr float kShooterRangeInViews = 0.75f;
constexpr float kFlierRangeInViews = 1.0f / 3.0f;
// The chase point of the shooters and fliers sits this high over the hero.
constexpr float kChaseHeight = 4;
// Fliers come no higher than this below the screen's top edge to attack.
constexpr float kFlierCeiling = 2;
constexpr float kShotVolume = 0.5f;

// The width of the main camera's view in world units (0 without a camera).
float ViewWidth();
// The world height of the screen's top edge (+infinity without a camera).
float ScreenTop();
// A free projectile of the pool, or nullptr (no pool, or none free): the shot is then skipped.
eng::GameObject* TakeProjectile(ObjectPooler* pool, const char* tag);
// Activates a straight projectile at the spawn point with the shooter's damage and sends it along
// `direction` (a unit vector) at `speed`.
void FireStraight(eng::GameObject& projectile, const eng::Transform& spawn, int dmg, eng::Vector3 direction,
                  float speed);

// The standing shooters' frame step: they never move; in range they attack, out of range the wind-up
// starts again.
void StandingShooterFrameStep(EnemyBase& e);

// The fliers: the chase point over the hero's head, kept between the hero's height and a little under the
// screen's top edge (and on the plane z = 0 when `flat`).
void FlierFindTarget(EnemyBase& e, bool flat);
// The fliers' frame step: chase the point in the air, attack from it once low enough.
void FlierFrameStep(EnemyBase& e);
// The fliers' chase: straight at the chase point, moving the object itself.
void FlierMoveToTarget(EnemyBase& e);

} // namespace regular
} // namespace game
