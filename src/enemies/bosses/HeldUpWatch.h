#pragma once
// Tells when a boss driven along x toward a point has stopped getting anywhere, as when a room's wall at
// the edge of the view stands short of that point: slower than kSlowSpeed for longer than kTime.
#include <cmath>

namespace game {

class HeldUpWatch {
public:
    static constexpr float kSlowSpeed = 0.5f; // units per second
    static constexpr float kTime = 0.25f;     // seconds

    void Reset(float x) {
        x_ = x;
        time_ = 0;
    }
    // The boss's x after a step of `dt` seconds; true once it is held up.
    bool Step(float x, float dt) {
        time_ = std::abs(x - x_) < kSlowSpeed * dt ? time_ + dt : 0;
        x_ = x;
        return time_ > kTime;
    }

private:
    float x_ = 0;
    float time_ = 0;
};

} // namespace game
