#pragma once
// A fingerprint of the running game, to tell whether two runs played alike: every active object's name
// and transform, the hero's HP and ammo, every enemy's HP and every value of the player's profile.
#include <cstdint>
#include <functional>

namespace eng {
class Engine;
}

namespace game {

uint64_t WorldHash(eng::Engine& engine);

// Hands the world's hash to `report` each time game time passes a whole second, from the end of that
// frame; stops with the object.
class WorldHashReporter {
public:
    using Report = std::function<void(int second, uint64_t hash)>;
    WorldHashReporter(eng::Engine& engine, Report report);
    ~WorldHashReporter();
    WorldHashReporter(const WorldHashReporter&) = delete;
    WorldHashReporter& operator=(const WorldHashReporter&) = delete;

private:
    eng::Engine& engine_;
    Report report_;
    int hook_ = 0;
    int reported_ = 0; // whole game seconds already reported
};

} // namespace game
