/*
 * Gives each child an endless back-and-forth tween to the sunk height, delayed by its sibling
 * index: with a delay of 0.2, the fourth spike starts 0.6 s after the first.
 */
#include "gameplay/world/WaveSpike.h"

#include "engine/tween/Tween.h"

namespace game {

ENG_REGISTER_COMPONENT(WaveSpike, [](eng::Fields<WaveSpike>& f) {
    f("cycleDuration", &WaveSpike::cycleDuration, 0.01f, 600.0f);
    f("delay", &WaveSpike::delay, 0.0f, 600.0f);
});

void WaveSpike::Start() {
    for (eng::Transform* spike : transform().children())
        eng::Tween::LocalMoveY(*spike, kSunkY, cycleDuration)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetDelay(delay * static_cast<float>(spike->GetSiblingIndex()));
}

} // namespace game
