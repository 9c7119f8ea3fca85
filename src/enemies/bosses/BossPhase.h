#pragma once
// The phases of a boss fight, chosen by the hit points left.

namespace game {

enum class BossPhase { Phase1 = 0, Phase2 = 1, Phase3 = 2 };

// Where a boss stands in its life: waiting disabled in its room, making its entrance (it cannot be hit),
// fighting, or dead (its dead animation and walk-out run on its animation controller).
enum class BossStage { Waiting = 0, Entrance = 1, Fighting = 2, Dead = 3 };

} // namespace game
