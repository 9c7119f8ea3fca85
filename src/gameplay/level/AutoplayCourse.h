#pragma once
// What the course just ahead of the hero asks of the test driver, read as a player reads the screen: a
// laser beam that is on (or glowing to come on) is waited out; a moving platform over a pit is waited
// for at the edge and ridden until there is ground ahead to walk on to; a spring is walked into rather
// than jumped over; a row of spikes is jumped, with the air jump if the landing would be on it.
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace game {

class PlayerJump;

struct CourseAhead {
    bool wait = false;   // let go of the move button
    bool noJump = false; // do not jump at what looks like a pit or a wall
    bool spikesAhead = false; // a row of spikes just ahead (on the ground) or under the way down (in the air)
};

// `groundUnder(point)`: there is ground to stand on under the point.
CourseAhead ReadCourseAhead(const eng::GameObject& hero, const PlayerJump& jump, bool grounded,
                            const std::function<bool(eng::Vector2)>& groundUnder);

namespace course {
// A beam this near ahead (units) is waited out while on or glowing.
inline constexpr float kLaserWait = 2.2f;
// A moving platform this far ahead over a pit is waited for.
inline constexpr float kPlatformLook = 10.0f;
// A spring this near ahead is walked into.
inline constexpr float kSpringLook = 4.0f;
// Things further above or below the hero's feet than this are not in its way.
inline constexpr float kHeightBand = 2.0f;
// A spike row starting this near ahead is jumped; half a spike's width around it counts as the row.
inline constexpr float kSpikeLook = 1.4f;
inline constexpr float kSpikeMargin = 0.5f;
// How far ahead the hero looks for ground before stepping on or off a platform.
inline constexpr float kStepLook = 1.2f;
} // namespace course

} // namespace game
