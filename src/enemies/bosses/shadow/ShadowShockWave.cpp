/*
 * Drives the wave by rewriting its body's velocity on each physics step, after OnEnable has
 * cleared whatever motion the body still had when the wave was activated.
 */
#include "enemies/bosses/shadow/ShadowShockWave.h"

namespace game {

ENG_REGISTER_COMPONENT(ShadowShockWave, [](eng::Fields<ShadowShockWave>& f) {
    BossBullet::ReflectBossBullet(f);
    f("speed", &ShadowShockWave::speed);
});

void ShadowShockWave::OnEnable() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    if (eng::Rigidbody2D* body = rb.Get()) body->SetVelocity({0, 0});
}

void ShadowShockWave::FixedUpdate() {
    // Level along x, whatever gravity would do.
    if (eng::Rigidbody2D* body = rb.Get()) body->SetVelocity({direction * speed, 0});
}

} // namespace game
