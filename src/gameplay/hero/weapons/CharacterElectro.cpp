/*
 * Strikes enemies directly with a drawn bolt instead of a projectile. Attack stores a first and a
 * second target in two handles and starts StrikeEnemy, a coroutine that reads those handles again
 * each frame to draw the line and once more at the end to deal damage. Strikes that overlap share
 * the handles and the line, so a new attack also redirects a bolt that is still building up. Skill
 * stuns the listed targets through StunTarget and shows a timed effect in front of the camera.
 */
#include "gameplay/hero/weapons/CharacterElectro.h"

#include "core/audio/AudioManager.h"
#include "enemies/common/ITakeDamage.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/hero/weapons/EnemyLinks.h"
#include "gameplay/hero/weapons/ShotMath.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterElectro, [](eng::Fields<CharacterElectro>& f) {
    Character::ReflectCharacter(f);
    f("electricLine", &CharacterElectro::electricLine);
    f("spreadRange", &CharacterElectro::spreadRange);
    f("ignorePlayerMask", &CharacterElectro::ignorePlayerMask);
    f("freezeTimeFX", &CharacterElectro::freezeTimeFX);
    f("freezePos", &CharacterElectro::freezePos);
});

namespace {
// The bolt starts a hair above the muzzle.
constexpr eng::Vector3 kBoltLift{0, 0.01f, 0};
} // namespace

// Null is accepted, so StrikeEnemy can pass a second target that no longer resolves without
// checking it first.
ITakeDamage* CharacterElectro::OwnerReceiver(const eng::GameObject* aimPoint) {
    if (!aimPoint) return nullptr;
    const eng::Transform* owner = aimPoint->transform().parent();
    return owner ? ITakeDamage::Find(&owner->gameObject()) : nullptr;
}

void CharacterElectro::Attack() {
    if (eng::LineRenderer* line = electricLine.Get()) line->SetPositionCount(2);
    // Both choices are kept from the last attack while the list is too short to refresh them.
    if (!targets.empty()) primaryTarget = target.Get();
    const eng::GameObject* primary = primaryTarget.Get();
    if (targets.size() >= 2 && primary) {
        const eng::Vector3 from = primary->transform().position();
        // Only a strictly nearer entry replaces the best one, so on a tie the earlier entry in the
        // list stays.
        float best = kSecondarySearch;
        for (const auto& entry : targets) {
            eng::GameObject* go = entry.Get();
            if (!go || go == primary) continue;
            const float d = shot::PlanarDistance(from, go->transform().position());
            if (d < best) {
                best = d;
                secondaryTarget = go;
            }
        }
        // Reach is tested after the search: with spreadRange 5, a nearest candidate at 7 units is
        // dropped, while one at exactly 5 is kept. A second target left from an earlier attack is
        // tested too.
        if (const eng::GameObject* second = secondaryTarget.Get();
            second && shot::PlanarDistance(from, second->transform().position()) > spreadRange)
            secondaryTarget.Reset();
    }
    // Strikes may overlap.
    StartCoroutine(StrikeEnemy());
}

eng::Routine CharacterElectro::StrikeEnemy() {
    AudioManager::Instance().PlaySound2D("Electro");
    float timer = 0;
    // The bolt follows its targets while it builds up.
    while (timer < kStrikeTime) {
        if (eng::LineRenderer* line = electricLine.Get()) {
            const eng::Vector3 from = SpawnPosition() + kBoltLift;
            // Cutting the line back to its start each frame keeps the second target's point from
            // lingering once that target is gone.
            line->SetPositionCount(1);
            line->SetPosition(0, from);
            const eng::GameObject* primary = primaryTarget.Get();
            const eng::GameObject* secondary = secondaryTarget.Get();
            if (!primary && !secondary) {
                const eng::Vector3 right = transform().right();
                const eng::Vector2 along = shot::PlanarDirection(right);
                const eng::RaycastHit2D hit =
                    eng::Physics2D::Raycast({from.x, from.y}, along, kIdleBoltLength, ignorePlayerMask);
                line->SetPositionCount(2);
                line->SetPosition(1, hit ? eng::Vector3{hit.point.x, hit.point.y, 0} : from + right * kIdleBoltLength);
            } else {
                if (primary) {
                    line->SetPositionCount(2);
                    line->SetPosition(1, primary->transform().position());
                }
                if (secondary) {
                    line->SetPositionCount(3);
                    line->SetPosition(2, secondary->transform().position());
                }
            }
        }
        // The wait follows the addition, so with frames of 0.0625 s the strike lands after four
        // waits, at 0.25 s.
        timer += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    // The second target is struck only together with the first.
    if (const eng::GameObject* primary = primaryTarget.Get()) {
        // Receivers are looked up only now, so a target destroyed during the build-up takes no
        // damage.
        if (ITakeDamage* receiver = OwnerReceiver(primary)) receiver->TakeDmg(Dmg(), 0, false);
        if (ITakeDamage* receiver = OwnerReceiver(secondaryTarget.Get())) receiver->TakeDmg(Dmg(), 0, false);
    }
    // An empty line hides the bolt; another strike still running draws it again on its next step.
    if (eng::LineRenderer* line = electricLine.Get()) line->SetPositionCount(0);
}

void CharacterElectro::Skill() {
    if (eng::GameObject* fx = freezeTimeFX.Get()) {
        fx->SetActive(true);
        if (const eng::Camera* cam = mainCam.Get()) fx->transform().SetParent(&cam->transform(), false);
        // The position is local to the camera once parented, so the effect follows the view.
        fx->transform().SetLocalPosition(freezePos);
        shot::HideAfter(fx, skillFactor, this);
    }
    for (const auto& entry : targets)
        if (const eng::GameObject* go = entry.Get()) StunTarget(*go, skillFactor);
}

} // namespace game
