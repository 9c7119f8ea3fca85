/*
 * Holds the wheel's arithmetic as functions without state of their own; LandingAngle turns a drawn
 * index into an angle and SectorAt turns an angle back into an index.
 */
#include "meta/daily/WheelDraw.h"

#include <algorithm>
#include <cmath>

namespace game {

int DrawPrizeIndex(const std::vector<Config::Prize>& prizes, std::mt19937& rnd) {
    long long total = 0;
    for (const Config::Prize& p : prizes) total += std::max(0, p.probability);
    if (total <= 0) return -1;
    // Weights 10, 0, 30 total 40; a roll of 25 drops to 15 after the first, passes the zero and
    // lands on index 2.
    long long roll = std::uniform_int_distribution<long long>(0, total - 1)(rnd);
    for (size_t i = 0; i < prizes.size(); ++i) {
        const int weight = std::max(0, prizes[i].probability);
        if (roll < weight) return static_cast<int>(i);
        roll -= weight;
    }
    return -1;
}

float LandingAngle(int index, int count, int turns, float jitter) {
    const float anglePerItem = 360.0f / static_cast<float>(count);
    // With 8 sectors of 45 degrees this is 21.5. Index 2, 3 turns and jitter 1 give 21.5 + 90 -
    // 1080 = -968.5.
    const float half = (anglePerItem - 2) / 2;
    return std::clamp(jitter, -1.0f, 1.0f) * half + anglePerItem * static_cast<float>(index) -
           360.0f * static_cast<float>(turns);
}

int SectorAt(float angle, int count) {
    const float anglePerItem = 360.0f / static_cast<float>(count);
    // Sector i spans i × anglePerItem ± half a sector.
    float a = std::fmod(angle + anglePerItem / 2, 360.0f);
    // fmod keeps the sign of a backward turn: -968.5 + 22.5 leaves -226, which becomes 134 and so
    // sector 2.
    if (a < 0) a += 360.0f;
    // The modulo covers a tiny negative angle that rounds up to 360, which would otherwise give
    // `count`.
    return static_cast<int>(a / anglePerItem) % count;
}

} // namespace game
