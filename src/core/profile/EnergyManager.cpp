#include "core/profile/EnergyManager.h"

#include <cmath>

#include "core/profile/Config.h"
#include "core/profile/ProfileStore.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using Duration = std::chrono::system_clock::duration;
constexpr std::chrono::minutes kPointTime{Config::TIME_TO_RELOAD_ENERGY};

TimeSpan AsTimeSpan(Duration d) { return std::chrono::duration_cast<TimeSpan>(d); }

// Points due for an elapsed time: the single-precision floor of its minutes over six.
int PointsDue(Duration elapsed) {
    const float minutes = static_cast<float>(std::chrono::duration<double, std::ratio<60>>(elapsed).count());
    return static_cast<int>(std::floor(minutes / static_cast<float>(Config::TIME_TO_RELOAD_ENERGY)));
}

} // namespace

void EnergyManager::Start() {
    if (instance.Get() != this) return; // a second copy is on its way out
    const DateTime now = Config::GetDateTimeNow();
    if (DateTimeText::LocalDate(now) > DateTimeText::LocalDate(Config::ENERGY_RESET)) {
        Config::ENERGY_ADS_COUNT = 0;
        Config::ENERGY_GEM_COUNT = 0;
    }
    Config::ENERGY_RESET = now;
}

void EnergyManager::Update() {
    if (instance.Get() != this) return;
    if (Config::ENERGY >= Config::MAX_ENERGY) return;

    const DateTime now = Config::GetDateTimeNow();
    Duration elapsed = now - Config::ENERGY_LAST_ADDED_TIME.Get();
    if (elapsed < Duration::zero()) {
        // The clock was moved back past the last point: count the next point from now rather than
        // waiting out the time moved back (and never show a negative countdown).
        eng::Log::Info("Energy: the clock is before the last regenerated point; counting from now");
        Config::ENERGY_LAST_ADDED_TIME = now;
        ProfileStore::Post(EventID::EnergyCountdown, EventPayload(TimeSpan::zero()));
        return;
    }
    if (elapsed < kPointTime) {
        ProfileStore::Post(EventID::EnergyCountdown, EventPayload(AsTimeSpan(elapsed)));
        return;
    }
    // The bound is taken again each time round, so a long absence is paid over a few frames.
    for (int k = 0; k < PointsDue(elapsed); ++k) {
        Config::ENERGY += 1;
        elapsed -= kPointTime;
        if (Config::ENERGY == Config::MAX_ENERGY) {
            elapsed = Duration::zero();
            ProfileStore::Post(EventID::EnergyCountdown, EventPayload(TimeSpan::zero()));
            break;
        }
    }
    Config::ENERGY_LAST_ADDED_TIME = now - elapsed;
}

ENG_REGISTER_COMPONENT(EnergyManager, nullptr);

} // namespace game
