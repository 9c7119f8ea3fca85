#pragma once
// The three clocks (game, unscaled, real), the time scale and the physics step.
#include <chrono>
#include <functional>

namespace eng {

struct Clocks {
    double time = 0;         // game time: advances by deltaTime, stops at time scale 0
    double unscaledTime = 0; // advances by the frame's wall (or simulated) step
    double realtime = 0;     // seconds since start-up, never scaled
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333f;
    int frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
    bool vsync = true;
};

// Read access to the running engine's clocks, for components.
class Time {
public:
    static float deltaTime(); // the fixed step inside physics-step hooks
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// The device's local date and time; replaceable so tests can move the calendar.
using DeviceClock = std::function<std::chrono::system_clock::time_point()>;

} // namespace eng
