/*
 * Counts the marker's remaining time down each frame and deactivates it once below zero; OnEnable
 * refills the time.
 */
#include "enemies/bosses/spider/SpiderBulletTarget.h"

#include "engine/core/Time.h"

namespace game {

ENG_REGISTER_COMPONENT(SpiderBulletTarget, [](eng::Fields<SpiderBulletTarget>& f) {
    f("DurationLife", &SpiderBulletTarget::DurationLife);
});

void SpiderBulletTarget::Update() {
    durationLife -= eng::Time::deltaTime();
    if (durationLife < 0) gameObject().SetActive(false);
}

} // namespace game
