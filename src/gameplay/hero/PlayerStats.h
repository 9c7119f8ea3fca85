#pragma once
// The hero body's record of life: HP, the one entry through which anything hurts the hero (GetHit),
// healing, invulnerability after a hit, death and revive, and the facing and movement state that the
// hero model's animation shows. It sits on the level's player object beside PlayerMovement and
// PlayerJump; the level set-up puts the hero model (gun, aim, skin, debuffs) under it before it starts.
#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace eng {
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace eng

namespace game {

class Character;
class CharacterDebuffController;
class ModelStates;
class PlayerGrenade;
class PlayerJump;
class TargetController;

class PlayerStats : public eng::Component {
    ENG_COMPONENT(PlayerStats)
public:
    // What killed the hero; only trap zones name a trap kind, everything else passes Unidentified.
    enum class DEAD_CAUSE { Unidentified = 0, Lava = 1, Spike = 2, SpinningBlade = 3 };

    // A hit of this size or more is the kill zone's and shows no number.
    static constexpr int kNoPopupDamage = 999999;
    // Seconds of invulnerability a revive gives.
    static constexpr float kReviveInvulnerableTime = 5.0f;
    // Game-time seconds the revive keeps the hero still (and auto-fire off).
    static constexpr float kReviveDuration = 3.0f;

    eng::Handle<eng::Rigidbody2D> rBody2D;
    eng::Handle<ModelStates> model;
    eng::Handle<eng::ParticleSystem> respawnFX;  // editor: played at a revive
    eng::Handle<eng::GameObject> reload;         // editor: the reload bar over the hero
    eng::Handle<eng::SpriteRenderer> reloadFill; // editor: its fill, sized by the reload progress

    int maxHP = 0;
    int currentHP = 0; // may go below 0 after the fatal hit
    bool dead = false;

    eng::Handle<Character> playerAttack; // the gun; empty while the model carries none
    eng::Handle<TargetController> m_TargetController;
    eng::Handle<PlayerJump> m_PlayerJump;       // editor
    eng::Handle<PlayerGrenade> m_PlayerGrenade; // editor
    eng::Handle<CharacterDebuffController> m_DebuffController;

    float invulnerableTime = 1.0f; // editor: seconds after a hit
    float invulnerableTimer = 0;
    bool invulnerable = false;
    bool enrage = false;    // set each frame by the gatling gun's skill: every hit costs 1 HP
    bool attacking = false; // from a shot until the fire button is released
    bool isFacingRight = true;
    float velocity = 0;    // signed horizontal speed as the movement reports it
    bool grounded = false; // written by the jump's ground test

    // ---- properties
    int MaxHP() const { return maxHP; }
    // Also fills the current HP.
    void SetMaxHP(int value);
    int CurrentHP() const { return currentHP; }
    bool Dead() const { return dead; }
    // True: the model shows death, input locks, "Lose" plays and LevelFail is posted.
    void SetDead(bool value);
    bool Invulnerable() const { return invulnerable; }
    void SetInvulnerable(bool value) { invulnerable = value; }
    bool Enrage() const { return enrage; }
    void SetEnrage(bool value) { enrage = value; }
    bool Attacking() const { return attacking; }
    void SetAttacking(bool value) { attacking = value; }
    bool Grounded() const { return grounded; }
    void SetGrounded(bool value) { grounded = value; }
    bool IsFacingRight() const { return isFacingRight; }
    // Also turns the body: right is rotation 0, left is 180 degrees about the up axis.
    void SetIsFacingRight(bool value);
    float Velocity() const { return velocity; }
    // Also picks the model's idle or running state while grounded and alive.
    void SetVelocity(float value);

    // ---- operations
    // The only way anything hurts the hero. The source position and the knock-back are not used.
    void GetHit(eng::Vector3 _sourcePos, int _dmg, int _knockbackForce, int _knockupForce, bool _overrideRespawnPos,
                DEAD_CAUSE _deadCause);
    void Heal(int _healAmount);
    // A fraction of the maximum HP (0.25 is a quarter).
    void Heal(float _healPercentage);
    void PlayAttackAnim();
    void PlayGrenadeAnim();
    void PlaySkillAnim();
    void StopAttack() { attacking = false; }
    // The model shows the jump shortly after take-off, unless the hero has died meanwhile.
    void SetJump();
    void SetReload(float _progress);
    // The revive; run as a routine owned by the level controller so that it outlives whatever the body does.
    eng::Routine Revive();
    float GetHPPercentage() const;
    void OnDebuffKnockBack(eng::Vector3 _sourcePos, float _knockbackForce);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine SetJumpRoutine();
    void SetCurrentHP(int value);
    void FaceTowards(float x);
    // Standing on the ground and not carried by a moving platform.
    bool OnSolidGround() const;
    void OnButtonAttackEvent();
    void OnButtonGrenadeEvent();
    void OnButtonSkillEvent();
    void OnButtonUpAttackEvent();
    void OnReloadEvent(const EventPayload& payload);
    void OnLevelClearEvent();

    EventCallback onButtonAttack_, onButtonGrenade_, onButtonSkill_, onButtonUpAttack_, onReload_, onLevelClear_;
    bool registered_ = false;
};

} // namespace game
