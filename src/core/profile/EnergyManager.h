#pragma once
// Regenerates energy: one point every six minutes of "now" while energy is below the cap, and posts the
// countdown to the next point every frame. Also resets the day's energy refill counters on its first
// frame of a new day.
#include "core/Singleton.h"
#include "engine/core/Reflection.h"

namespace game {

class EnergyManager : public Singleton<EnergyManager> {
    ENG_COMPONENT(EnergyManager)
public:
    void Start() override;
    void Update() override;
};

} // namespace game
