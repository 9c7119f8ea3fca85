#pragma once
// The emission timing the world and UI particle systems share: where a system is in its cycle, the
// rate's carried fraction, and whether it still emits.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

struct ParticleBurst {
    float time = 0; // seconds into the system's cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
    static void Reflect(Fields<ParticleBurst>& f);
};

class EmissionClock {
public:
    // Starts emitting from the start of the cycle (or, with restartCycle false, where it stands).
    void Start(bool restartCycle = true) {
        if (restartCycle) time = 0;
        emitting = true;
        rateCarry = 0;
    }
    void Stop() { emitting = false; }

    // The particles the rate and the bursts ask for over dt, one emission window per cycle the step
    // touches (so bursts fire again in every loop); a cycle that does not loop ends the emitting.
    int Advance(float duration, bool looping, bool enabled, float rateOverTime,
                const std::vector<ParticleBurst>& bursts, float dt);

    bool emitting = false;
    float time = 0; // seconds into the current cycle

private:
    int Window(bool enabled, float rateOverTime, const std::vector<ParticleBurst>& bursts, float from, float to,
               float dt);
    float rateCarry = 0;
};

// Whole particles out of a carried fraction; the slack keeps 0.9999… from losing a particle.
int TakeWhole(float& carry);

} // namespace eng
