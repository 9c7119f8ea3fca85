/*
 * Runs the cyborg's body, which stays in place and gives out turns. SetAttack either stores a
 * skill pose, which Attack reads to drop the bomb or the rockets, or starts the turns of the
 * living hands. The hands' hit points also guard the body, since TakeDmg ignores hits while either
 * hand has some left. Each hit that gets through sets the phase and the current skill again, and
 * that skill decides the next skill turn.
 */
#include "enemies/bosses/cyborg/BossCyborg.h"

#include "enemies/bosses/BossState.h"
#include "enemies/bosses/cyborg/CyborgHand.h"
#include "enemies/bosses/cyborg/PlasmaBullet.h"
#include "enemies/common/EnemyBullet.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/CharacterDebuffController.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/level/GameManager.h"

namespace game {

ENG_REGISTER_COMPONENT(BossCyborg, [](eng::Fields<BossCyborg>& f) {
    BossBase::ReflectBoss(f);
    f("leftHand", &BossCyborg::leftHand);
    f("rightHand", &BossCyborg::rightHand);
    f("toxicSmoke", &BossCyborg::toxicSmoke);
});

namespace {
bool Alive(const CyborgHand* hand) { return hand && hand->currentHP > 0; }

// Sends a pooled shot, loaded with `damage`, from `at` at `velocity`.
void Launch(eng::GameObject& shot, int damage, eng::Vector3 at, eng::Vector3 velocity) {
    // Loaded before activation, so the shot does not come alive with the damage of an earlier
    // launch.
    if (auto* bullet = shot.GetComponent<EnemyBullet>()) bullet->dmg = damage;
    shot.SetActive(true);
    shot.transform().SetPosition(at);
    if (auto* body = shot.GetComponent<eng::Rigidbody2D>()) body->SetVelocity({velocity.x, velocity.y});
}
} // namespace

bool BossCyborg::HandsAlive() const { return Alive(leftHand.Get()) || Alive(rightHand.Get()); }

// ---------------------------------------------------------------- first run, target, frame

void BossCyborg::Start() {
    // The orthographic size is half the view's height: a size of 5 at an aspect of 1.6 makes the
    // view 16 wide and the range 12. Without a main camera the range keeps the value it had.
    if (const eng::Camera* cam = eng::Camera::main())
        attackRange = 2 * cam->orthographicSize * cam->aspect() * kRangeOfViewWidth;
    bossState = GetComponentInChildren<BossState>(true);
    currentSkill = &FirstSkillData;
    isVulnerable = true;
    // The hands move on their own from now on.
    for (CyborgHand* hand : {leftHand.Get(), rightHand.Get()})
        if (hand) hand->transform().SetParent(nullptr, true);
    BeginFight();
    FindTarget();
}

void BossCyborg::FindTarget() {
    if (!target) target = Hero();
}

void BossCyborg::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    // It never moves: in range the turn comes, out of range the wind-up starts again.
    TurnInRange(Target()->position(), attackRange, false);
}

// ---------------------------------------------------------------- turns

eng::Routine BossCyborg::SetAttack() {
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    if (!st) co_return;
    // On a skill turn the hands are not started; on any other turn the body only keeps time for
    // them.
    if (BeginTurn(*st)) {
        if (currentSkill == &FirstSkillData) st->currentAtkAnim = st->firstSkill;
        else if (currentSkill == &SecondSkillData) st->currentAtkAnim = st->secondSkill;
    } else {
        PlayAttack();
    }
    SetAttacking(true);
    // The hands' routines are not awaited, so this fixed wait alone decides when the body's turn
    // ends.
    co_await eng::WaitForSeconds(kTurnSeconds);
    StopAttack();
}

// Starts each living hand's turn as a coroutine of the body and returns at once, so both hands can
// be busy together. A dead or unset hand is passed over.
void BossCyborg::PlayAttack() {
    for (CyborgHand* hand : {leftHand.Get(), rightHand.Get()})
        if (Alive(hand)) StartCoroutine(hand->SetAttack());
}

void BossCyborg::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    if (st->currentAtkAnim == st->firstSkill) {
        FirstSkill();
    } else if (st->currentAtkAnim == st->secondSkill) {
        eng::Log::Debug("Second Skill");
        SecondSkill();
    }
}

// ---------------------------------------------------------------- skills

void BossCyborg::FirstSkill() {
    eng::GameObject* bomb = TakeFromPool(kBombTag);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!bomb) return;
    // The bomb gets the boss's own pool before Launch activates it, so it has the pool from the
    // moment it is enabled.
    if (auto* plasma = bomb->GetComponent<PlasmaBullet>()) plasma->projectilePooler = objectPooler;
    const eng::Vector3 at = spawn ? spawn->transform().position() : transform().position();
    Launch(*bomb, dmg, at, transform().up() * -kBombDropSpeed);
}

void BossCyborg::SecondSkill() {
    // Across the left of the view, high up; a rocket the pool cannot give leaves no gap.
    const eng::Vector3 corner = ViewPoint({0, 0, 0}, transform().position());
    // With the view's corner at (-8, -5), the first rocket starts at (-6, 1), the next at x -4,
    // and a tenth at x 12.
    eng::Vector3 at{corner.x + kRainLeft, corner.y + kRainHeight, 0};
    for (int i = 0; i < rocketCount; ++i) {
        eng::GameObject* rocket = TakeFromPool(kRocketTag);
        if (!rocket) continue;
        Launch(*rocket, dmg, at, transform().up() * -kRocketSpeed);
        at.x += kRainSpacing;
    }
}

// ---------------------------------------------------------------- damage, end, entrance

void BossCyborg::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    if (!isVulnerable || HandsAlive()) return;
    // The grenade flag stops here: the base is told false whatever hit the body.
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // Its poison does not outlive it.
    if (Dead())
        if (GameManager* level = GameManager::Instance.Get())
            if (PlayerStats* hero = level->playerStats.Get())
                if (CharacterDebuffController* debuffs = hero->m_DebuffController.Get())
                    debuffs->DeactivateBuff(EffectType::Poison);
    currentPhase = PhaseFor(currentHP, FirstPhaseThreshold(), SecondPhaseThreshold());
    // Has to follow the phase, because SetAttack compares this pointer with the skill data to
    // choose the pose.
    currentSkill = &SkillOf(currentPhase);
}

void BossCyborg::OnDestroy() {
    if (eng::GameObject* smoke = toxicSmoke.Get()) eng::Engine::Get().Destroy(smoke);
    EnemyBase::OnDestroy();
}

eng::Routine BossCyborg::Intro() {
    stage = BossStage::Entrance;
    // TakeDmg drops every hit until this is set back after the wait, so a routine stopped halfway
    // would leave the body unhurtable.
    isVulnerable = false;
    co_await eng::WaitForSeconds(kIntroSeconds);
    isVulnerable = true;
    BeginFight();
}

} // namespace game
