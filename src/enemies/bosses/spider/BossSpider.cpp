/*
 * Runs a boss that takes two skill turns and then rests, and that drops hits outside the rest.
 * Update counts the rest down and then hunts the hero. SetAttack sets the turn's animation and
 * moves currentSkill on to the other half of the pair, and Attack later reads that animation to
 * decide what to fire. Shots are loaded while still inactive and activated last, because a bullet
 * starts its flight in OnEnable. TakeDmg picks the pair from the health that is left.
 */
#include "enemies/bosses/spider/BossSpider.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "enemies/bosses/spider/SpiderBossState.h"
#include "enemies/bosses/spider/SpiderBullet.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(BossSpider, [](eng::Fields<BossSpider>& f) {
    BossBase::ReflectBoss(f);
    f("NormalAttackData", &BossSpider::NormalAttackData);
    f("NormalAttackSpeedBullet", &BossSpider::NormalAttackSpeedBullet);
    f("NormalAttackMagazine", &BossSpider::NormalAttackMagazine);
    f("FirstSpeedBullet", &BossSpider::FirstSpeedBullet);
    f("FirstRecoil", &BossSpider::FirstRecoil);
    f("SecondSpeedBullet", &BossSpider::SecondSpeedBullet);
    f("RestDuration", &BossSpider::RestDuration);
    f("bulletSpawnPoint1", &BossSpider::bulletSpawnPoint1);
    f("bulletSpawnPoint2", &BossSpider::bulletSpawnPoint2);
    f("bulletSpawnPoint3", &BossSpider::bulletSpawnPoint3);
    f("bulletSpawnPoint4", &BossSpider::bulletSpawnPoint4);
    f("targetCenter", &BossSpider::targetCenter);
});

namespace {
constexpr float kSamePoint = 1e-5f;
float Now() { return static_cast<float>(eng::Time::time()); }
} // namespace

// Rounds up, so 2.1 gives 3 bullets and 0.5 gives 1; zero or a negative value gives none.
int BossSpider::MagazineCount(float magazine) { return magazine <= 0 ? 0 : static_cast<int>(std::ceil(magazine)); }

// Normalises the line from muzzle to aim and turns it about z, counter-clockwise for a positive k.
// With the aim straight along +x and a recoil of 10, k = -1, 0 and 1 give headings of -10, 0 and
// 10 degrees. The distance is tested first because coinciding points have no direction to
// normalise.
eng::Vector3 BossSpider::FanDirection(eng::Vector3 from, eng::Vector3 aim, int k, float recoil) {
    const eng::Vector3 d = aim - from;
    if (d.Magnitude() < kSamePoint) return {};
    const eng::Vector3 u = d.Normalized();
    const float a = static_cast<float>(k) * recoil * eng::kDeg2Rad;
    return {u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a), 0};
}

// ---------------------------------------------------------------- entrance and first run

eng::Routine BossSpider::Intro() {
    // One frame out of the physics and out of the hero's aim; no walk-in.
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(false);
    isVulnerable = false;
    stage = BossStage::Entrance;
    AudioManager::Instance().PlaySound2D("SpiderIntro", 1);
    co_await eng::NextFrame();
    if (eng::Rigidbody2D* body = rigidbody2D.Get()) body->SetSimulated(true);
    isVulnerable = true;
    // Comes last, once the body is simulated and the boss is vulnerable again.
    BeginFight();
}

// currentSkill begins at the pair's second turn, not its first, so the first SetAttack takes the
// else branch and the opening fan is already followed by a rest.
void BossSpider::Start() {
    currentSkill = &FirstSkillData;
    currentSkill1 = &NormalAttackData;
    currentSkill2 = &FirstSkillData;
    restTime = 0;
    currentRange = attackRange;
    FindTarget();
}

void BossSpider::FindTarget() { BossBase::FindTarget(); }

// ---------------------------------------------------------------- frame step

void BossSpider::Update() {
    if (Dead()) return;
    EnemyBase::Update();
    if (Idle()) return;
    // The rest runs only on frames the spider is active, so it waits while the hero is far away.
    if (restTime > 0) {
        restTime -= eng::Time::deltaTime();
        // Moved forward on each resting frame, so the skill cooldown counts from the end of the
        // rest and not from the last turn.
        lastSkillTime = Now();
        return;
    }
    // Hits stop counting from this frame until StartResting sets the pace back.
    pace = SpiderPace::Hunting;
    // While a skill is due its own range decides how near the spider must come; otherwise the
    // plain attack range does.
    currentRange = SkillReady() ? currentSkill->skillRange : attackRange;
    if (!TurnInRange(Target()->position(), currentRange, true)) MoveToTarget();
}

void BossSpider::MoveToTarget() {
    // The timer starts at zero, so the first step sounds at once and later ones follow every
    // footstepInterval seconds of walking. It stands still while the spider does.
    if (footstepIntervalTimer <= 0) {
        AudioManager::Instance().PlaySound2D("SpiderStep", 1);
        footstepIntervalTimer = footstepInterval;
    }
    footstepIntervalTimer -= eng::Time::deltaTime();
    EnemyBase::MoveToTarget();
}

// ---------------------------------------------------------------- turns and rests

eng::AnimationRef BossSpider::AnimationFor(const Skill* skill, const eng::AnimationRef& otherwise) const {
    const BossState* st = bossState.Get();
    if (!st) return otherwise;
    // Records are told apart by address, not by content, so the skill pointers must point at this
    // boss's own records.
    if (skill == &FirstSkillData) return st->firstSkill;
    if (skill == &SecondSkillData) return st->secondSkill;
    if (skill == &NormalAttackData) return st->attack;
    return otherwise;
}

eng::Routine BossSpider::SetAttack() {
    // The early exits come before anything is changed, so a refused turn leaves the pair, the
    // cooldown and the locked target as they were.
    if (delayTimer > 0) co_return;
    BossState* st = bossState.Get();
    eng::GameObject* hero = Hero();
    if (!st || !hero) co_return;
    SetBodyState(EnemyState::EnemyStates::Idle);
    SetVelocityX(0);
    RotateToPlayer();
    lastSkillTime = Now();
    // Fixed before the attack animation plays, so the fan goes to where the hero stood at this
    // moment and can be dodged by moving.
    lockedTarget = hero->transform().position();
    if (currentSkill == currentSkill1) {
        // The pair's first turn.
        st->currentAtkAnim = AnimationFor(currentSkill1, st->currentAtkAnim);
        currentSkill = currentSkill2;
    } else {
        // The pair's second turn; a rest follows it.
        skill2Count = 0;
        st->currentAtkAnim = AnimationFor(currentSkill2, st->currentAtkAnim);
        currentSkill = currentSkill1;
    }
    RotateToPlayer();
    SetAttacking(true);
    co_await eng::WaitForSeconds(st->GetAttackDuration());
    StopAttack();
    // currentSkill was moved on before the wait, so finding it back at the pair's first turn means
    // the second one has just ended.
    if (currentSkill == currentSkill1) StartResting();
}

void BossSpider::StartResting() {
    // The state must be Rest before PlayNewStableAnimation runs below, since the loop is chosen by
    // body state.
    SetBodyState(EnemyState::EnemyStates::Rest);
    SetVelocityX(0);
    pace = SpiderPace::Resting;
    restTime = RestDuration;
    if (BossState* st = bossState.Get()) st->PlayNewStableAnimation();
}

// ---------------------------------------------------------------- damage and death

void BossSpider::TakeDmg(int _dmg, int _knockbackForce, bool _grenade) {
    (void)_grenade;
    // A hit outside a rest is dropped whole: no damage and no phase check.
    if (!isResting()) return;
    EnemyBase::TakeDmg(_dmg, _knockbackForce, false);
    // The new pair starts with its second turn; below the second threshold nothing changes.
    if (currentHP >= FirstPhaseThreshold()) {
        // These assignments run on each counted hit in this health band, not just on the one that
        // enters it, so such a hit makes the pair's second turn the next one.
        currentPhase = BossPhase::Phase1;
        currentSkill1 = &NormalAttackData;
        currentSkill2 = &FirstSkillData;
        currentSkill = &FirstSkillData;
    } else if (currentHP >= SecondPhaseThreshold()) {
        currentPhase = BossPhase::Phase2;
        currentSkill1 = &FirstSkillData;
        currentSkill2 = &SecondSkillData;
        currentSkill = &SecondSkillData;
    }
}

void BossSpider::SetDead() {
    AudioManager::Instance().PlaySound2D("SpiderOuttro", 1);
    BossBase::SetDead();
}

// ---------------------------------------------------------------- attacks

void BossSpider::Attack() {
    const BossState* st = bossState.Get();
    if (!st) return;
    // The shot follows the turn's animation and not currentSkill, which SetAttack has already
    // moved on to the other turn.
    const eng::AnimationRef& anim = st->currentAtkAnim;
    if (anim == st->attack) NormalAttack();
    else if (anim == st->firstSkill) FirstSkill();
    else if (anim == st->secondSkill) SecondSkill(skill2Count);
}

SpiderBullet* BossSpider::TakeShot(const eng::GameObject* spawn) const {
    eng::GameObject* shot = TakeFromPool(EnemyBullet::kPoolTag);
    auto* bullet = shot ? shot->GetComponent<SpiderBullet>() : nullptr;
    if (!bullet) return nullptr;
    shot->transform().SetPosition(spawn ? spawn->transform().position() : transform().position());
    // Cleared after the move, or the trail would streak from the bullet's last place to the
    // muzzle.
    if (auto* trail = shot->GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
    return bullet;
}

void BossSpider::NormalAttack() {
    AudioManager::Instance().PlaySound2D("SpiderShoot", 1);
    // No hero to aim at: no shot (it would hang where it was put).
    eng::GameObject* hero = Hero();
    for (int i = 0; hero && i < MagazineCount(NormalAttackMagazine); ++i) {
        SpiderBullet* bullet = TakeShot(bulletSpawnPoint1.Get());
        if (!bullet) continue;
        bullet->bulletType = SpiderBulletType::Normal;
        bullet->dmg = NormalAttackData.dmg;
        // bulletDuration carries a speed: the bullet multiplies its flight direction by it.
        bullet->bulletDuration = NormalAttackSpeedBullet;
        bullet->startPos = bullet->transform().position();
        // The shot's line is worked out from target in OnEnable, at the hero's place at that
        // moment; without a target the shot would not move.
        bullet->target = hero;
        bullet->targetPos = lockedTarget;
        bullet->gameObject().SetActive(true);
    }
    RotateToPlayer();
}

void BossSpider::FirstSkill() {
    AudioManager::Instance().PlaySound2D("SpiderShoot", 1);
    const eng::GameObject* spawn = bulletSpawnPoint1.Get();
    const eng::Vector3 from = spawn ? spawn->transform().position() : transform().position();
    const eng::Vector3 aim = lockedTarget + eng::Vector3{0, kFanAimHeight, 0};
    for (int k = -1; k <= 1; ++k) {
        const eng::Vector3 direction = FanDirection(from, aim, k, FirstRecoil);
        // A bullet with nowhere to go would hang at the muzzle for good.
        if (direction.Magnitude() == 0) continue;
        // Taken only once the direction is known to be usable, so a skipped bullet takes nothing
        // from the pool.
        SpiderBullet* bullet = TakeShot(spawn);
        if (!bullet) continue;
        bullet->bulletType = SpiderBulletType::FirstSkill;
        bullet->dmg = FirstSkillData.dmg;
        bullet->bulletDuration = FirstSpeedBullet;
        bullet->direction = direction;
        bullet->gameObject().SetActive(true);
    }
    RotateToPlayer();
}

// Fires one rocket per call. The index is the number already fired this turn: 0 uses
// bulletSpawnPoint2, 1 uses bulletSpawnPoint3, 2 uses bulletSpawnPoint4, and a later one goes back
// to bulletSpawnPoint2. SetAttack zeroes the count when the pair's second turn begins.
void BossSpider::SecondSkill(int index) {
    RotateToPlayer();
    const eng::GameObject* spawn = index == 2 ? bulletSpawnPoint4.Get()
        : index == 1                          ? bulletSpawnPoint3.Get()
                                              : bulletSpawnPoint2.Get();
    AudioManager::Instance().PlaySound2D("SpiderShoot", 1);
    // 3 to 20 units in front.
    const float x = transform().position().x;
    const float rx = transform().right().x;
    // The spider faces against its right axis, hence the minus signs. At x = 10 the landing lies
    // between 7 and -10 when rx is 1, and between 13 and 30 when rx is -1.
    const float landing = Random::Range(x - kLandingNear * rx, x - kLandingFar * rx);
    SpiderBullet* rocket = TakeShot(spawn);
    // Counted before the null check, so a dry pool costs one rocket without shifting the spawn
    // points of those after it.
    ++skill2Count;
    // No rocket, no marker of where it would land.
    if (!rocket) return;
    rocket->objectPooler = objectPooler;
    rocket->bulletType = SpiderBulletType::SecondSkill;
    rocket->dmg = SecondSkillData.dmg;
    rocket->startPos = rocket->transform().position();
    rocket->bulletDuration = SecondSpeedBullet;
    rocket->skill2Target = {landing, kLandingHeight, 0};
    rocket->gameObject().SetActive(true);
    if (eng::GameObject* marker = TakeFromPool(kMarkerTag)) {
        const eng::GameObject* center = targetCenter.Get();
        // The marker shares the rocket's landing x but takes its height from targetCenter, or from
        // the spider itself when that is not set.
        const float y = (center ? center->transform().position().y : transform().position().y) - kMarkerBelowCenter;
        marker->transform().SetPosition({landing, y, 0});
        marker->SetActive(true);
    }
}

} // namespace game
