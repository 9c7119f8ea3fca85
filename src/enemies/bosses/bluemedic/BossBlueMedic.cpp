/*
 * Carries out the blue medic's two skills, each built around an object taken from the pool and
 * loaded with its damage before it is activated. The first sweeps a box, lays the electric field
 * and then applies the swept hit; the second throws a needle through its rigidbody. When the pool
 * has no field to give, the burst's own hit is still applied.
 */
#include "enemies/bosses/bluemedic/BossBlueMedic.h"

#include "core/audio/AudioManager.h"
#include "core/util/Random.h"
#include "enemies/common/EnemyBullet.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(BossBlueMedic, [](eng::Fields<BossBlueMedic>& f) {
    BossBase::ReflectBoss(f);
    f("electricFieldSpawnPoint", &BossBlueMedic::electricFieldSpawnPoint);
});

void BossBlueMedic::FirstSkill() {
    PlayerStats* hit = SweepBox(FirstSkillCastSize, true);
    const eng::GameObject* spawn = electricFieldSpawnPoint.Get();
    const eng::Vector3 at = spawn ? spawn->transform().position() : transform().position();
    SpawnElectricField({at.x, at.y});
    HitHero(hit, FirstSkillData.dmg);
}

void BossBlueMedic::SpawnElectricField(eng::Vector2 position) {
    eng::GameObject* field = TakeFromPool(kFieldTag);
    // Sounds before the check for a field, so the burst is heard even when the pool is empty.
    AudioManager::Instance().PlaySound2D("ElectricField", 1);
    if (!field) return;
    if (auto* bullet = field->GetComponent<EnemyBullet>()) bullet->dmg = FirstSkillData.dmg;
    field->SetActive(true);
    field->transform().SetPosition({position.x, position.y, 0});
    EnemyBullet::SetRightAxis(field->transform(), Forward());
}

void BossBlueMedic::SecondSkill() {
    eng::GameObject* needle = TakeFromPool(kNeedleTag);
    const eng::GameObject* spawn = bulletSpawnPoint.Get();
    if (!needle || !spawn) return;
    AudioManager::Instance().PlaySound2D("BlueThrow", 1);
    if (auto* bullet = needle->GetComponent<EnemyBullet>()) bullet->dmg = SecondSkillData.dmg;
    needle->SetActive(true);
    needle->transform().SetPosition(spawn->transform().position());
    needle->transform().SetRotation(eng::Quaternion::Euler(0, 0, static_cast<float>(Random::Range(0, 360))));
    // Each of the two directions gets the full speed, so the diagonal throw totals about 7.07, not
    // 5.
    const eng::Vector3 throwDir = (transform().up() - transform().right()) * kNeedleSpeed;
    if (auto* body = needle->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({throwDir.x, throwDir.y});
    // Cleared after the move to the spawn point, or a reused needle would draw a streak from where
    // it last was.
    if (auto* trail = needle->GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
}

} // namespace game
