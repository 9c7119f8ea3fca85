#include "enemies/bosses/train/TrainBullet.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/PlayerStats.h"

namespace game {

ENG_REGISTER_COMPONENT(TrainBullet, [](eng::Fields<TrainBullet>& f) { BossBullet::ReflectBossBullet(f); });

void TrainBullet::FixedUpdate() {
    // Its flight is over and nothing was touched: it bursts where it came down.
    if (elapsedTime >= bulletSpeed) {
        Landed();
        return;
    }
    centerPoint = (startPos + targetPos) * 0.5f - eng::Vector3{0, kCentreBelow, 0};
    startRelCenter = startPos - centerPoint;
    endRelCenter = targetPos - centerPoint;
    elapsedTime += eng::Time::fixedDeltaTime();
    const float t = bulletSpeed > 0 ? std::min(elapsedTime / bulletSpeed, 1.0f) : 1.0f;
    transform().SetPosition(centerPoint + eng::Slerp(startRelCenter, endRelCenter, t));
}

void TrainBullet::OnTriggerEnter2D(eng::Collider& other) { BurstOn(other, "TrainBulletHit", kShellKnockback); }

void TrainBullet::Landed() {
    // Down on nothing: it bursts where it came down and goes back to its pool.
    PlayExplodeFx();
    AudioManager::Instance().PlaySound2D("TrainBulletHit", 1);
    gameObject().SetActive(false);
}

} // namespace game
