/*
 * Turns elapsed time into whole particle counts from a steady rate and timed bursts. Advance cuts
 * the step at cycle ends and Window counts each piece, while the fraction left by the rate carries
 * over between calls and loops.
 */
#include "engine/render/EmissionClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kCarrySlack = 1e-4f;
} // namespace

void ParticleBurst::Reflect(Fields<ParticleBurst>& f) {
    f("time", &ParticleBurst::time);
    f("count", &ParticleBurst::count);
    f("cycles", &ParticleBurst::cycles);
    f("interval", &ParticleBurst::interval);
}

int TakeWhole(float& carry) {
    int n = static_cast<int>(std::floor(carry + kCarrySlack));
    // The carry may dip just below zero after the slack rounds up, so the next steps pay that
    // sliver back.
    carry -= static_cast<float>(n);
    return n;
}

int EmissionClock::Window(bool enabled, float rateOverTime, const std::vector<ParticleBurst>& bursts, float from,
                          float to, float dt) {
    if (!enabled) return 0;
    rateCarry += std::max(rateOverTime, 0.0f) * dt;
    int n = TakeWhole(rateCarry);
    for (const ParticleBurst& b : bursts)
        for (int k = 0; k < std::max(b.cycles, 1); ++k) {
            float at = b.time + static_cast<float>(k) * b.interval;
            // Half-open, so a burst on the border of two windows fires once.
            if (at >= from && at < to) n += std::max(b.count, 0);
        }
    return n;
}

int EmissionClock::Advance(float duration, bool looping, bool enabled, float rateOverTime,
                           const std::vector<ParticleBurst>& bursts, float dt) {
    if (!emitting) return 0;
    // A zero duration would make a looping cycle spin here forever.
    duration = std::max(duration, 0.01f);
    int n = 0;
    float remaining = dt;
    while (emitting && remaining > 0) {
        if (time >= duration) {
            if (!looping) {
                emitting = false;
                break;
            }
            time = 0;
        }
        // With duration 1, time 0.9 and dt 0.3, this gives windows 0.9 to 1 and 0 to 0.2.
        float step = std::min(remaining, duration - time);
        n += Window(enabled, rateOverTime, bursts, time, time + step, step);
        time += step;
        remaining -= step;
    }
    if (!looping && time >= duration - 1e-6f) emitting = false;
    return n;
}

} // namespace eng
