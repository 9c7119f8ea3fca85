#pragma once
// The game's random draws. While an engine runs they come from one generator kept with it, seeded when
// first used; without an engine each draw seeds a generator of its own.
namespace game::Random {

// A uniform integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A uniform float from a to b, both included (either order), in 2^20 even steps of one integer draw.
float Range(float a, float b);

} // namespace game::Random
