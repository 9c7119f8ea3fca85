#pragma once
// The one shake every claimable reward box shares (quest point chests, star-milestone boxes): a rotation
// shake of 1 s, strength (0, 0, 10), vibrato 10, randomness 24.5, fading, ease OutBack, endless yoyo,
// relative to the box's rest rotation. The tween is made paused at its start.
#include "engine/tween/Tween.h"

namespace game {

inline eng::Tween RewardBoxShake(eng::Transform& box) {
    eng::Tween shake = eng::Tween::ShakeRotation(box, 1.0f, {0, 0, 10}, 10, 24.5f, true, eng::ShakeRandomness::Harmonic)
                           .SetEase(eng::Ease::OutBack)
                           .SetLoops(-1, eng::LoopType::Yoyo)
                           .SetRelative()
                           .SetAutoKill(false);
    shake.Pause();
    return shake;
}

} // namespace game
