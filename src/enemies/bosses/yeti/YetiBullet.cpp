#include "enemies/bosses/yeti/YetiBullet.h"

#include "enemies/common/ArcFlight.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

namespace {
// This near its target a shell has landed.
constexpr float kLanded = 1e-3f;
} // namespace

ENG_REGISTER_COMPONENT(YetiBullet, [](eng::Fields<YetiBullet>& f) {
    BossBullet::ReflectBossBullet(f);
    f("speed", &YetiBullet::speed);
    f("arcHeight", &YetiBullet::arcHeight);
});

void YetiBullet::Start() {
    EnemyBullet::Start();
    rb = GetComponent<eng::Rigidbody2D>();
}

void YetiBullet::ClearTrail() {
    if (auto* trail = GetComponentInChildren<eng::TrailRenderer>(true)) trail->Clear();
}

void YetiBullet::OnEnable() {
    if (auto* body = GetComponent<eng::Rigidbody2D>()) body->SetVelocity({0, 0});
    ClearTrail();
}

void YetiBullet::FixedUpdate() {
    targetPos = target;
    const eng::Vector3 current = transform().position();
    // Landed without touching anything: the shell bursts there.
    if (eng::Vector2::Distance({current.x, current.y}, {targetPos.x, targetPos.y}) <= kLanded) {
        Landed();
        return;
    }
    nextPos = ArcFlightStep(startPos, targetPos, current, speed, arcHeight, eng::Time::fixedDeltaTime());
    const eng::Vector3 d = nextPos - current;
    if (d.x != 0 || d.y != 0) transform().SetRotation(LookAt2D({d.x, d.y}));
    transform().SetPosition(nextPos);
}

void YetiBullet::OnTriggerEnter2D(eng::Collider& other) { BurstOn(other, nullptr, kShellKnockback); }

void YetiBullet::Landed() {
    // Down on nothing: it bursts where it came down and goes back to its pool.
    PlayExplodeFx();
    gameObject().SetActive(false);
}

} // namespace game
