// The energy values of the profile; EnergyManager regenerates them.
#include "core/profile/Config.h"

#include <limits>

#include "core/profile/ProfileRanges.h"
#include "core/profile/ProfileStore.h"

namespace game {

namespace keys = ProfileKeys;
using namespace ProfileStore;

// Refills may pass the cap, so only a negative amount is out of range.
int Config::get_ENERGY() { return ProfileRanges::GetClamped(keys::energyAmount, 0, std::numeric_limits<int>::max()); }

void Config::set_ENERGY(int value) {
    // The regeneration clock starts when energy drops from the cap (or above it).
    if (ENERGY >= MAX_ENERGY) ENERGY_LAST_ADDED_TIME = GetDateTimeNow();
    Set(keys::energyAmount, value);
    Post(EventID::UpdateEnergy);
}

DateTime Config::get_ENERGY_LAST_ADDED_TIME() {
    const std::string key(keys::energyLastTimeAdded.name);
    if (std::optional<DateTime> stored = GetDate(key)) return *stored;
    // Never stored (or unreadable): the clock starts now, and is kept so regeneration can count from it.
    const DateTime now = GetDateTimeNow();
    SetDate(key, now);
    return GetDate(key).value_or(now);
}

void Config::set_ENERGY_LAST_ADDED_TIME(DateTime value) { SetDate(std::string(keys::energyLastTimeAdded.name), value); }

DateTime Config::get_ENERGY_RESET() { return GetDate(ENERGY_RESET_KEY).value_or(GetDateTimeNow()); }
void Config::set_ENERGY_RESET(DateTime value) { SetDate(ENERGY_RESET_KEY, value); }

int Config::get_ENERGY_ADS_COUNT() { return Get(keys::energyAdsCount); }
void Config::set_ENERGY_ADS_COUNT(int value) { Set(keys::energyAdsCount, value); }
int Config::get_ENERGY_GEM_COUNT() { return Get(keys::energyGemCount); }
void Config::set_ENERGY_GEM_COUNT(int value) { Set(keys::energyGemCount, value); }

} // namespace game
