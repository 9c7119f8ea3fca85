#pragma once
// The shape of a hero's stored record and skins: the slots, the last evolve stage and the upgrade cap.
namespace game::HeroRecord {

// Slots of the record "upgrade_stats_" {id}.
enum Slot { kEvolveSlot = 0, kHpSlot = 1, kDmgSlot = 2, kSkillSlot = 3 };
inline constexpr int kSlots = 4;
inline constexpr int kSkinCount = 4;
inline constexpr int kLastStage = 4;

// An HP, damage or skill level can be raised while it is below this.
constexpr int UpgradeCap(int stage) { return stage * 10 + 9; }

} // namespace game::HeroRecord
