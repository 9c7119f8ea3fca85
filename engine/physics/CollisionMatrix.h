#pragma once
// Which of the 32 layers collide with which: every pair collides unless data or code says otherwise.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"

namespace eng {

class CollisionMatrix {
public:
    CollisionMatrix() { masks_.fill(~0u); }

    bool Collides(int a, int b) const {
        if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
        return (masks_[static_cast<size_t>(a)] & (1u << b)) != 0;
    }
    // Stops (or restores) contacts between two layers, in both directions.
    void SetIgnore(int a, int b, bool ignore);
    // The layers that a layer collides with.
    uint32_t MaskOf(int layer) const { return layer >= 0 && layer < 32 ? masks_[static_cast<size_t>(layer)] : ~0u; }

    // Reads {"ignore_layer_collisions": [["A", "B"], [12, "Player"], ...]}; bad entries are logged and
    // skipped, so a broken file leaves every layer colliding rather than failing the game.
    void LoadJson(const Json& doc, const std::string& file);
    // Reads a file; a missing or unreadable file keeps every pair colliding (with a log line).
    void LoadFile(const std::string& path);

private:
    std::array<uint32_t, 32> masks_{};
};

} // namespace eng
