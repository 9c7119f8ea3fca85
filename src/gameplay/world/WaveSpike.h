#pragma once
// A row of spikes (its children) that sink and rise one after another, as a travelling wave.
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace game {

class WaveSpike : public eng::Component {
    ENG_COMPONENT(WaveSpike)
public:
    static constexpr float kSunkY = -1; // a spike's local height when sunk

    float cycleDuration = 1; // editor: seconds of one sink or rise
    float delay = 0.2f;      // editor: seconds of stagger per spike

    void Start() override;
};

} // namespace game
