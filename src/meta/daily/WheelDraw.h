#pragma once
// The lucky wheel's arithmetic: the weighted draw of a prize and the angle a spin stops at.
#include <random>
#include <vector>

#include "core/profile/Config.h"

namespace game {

// A prize index drawn with probability weight / total from `rnd`; -1 when no weight is positive.
int DrawPrizeIndex(const std::vector<Config::Prize>& prizes, std::mt19937& rnd);

// The wheel's absolute z angle (degrees) after `turns` full turns backwards, stopping on prize `index` of
// `count` equal sectors; jitter in -1..1 moves it inside the sector, at least 1 degree from either edge.
float LandingAngle(int index, int count, int turns, float jitter);

// The sector (0..count-1) that an absolute wheel angle shows under the pointer.
int SectorAt(float angle, int count);

} // namespace game
