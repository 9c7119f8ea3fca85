#include "gameplay/hero/weapons/CharacterRocket.h"

#include "core/pool/ObjectPooler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/hero/projectiles/Bullet.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterRocket, [](eng::Fields<CharacterRocket>& f) {
    Character::ReflectCharacter(f);
    f("bulletSpeed", &CharacterRocket::bulletSpeed);
});

void CharacterRocket::Start() {
    Character::Start();
    objectPooler = GetComponent<ObjectPooler>();
}

void CharacterRocket::Attack() { CommonShot(objectPooler.Get(), "Rocket", Dmg(), bulletSpeed, dir); }

void CharacterRocket::Skill() { StartCoroutine(SkillCoroutine()); }

eng::Routine CharacterRocket::SkillCoroutine() {
    // Over the hero, at the top edge of the screen (or that far above the hero with no camera).
    const eng::Vector3 at = transform().position();
    const eng::Camera* cam = mainCam.Get();
    const float top = cam ? cam->ViewportToWorldPoint({0, 1, kRainDepth}).y : at.y + kRainDepth;
    const eng::Vector3 origin{at.x, top, 0};
    // Left to right; a missing rocket still takes its turn.
    for (int i = -kRainHalfWidth; i <= kRainHalfWidth; ++i) {
        ObjectPooler* pool = objectPooler.Get();
        if (eng::GameObject* rocket = pool ? pool->GetPooledObject("PlayerSpecialBullet") : nullptr) {
            if (Bullet* b = rocket->GetComponent<Bullet>()) b->dmg = static_cast<int>(skillFactor);
            // The rocket switches its collider on once it is clear of whatever it starts in.
            if (eng::Collider* c = rocket->GetComponent<eng::Collider>()) c->SetEnabled(false);
            rocket->transform().SetPosition(origin + eng::Vector3{static_cast<float>(i), 0, 0});
            rocket->SetActive(true);
            if (auto* body = rocket->GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, -kRainSpeed});
        }
        co_await eng::WaitForSeconds(kRainInterval);
    }
}

} // namespace game
