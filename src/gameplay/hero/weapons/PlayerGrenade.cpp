#include "gameplay/hero/weapons/PlayerGrenade.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "core/profile/Config.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/projectiles/Bullet.h"
#include "gameplay/hero/weapons/Character.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayerGrenade, [](eng::Fields<PlayerGrenade>& f) {
    f("grenadeCooldown", &PlayerGrenade::grenadeCooldown);
    f("throwForce", &PlayerGrenade::throwForce);
    f("grenade", &PlayerGrenade::grenade);
});

int PlayerGrenade::GrenadeDamageOf(int heroId) {
    const int levels =
        Config::GetUpgradeLevelDmg(heroId) + Config::GetUpgradeLevelHP(heroId) + Config::GetUpgradeLevelSkill(heroId);
    return levels * kDmgPerUpgradeLevel + kBaseDmg;
}

void PlayerGrenade::Awake() {
    // The body is built with its scene, before any start: a trial hero is still in the profile here.
    playedHero_ = Config::EQUIPPED_CHARACTER;
}

void PlayerGrenade::Start() {
    isBlockMovement = false;
    if (eng::GameObject* g = grenade.Get()) {
        grenadeR2D = g->GetComponent<eng::Rigidbody2D>();
        // It flies in the world, not with the hero.
        g->transform().SetParent(nullptr, true);
    }
    grenadeDmg = GrenadeDamageOf(playedHero_);
}

bool PlayerGrenade::Refused() const {
    return Character::HeroInputLocked(GetComponent<PlayerStats>()) || isBlockMovement || grenadeCooldownTimer > 0;
}

void PlayerGrenade::Update() {
    if (eng::Input::GetKey(eng::Key::L) && !Refused()) {
        grenadeCooldownTimer = grenadeCooldown;
        Throw();
    }
    // The countdown already starts on the frame of a throw.
    if (grenadeCooldownTimer > 0) {
        grenadeCooldownTimer -= eng::Time::deltaTime();
        EventDispatcher& bus = EventDispatcher::Instance();
        bus.PostEvent(EventID::GrenadeCooldown, grenadeCooldownTimer / grenadeCooldown);
        bus.PostEvent(EventID::GrenadeCooldownTimer, grenadeCooldownTimer);
    }
}

void PlayerGrenade::OnButtonGrenade() {
    if (Refused()) return;
    grenadeCooldownTimer = grenadeCooldown;
    Throw();
}

void PlayerGrenade::Throw() {
    AudioManager::Instance().PlaySound2D("Jump");
    EventDispatcher::Instance().PostEvent(EventID::OnButtonGrenade);
    eng::GameObject* g = grenade.Get();
    if (!g) return;
    // A grenade still in flight is taken back and thrown again.
    g->transform().SetPosition(transform().position() + eng::Vector3{0, kThrowHeight, 0});
    if (Bullet* b = g->GetComponent<Bullet>()) b->dmg = grenadeDmg;
    g->SetActive(true);
    eng::Rigidbody2D* body = grenadeR2D.Get();
    if (!body) return;
    body->SetVelocity(eng::Vector2::Zero());
    // Toward the facing side; the target plays no part.
    dir = transform().right();
    body->AddForce((eng::Vector2{dir.x, dir.y} + eng::Vector2{0, kThrowLift}).Normalized() * throwForce,
                   eng::ForceMode2D::Impulse);
}

} // namespace game
