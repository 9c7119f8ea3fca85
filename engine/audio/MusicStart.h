#pragma once
// Where and when a track starts, from a caller's start second and delay, made safe the same way in every back end.
namespace eng {

struct MusicStart {
    float position = 0.0f; // seconds into the clip
    float delay = 0.0f;    // seconds to wait before it sounds
    bool finished = false; // a one-time track asked to start at or past its end: nothing is left to play

    // A negative or non-number start is 0; a looping track wraps a start past its end, a one-time track ends.
    static MusicStart For(float duration, float startSecond, bool loop, float delaySeconds);
    // A negative or non-finite delay is 0.
    static float SafeDelay(float delaySeconds);
};

} // namespace eng
