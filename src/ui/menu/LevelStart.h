#pragma once
// Starting the chosen level for its energy: ten points, waived with unlimited energy or the subscription.
// With too little energy the energy popup opens instead and nothing is charged; while a scene change runs
// (time stopped) nothing starts again.
namespace game {

class LevelStart {
public:
    // Whether the stored level may start now without a refill.
    static bool HasEnergy();
    // Charges the energy and loads the stored current level; false when the energy is short (the energy
    // popup shown) or a scene change is already under way.
    static bool Play();
};

} // namespace game
