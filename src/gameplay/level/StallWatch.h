#pragma once
// Tells a game that has stopped moving on from one that is only slow: it is fed a short description of the
// state that matters (the scene, the screen on top, the hero's furthest point, HP, kills, ...) and reports
// a stall once that description has stayed the same for a whole limit of time.
#include <string>

namespace game {

class StallWatch {
public:
    // Seconds the state may stand unchanged before it counts as a stall.
    static constexpr double kLimit = 30.0;

    explicit StallWatch(double limit = kLimit) : limit_(limit) {}

    // Notes the state seen at `now` (seconds); true when it has not changed for the limit.
    bool Note(const std::string& state, double now);

private:
    double limit_;
    bool seen_ = false;
    std::string state_;
    double since_ = 0;
};

} // namespace game
