#pragma once
// The base of the hero's gun, on the hero model the level set-up puts under the hero body. It owns what
// the eight gun kinds share: the magazine and its reload, the fire-rate gate, the skill cooldown, the
// visible targets and the choice of the current one, and the turning of input (HUD buttons, the J and K
// keys, auto-fire) into shots and skills. Each kind supplies the shot (Attack) and the skill (Skill).
// Ammunition, reload progress and the skill cooldown go out on the bus for the HUD and the hero body.
#include <string>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Camera;
} // namespace eng

namespace game {

class ObjectPooler;
class PlayerStats;

class Character : public eng::Component {
public:
    // Only targets nearer than this (units, in the x-y plane) can be chosen.
    static constexpr float kTargetReach = 100.0f;
    // The reload bar shows only once the countdown has run this long (seconds).
    static constexpr float kReloadBarDelay = 0.5f;

    eng::Handle<PlayerStats> playerStats;
    int dmg = 0;
    int magSize = 10; // editor
    int ammoInMag = 0;
    float reloadSpeed = 1.5f; // editor: seconds for a reload
    float reloadTimer = 0;
    float shootRate = 0.2f;                    // editor: least seconds between two shots (kinds may change it)
    float shootRange = 12;                     // editor: flight range handed to each bullet
    float recoil = 0;                          // editor: spread of a shot, degrees either way
    float lastShootTime = 0;                   // game time of the last shot
    eng::Handle<eng::ParticleSystem> muzzleFX; // editor, optional
    bool isAttacking = false;                  // auto-fire is firing at a target
    float skillFactor = 0;
    float skillCooldown = 10; // editor: seconds
    float skillCooldownTimer = 0;
    eng::Handle<eng::GameObject> target;
    eng::Handle<eng::GameObject> defaultTarget;        // child "DefaultTarget": the aim without a target
    std::vector<eng::Handle<eng::GameObject>> targets; // visible targets, in order of appearance
    eng::Handle<eng::GameObject> bulletSpawnPoint;     // child "BulletSpawnPoint": the muzzle
    eng::Handle<eng::Camera> mainCam;
    bool isBlockMovement = false; // a debuff blocks attacking

    // One shot.
    virtual void Attack() = 0;
    // The gun kind's skill.
    virtual void Skill() = 0;

    // ---- properties
    int Dmg() const { return dmg; }
    void SetDmg(int value) { dmg = value; }
    float SkillFactor() const { return skillFactor; }
    void SetSkillFactor(float value) { skillFactor = value; }
    int AmmoInMag() const { return ammoInMag; }
    const std::vector<eng::Handle<eng::GameObject>>& Targets() const { return targets; }
    // The current aim point; none once its object has been destroyed.
    eng::Transform* Target() const {
        eng::GameObject* go = target.Get();
        return go ? &go->transform() : nullptr;
    }

    // ---- input
    // The HUD's attack button on every frame it is held, auto-fire and the J key: one shot if the gates allow.
    void OnButtonAttack();
    // The HUD's attack button released: the reload countdown starts again.
    void OnButtonUpAttack();
    // The HUD's skill button and the K key: the skill, when it is ready.
    void OnButtonSkill();
    void OnTargetAppeared(eng::Transform* _target);
    void OnTargetDisappeared(eng::Transform* _target);
    // A boss part that dies takes its aim point off the list itself.
    void RemoveTarget(eng::Transform* _target);
    void OnDebuffMovement(bool _isBlockMovement) { isBlockMovement = _isBlockMovement; }

    // True while the hero may not fire, throw or use its skill: no level, input locked by the level, the
    // level won, or the hero dead (input can be unlocked by other things while the hero lies dead).
    static bool HeroInputLocked(const PlayerStats* stats);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Registers the fields every gun kind has, for each kind's registration.
    template <class T> static void ReflectCharacter(eng::Fields<T>& f) {
        f("magSize", static_cast<int T::*>(&Character::magSize));
        f("reloadSpeed", static_cast<float T::*>(&Character::reloadSpeed));
        f("shootRate", static_cast<float T::*>(&Character::shootRate));
        f("shootRange", static_cast<float T::*>(&Character::shootRange));
        f("recoil", static_cast<float T::*>(&Character::recoil));
        f("muzzleFX", static_cast<eng::Handle<eng::ParticleSystem> T::*>(&Character::muzzleFX));
        f("skillCooldown", static_cast<float T::*>(&Character::skillCooldown));
    }

protected:
    // Sets the shots left and tells the HUD.
    void SetAmmoInMag(int value);
    // The refill of the magazine, run each frame while it is not full.
    void Reload();

    // The muzzle position (the gun's own when the model has no spawn point).
    eng::Vector3 SpawnPosition() const;
    // Toward the target from the muzzle, or where the hero faces when there is none.
    eng::Vector3 BaseDirection() const;
    // Places a pooled projectile at the muzzle with its damage and range, activates it, and sends it along
    // the base direction turned by `angle` degrees at `speed`; `dir` receives the direction used.
    void LaunchBullet(eng::GameObject& bullet, int damage, float range, float angle, float speed, eng::Vector3& dir);
    // The shot most kinds share: one pooled "PlayerBullet" with a random spread of up to `recoil`, the
    // kind's sound, `damage`, and the range cut to whole units. Returns the bullet, or null when the pool
    // had none (the shot is lost).
    eng::GameObject* CommonShot(ObjectPooler* pool, const char* sound, int damage, float bulletSpeed,
                                eng::Vector3& dir);

private:
    void OnTargetAppearedEvent(const EventPayload& payload);
    void OnTargetDisappearedEvent(const EventPayload& payload);

    EventCallback onTargetAppeared_, onTargetDisappeared_;
    bool registered_ = false;
};

} // namespace game
