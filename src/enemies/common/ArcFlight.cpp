#include "enemies/common/ArcFlight.h"

#include <cmath>

namespace game {

namespace {
// Start and landing closer than this in x make a vertical flight, which goes straight.
constexpr float kVerticalFlight = 1e-4f;
} // namespace

eng::Vector3 ArcFlightStep(eng::Vector3 start, eng::Vector3 landing, eng::Vector3 current, float speed,
                           float arcHeight, float dt) {
    const float x0 = start.x, y0 = start.y;
    const float x1 = landing.x, y1 = landing.y;
    const float span = x1 - x0;
    if (std::abs(span) < kVerticalFlight) {
        const float y = eng::MoveTowards(current.y, y1, speed * std::abs(y1 - y0) * dt);
        return {x1, y, current.z};
    }
    const float x = eng::MoveTowards(current.x, x1, speed * std::abs(span) * dt);
    const float t = (x - x0) / span;
    const float base = y0 + (y1 - y0) * eng::Clamp01(t);
    const float arc = arcHeight * (x - x0) * (x - x1) / (-0.25f * span * span);
    return {x, base + arc, current.z};
}

} // namespace game
