/*
 * Turns a requested start and delay into values a back end can use directly.
 */
#include "engine/audio/MusicStart.h"

#include <cmath>

namespace eng {

float MusicStart::SafeDelay(float delaySeconds) {
    return std::isfinite(delaySeconds) && delaySeconds > 0.0f ? delaySeconds : 0.0f;
}

MusicStart MusicStart::For(float duration, float startSecond, bool loop, float delaySeconds) {
    MusicStart start;
    start.delay = SafeDelay(delaySeconds);
    float position = std::isfinite(startSecond) && startSecond > 0.0f ? startSecond : 0.0f;
    if (position >= duration) {
        // In a 10 s clip, 12.5 wraps to 2.5, or becomes 10 and finished without a loop. Zero
        // length never reaches fmod.
        if (loop && duration > 0.0f) {
            position = std::fmod(position, duration);
        } else {
            position = duration;
            start.finished = true;
        }
    }
    start.position = position;
    return start;
}

} // namespace eng
