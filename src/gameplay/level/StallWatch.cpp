#include "gameplay/level/StallWatch.h"

namespace game {

bool StallWatch::Note(const std::string& state, double now) {
    // A clock that went back (a new run of the clocks) restarts the wait as a change does.
    if (!seen_ || state != state_ || now < since_) {
        seen_ = true;
        state_ = state;
        since_ = now;
        return false;
    }
    return now - since_ >= limit_;
}

} // namespace game
